#pragma once

// The key of a chart as ordinary labels above it: the chart library's own legend cuts names short
// when they do not fit one row, this one wraps. Takes the chart's series as they are when made
// (chart_look::apply hides the library's legend).
//
//   chart->addSeries(bars); ...
//   column->addWidget(new ChartLegend(chart));
//   column->addWidget(view);

#include <QWidget>

class QChart;

namespace rolvane {

class ChartView;

class ChartLegend : public QWidget {
    Q_OBJECT
public:
    explicit ChartLegend(QChart* chart, QWidget* parent = nullptr);

    // The names, in order, for tests.
    QStringList names() const;
};

// The chart's view under its legend.
QWidget* createChartPanel(ChartView* view);

} // namespace rolvane
