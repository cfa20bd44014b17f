#pragma once

#include "domain/replacement_plan.h"

#include "ui/screen.h"

#include <array>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace rolvane {

class AppController;
class MonthCard;
class PurchaseChartSection;
class PurchasePlanSection;
class TextRowList;
class TireCostSection;

// "交換計画": the replacement calendar of one year with its summary figures, the purchase plan, the
// cost of each brand, the tires that cannot be predicted and the latest replacements against their
// plan. Changes no data.
class PlanPage : public Screen {
    Q_OBJECT
public:
    explicit PlanPage(AppController& controller, QWidget* parent = nullptr);

    // Makes the plans afresh from the controller's lists; the year shown stays.
    void refresh() override;

    int selectedYear() const { return m_selectedYear; }
    void setSelectedYear(int year);

    QToolButton* previousYearButton() const { return m_previousYear; }
    QToolButton* nextYearButton() const { return m_nextYear; }
    QPushButton* thisYearButton() const { return m_thisYear; }
    QLabel* yearLabel() const { return m_yearLabel; }
    QLabel* yearReplacementsValue() const { return m_summary[0]; }
    QLabel* yearBudgetValue() const { return m_summary[1]; }
    QLabel* undatedValue() const { return m_summary[2]; }
    QLabel* averageMonthsValue() const { return m_summary[3]; }
    MonthCard* monthCard(int month) const { return m_monthCards[std::size_t(month - 1)]; }
    QWidget* monthGrid() const { return m_monthGrid; }
    PurchaseChartSection* purchaseChart() const { return m_purchaseChart; }
    PurchasePlanSection* purchaseSection() const { return m_purchase; }
    TireCostSection* costSection() const { return m_costs; }
    TextRowList* undatedList() const { return m_undatedList; }
    QLabel* noUndatedLabel() const { return m_noUndated; }
    TextRowList* replacementList() const { return m_replacementList; }
    QLabel* noReplacementsLabel() const { return m_noReplacements; }

private:
    QWidget* createHeader();
    QWidget* createSummary();
    QWidget* createMonthGrid();
    QWidget* createUndatedCard();
    QWidget* createReplacementCard();
    // The parts that follow the year.
    void showYear();
    void showUndated();
    void showReplacements();
    int m_selectedYear;
    std::vector<ReplacementPlan> m_plans;
    std::vector<ReplacementPlan> m_undated;

    QToolButton* m_previousYear = nullptr;
    QToolButton* m_nextYear = nullptr;
    QPushButton* m_thisYear = nullptr;
    QLabel* m_yearLabel = nullptr;
    std::array<QLabel*, 4> m_summary{};
    std::array<MonthCard*, 12> m_monthCards{};
    QWidget* m_monthGrid = nullptr;
    PurchaseChartSection* m_purchaseChart = nullptr;
    PurchasePlanSection* m_purchase = nullptr;
    TireCostSection* m_costs = nullptr;
    TextRowList* m_undatedList = nullptr;
    QLabel* m_noUndated = nullptr;
    TextRowList* m_replacementList = nullptr;
    QLabel* m_noReplacements = nullptr;
};

} // namespace rolvane
