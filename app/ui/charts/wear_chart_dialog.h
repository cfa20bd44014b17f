#pragma once

// "<number>の摩耗": a tire's tread observations over its distance (km across, mm up), the straight wear
// line the forecast draws through the last two of them and on to the replacement depth, a level line
// at that depth, and beside the chart the forecast's replacement month and distance, or why there is
// none. The observations follow in a table.

#include "domain/records.h"
#include "presentation/wear_chart.h"
#include "ui/charts/chart_dialog.h"

class QLabel;

namespace rolvane {

class AppController;
class ChartView;
class FigureTableView;

class WearChartDialog : public ChartDialog {
    Q_OBJECT
public:
    WearChartDialog(const AppController& controller, const Tire& tire, const Date& today, QWidget* parent);

    const WearChart& figures() const { return m_figures; }
    ChartView* chartView() const { return m_view; }
    QLabel* verdictLabel() const { return m_verdict; }
    FigureTableView* forecastTable() const { return m_forecast; }
    FigureTableView* observationTable() const { return m_observations; }

private:
    WearChartDialog(WearChart figures, QWidget* parent);

    WearChart m_figures;
    ChartView* m_view;
    QLabel* m_verdict;
    FigureTableView* m_forecast;
    FigureTableView* m_observations;
};

} // namespace rolvane
