#pragma once

// "<unit>の月間走行距離": a vehicle's distance in each of the last 24 complete months as bars (a month
// without month-end readings at both ends is a hatched gap, not a 0 bar), a line at the averaging
// period's mean over the months it covers, and the figures in a table below.

#include "domain/records.h"
#include "presentation/distance_chart.h"
#include "ui/charts/chart_dialog.h"

namespace rolvane {

class AppController;
class ChartView;
class FigureTableView;

class DistanceChartDialog : public ChartDialog {
    Q_OBJECT
public:
    DistanceChartDialog(const AppController& controller, const Vehicle& vehicle, const Date& today,
                        QWidget* parent);

    const DistanceChart& figures() const { return m_figures; }
    ChartView* chartView() const { return m_view; }
    FigureTableView* table() const { return m_table; }

private:
    DistanceChartDialog(DistanceChart figures, QWidget* parent);

    DistanceChart m_figures;
    ChartView* m_view;
    FigureTableView* m_table;
};

} // namespace rolvane
