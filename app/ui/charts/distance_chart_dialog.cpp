/*
 * Builds the monthly distance dialog for one vehicle. The public constructor asks distanceChart
 * for the figures, using the controller's meter rows, its averaging setting and today's date, then
 * hands them to the private constructor. That constructor keeps the figures and builds the chart
 * and the table from its own stored copy. The chart stacks a distance set and, when some month has
 * no distance, a hatched gap set over a SlotAxis of month labels. It adds a mean line when an
 * average exists and a plot note when the note text is not empty.
 */
#include "ui/charts/distance_chart_dialog.h"

#include "app_controller.h"
#include "ui/charts/chart_legend.h"
#include "ui/charts/chart_look.h"
#include "ui/charts/figure_table.h"
#include "ui/charts/side_by_side.h"
#include "ui/common/formats.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QVBoxLayout>

#include <algorithm>

namespace rolvane {

namespace {

constexpr int kChartHeight = 320;
constexpr int kChartMinimumWidth = 420;
// The table goes beside the chart from this width of the dialog's column.
constexpr int kSideBySideFrom = 900;
constexpr qreal kBarWidth = 0.62;

QStringList monthLabels(const DistanceChart& figures) {
    QStringList labels;
    for (const std::string& label : figures.monthLabels) {
        labels.append(toQString(label));
    }
    return labels;
}

QStackedBarSeries* createBars(const DistanceChart& figures) {
    auto* distances = new QBarSet(QStringLiteral("月間走行距離"));
    distances->setColor(theme::primary);
    distances->setBorderColor(theme::primary);
    // A gap stands as a hatched column the height of the chart: unknown, not 0.
    auto* gaps = new QBarSet(QStringLiteral("記録なし"));
    gaps->setBrush(QBrush(theme::chartGapHatch, Qt::BDiagPattern));
    gaps->setBorderColor(theme::outlineVariant);
    for (const MonthDistance& month : figures.months) {
        // A month without a distance puts 0 in the distance set and the axis maximum in the gap
        // set, so its hatched column fills the whole height. A known month adds 0 to the gap set,
        // so nothing shows above its bar.
        distances->append(double(month.km.value_or(0)));
        gaps->append(month.km ? 0 : figures.axis.maximum);
    }
    auto* bars = new QStackedBarSeries;
    bars->setBarWidth(kBarWidth);
    bars->append(distances);
    // The gap set joins the series only when some month lacks a distance, so "記録なし" reaches the
    // legend only when there is a gap. The unused set has no owner and is deleted here.
    if (std::any_of(figures.months.begin(), figures.months.end(),
                    [](const MonthDistance& month) { return !month.km; })) {
        bars->append(gaps);
    } else {
        delete gaps;
    }
    return bars;
}

// Level with the mean, over the months it is taken from.
QLineSeries* createMeanLine(const DistanceChart& figures) {
    // The line starts half a slot before the first month marked averaged. Example: with 24 months
    // averaged from index 12, it runs from 11.5 to 23.5. If no month is marked, it starts and ends
    // at 23.5.
    const auto first = std::find_if(figures.months.begin(), figures.months.end(),
                                    [](const MonthDistance& month) { return month.averaged; });
    auto* line = new QLineSeries;
    line->setName(toQString(figures.averageLabel));
    line->setPen(QPen(theme::shortOfPlan, 2.5));
    const double start = double(first - figures.months.begin()) - 0.5;
    line->append(start, *figures.averageKm);
    line->append(double(figures.months.size()) - 0.5, *figures.averageKm);
    return line;
}

QChart* createChart(const DistanceChart& figures) {
    auto* chart = new QChart;
    chart_look::apply(chart);
    // Parenting the SlotAxis to the chart keeps it, and its plotAreaChanged connection, alive
    // exactly as long as the chart.
    auto* months = new SlotAxis(chart, monthLabels(figures), chart);
    auto* distances = chart_look::createValueAxis(figures.axis);
    chart_look::addValueAxisCaption(chart, QStringLiteral("km"));
    chart->addAxis(months->axis(), Qt::AlignBottom);
    chart->addAxis(distances, Qt::AlignLeft);
    QStackedBarSeries* bars = createBars(figures);
    chart->addSeries(bars);
    // Attached to both axes, each bar takes its position from the slot index and its height from
    // the value axis.
    bars->attachAxis(months->axis());
    bars->attachAxis(distances);
    // createMeanLine dereferences averageKm, so it is called only when an average exists.
    if (figures.averageKm) {
        QLineSeries* mean = createMeanLine(figures);
        chart->addSeries(mean);
        mean->attachAxis(months->axis());
        mean->attachAxis(distances);
    }
    if (!figures.plotNote.empty()) {
        chart_look::addPlotNote(chart, toQString(figures.plotNote));
    }
    return chart;
}

} // namespace

DistanceChartDialog::DistanceChartDialog(const AppController& controller, const Vehicle& vehicle,
                                         const Date& today, QWidget* parent)
    : DistanceChartDialog(
          distanceChart(vehicle, controller.meterRows(), controller.setting(Setting::averageMonths), today),
          parent) {}

// The base is built from figures.title before m_figures takes the figures. m_view and m_table are
// built after m_figures because they are declared after it, so createChart reads the stored copy.
DistanceChartDialog::DistanceChartDialog(DistanceChart figures, QWidget* parent)
    : ChartDialog(toQString(figures.title), QStringLiteral("bar_chart"), parent),
      m_figures(std::move(figures)),
      m_view(new ChartView(createChart(m_figures), QStringLiteral("月間走行距離グラフ"),
                           toQString(m_figures.description))),
      m_table(new FigureTableView(QStringLiteral("月間走行距離の表"))) {
    setObjectName(QStringLiteral("distanceChartDialog"));
    // Keeps the chart at no less than 420 by 320, however narrow the column becomes.
    m_view->setMinimumSize(kChartMinimumWidth, kChartHeight);
    m_table->setFigures(m_figures.table);
    auto* note =
        createLabel(QStringLiteral("前月末と当月末の両方にメーター記録がある月だけ走行距離を計算します。"
                                   "記録のない月は0kmとして扱いません。"),
                    TextRole::muted);
    note->setObjectName(QStringLiteral("distanceChartNote"));
    auto* chartColumn = new QWidget;
    auto* chartLayout = new QVBoxLayout(chartColumn);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(12);
    chartLayout->addWidget(createChartPanel(m_view));
    chartLayout->addWidget(note);
    // The stretch keeps the chart and the note at the top when the column is given more height
    // than they need, as when the table beside it is taller.
    chartLayout->addStretch();
    // The chart column gets the stretch inside SideBySide, which sets them side by side once the
    // column is at least 900 wide.
    content()->addWidget(new SideBySide(chartColumn, m_table, kSideBySideFrom));
    content()->addStretch();
    setFirstFocus(m_view);
}

} // namespace rolvane
