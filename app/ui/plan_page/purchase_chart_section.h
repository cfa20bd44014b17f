#pragma once

// "月別購入予定額": a card above the month grid with the purchase amount of each month of the shown
// year as bars and the figures in a table beside them (under them when narrow). It folds to its
// heading; whether it is folded is remembered while the program runs.

#include "domain/replacement_plan.h"
#include "presentation/purchase_chart.h"

#include "ui/common/card.h"

class QBarSet;
class QCategoryAxis;
class QPushButton;

namespace rolvane {

class ChartView;
class FigureTableView;

class PurchaseChartSection : public Card {
    Q_OBJECT
public:
    explicit PurchaseChartSection(QWidget* parent = nullptr);

    void setYear(const YearPlan& year);
    void setExpanded(bool expanded);
    bool isExpanded() const;

    const PurchaseChart& figures() const { return m_figures; }
    QPushButton* toggleButton() const { return m_toggle; }
    ChartView* chartView() const { return m_view; }
    FigureTableView* table() const { return m_table; }

private:
    PurchaseChart m_figures;
    QBarSet* m_amounts;
    QCategoryAxis* m_values;
    ChartView* m_view;
    FigureTableView* m_table;
    QWidget* m_body;
    QPushButton* m_toggle;
};

} // namespace rolvane
