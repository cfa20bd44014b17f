#pragma once

// "銘柄別コスト" on the plan screen, after the purchase plan: the cost per 1,000 km of each brand, size
// and kind as bars with their figures beside them (under them when narrow), the table of what the
// figures are made of, and its own export. It covers every year, so it does not follow the year shown.

#include "domain/replacement_plan.h"
#include "presentation/tire_cost_chart.h"

#include "ui/common/card.h"

#include <vector>

class QBarSet;
class QCategoryAxis;
class QLabel;
class QPushButton;

namespace rolvane {

class AppController;
class ChartView;
class FigureTableView;

class TireCostSection : public Card {
    Q_OBJECT
public:
    explicit TireCostSection(AppController& controller, QWidget* parent = nullptr);

    // The costs of the controller's tires; `plans` (those the screen shows) give the running tires'
    // expected distances.
    void showCosts(const std::vector<ReplacementPlan>& plans);
    // Asks for a folder and writes the cost table there.
    void exportCosts();

    const CostChart& figures() const { return m_figures; }
    QPushButton* exportButton() const { return m_export; }
    ChartView* chartView() const { return m_view; }
    QBarSet* finishedBars() const { return m_finished; }
    QBarSet* projectedBars() const { return m_projected; }
    FigureTableView* chartTable() const { return m_chartTable; }
    FigureTableView* table() const { return m_table; }
    QLabel* emptyLabel() const { return m_empty; }

private:
    void showChart();

    AppController& m_controller;
    CostChart m_figures;
    QBarSet* m_finished;
    QBarSet* m_projected;
    QCategoryAxis* m_names = nullptr;
    QCategoryAxis* m_values = nullptr;
    ChartView* m_view = nullptr;
    FigureTableView* m_chartTable;
    FigureTableView* m_table;
    QLabel* m_faintNote;
    QLabel* m_notes;
    QLabel* m_empty;
    QWidget* m_content;
    QPushButton* m_export;
};

} // namespace rolvane
