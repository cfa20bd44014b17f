/*
 * Builds a tire's wear chart dialog. The public constructor collects the controller's tires,
 * installations, installation and meter rows, tread inspections and averaging setting, asks
 * wearChart for the figures, and hands them to the private constructor, which keeps them for its
 * lifetime. createSeries turns the figures into one to five series, and createChart attaches each
 * of them to one shared distance axis and one shared depth axis. The verdict label and the
 * forecast table share a column placed beside the chart by SideBySide, which stacks them under it
 * when the width is short. The observation table follows below.
 */
#include "ui/charts/wear_chart_dialog.h"

#include "app_controller.h"
#include "ui/charts/chart_legend.h"
#include "ui/charts/chart_look.h"
#include "ui/charts/figure_table.h"
#include "ui/charts/side_by_side.h"
#include "ui/common/formats.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>

#include <algorithm>

namespace rolvane {

namespace {

constexpr int kWearChartHeight = 340;
constexpr int kWearChartMinimumWidth = 420;
// The verdict's width beside the chart, unless the forecast's figures need more.
constexpr int kBesideWidth = 460;

// The caller takes ownership of the returned series; it has no parent until a chart adopts it.
QLineSeries* createLine(const QString& name, const QPen& pen) {
    auto* line = new QLineSeries;
    line->setName(name);
    line->setPen(pen);
    return line;
}

// The border takes the surface colour, so overlapping markers stay apart.
QScatterSeries* createPoints(const QString& name, const QColor& color, qreal size) {
    auto* points = new QScatterSeries;
    points->setName(name);
    points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    points->setMarkerSize(size);
    points->setColor(color);
    points->setBorderColor(theme::surface);
    return points;
}

// Series come back in the order the chart receives them: the level line first, then the measured
// and projected lines, the observations, and the current estimate last.
QList<QAbstractSeries*> createSeries(const WearChart& figures) {
    QList<QAbstractSeries*> series;
    // The level line runs from distance 0 to the axis maximum, so it crosses the whole plot; an
    // axis maximum of 60000 and a depth of 3 give the points (0, 3) and (60000, 3).
    if (figures.replacementDepth) {
        QPen pen(theme::error, 1.5, Qt::DashLine);
        auto* level = createLine(toQString(figures.replacementLabel), pen);
        level->append(0, *figures.replacementDepth);
        level->append(figures.distanceAxis.maximum, *figures.replacementDepth);
        series.append(level);
    }
    // line[0] to line[1] is the measured segment; with fewer than two points neither line is
    // drawn.
    if (figures.line.size() >= 2) {
        auto* measured = createLine(QStringLiteral("摩耗線"), QPen(theme::primary, 2.5));
        measured->append(figures.line[0].x, figures.line[0].y);
        measured->append(figures.line[1].x, figures.line[1].y);
        series.append(measured);
    }
    // The projection starts at line[1], the measured segment's end, so the two lines join into one
    // bent line.
    if (figures.line.size() >= 3) {
        auto* projected =
            createLine(QStringLiteral("交換基準までの予測"), QPen(theme::primary, 2, Qt::DashLine));
        projected->append(figures.line[1].x, figures.line[1].y);
        projected->append(figures.line[2].x, figures.line[2].y);
        series.append(projected);
    }
    // Always added, even with no points, so the chart never ends up without a series.
    auto* observations = createPoints(QStringLiteral("溝の記録"), theme::primary, 11);
    for (const TreadPoint& point : figures.points) {
        observations->append(double(point.tireDistance), point.treadDepth);
    }
    series.append(observations);
    // The current estimate is optional and gets its own colour, so it stands apart from the
    // recorded points.
    if (figures.now) {
        auto* now = createPoints(QStringLiteral("現在の推定"), theme::shortOfPlan, 11);
        now->append(figures.now->x, figures.now->y);
        series.append(now);
    }
    return series;
}

// Both axes are added to the chart before any series attaches to them; attachAxis needs the series
// and the axis to be in the same chart already.
QChart* createChart(const WearChart& figures) {
    auto* chart = new QChart;
    chart_look::apply(chart);
    auto* distances =
        chart_look::createValueAxis(figures.distanceAxis, QStringLiteral("累計距離（km）"), true);
    // The depth axis has no title of its own; its caption is added to the chart separately on the
    // next line.
    auto* depths = chart_look::createValueAxis(figures.depthAxis, {}, true);
    chart_look::addValueAxisCaption(chart, QStringLiteral("残り溝（mm）"));
    chart->addAxis(distances, Qt::AlignBottom);
    chart->addAxis(depths, Qt::AlignLeft);
    for (QAbstractSeries* series : createSeries(figures)) {
        chart->addSeries(series);
        series->attachAxis(distances);
        series->attachAxis(depths);
    }
    return chart;
}

// Each verdict entry becomes one line of the label; an empty verdict gives an empty string.
QString verdictText(const WearChart& figures) {
    QStringList lines;
    for (const std::string& line : figures.verdict) {
        lines.append(toQString(line));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// Computes the figures from the controller's current rows and delegates, so the dialog only ever
// works on that one snapshot.
WearChartDialog::WearChartDialog(const AppController& controller, const Tire& tire, const Date& today,
                                 QWidget* parent)
    : WearChartDialog(wearChart(tire,
                                {controller.tires(), controller.activeInstallations(),
                                 controller.installationRows(), controller.meterRows(),
                                 controller.treadInspections(), controller.setting(Setting::averageMonths)},
                                today),
                      parent) {}

// The figures parameter is moved into m_figures first, which is declared before the widgets; every
// later initializer must read m_figures, because the parameter is empty by then.
WearChartDialog::WearChartDialog(WearChart figures, QWidget* parent)
    : ChartDialog(toQString(figures.title), QStringLiteral("show_chart"), parent),
      m_figures(std::move(figures)),
      m_view(new ChartView(createChart(m_figures), QStringLiteral("摩耗グラフ"),
                           toQString(m_figures.description))),
      m_verdict(createLabel(verdictText(m_figures), TextRole::body)),
      m_forecast(new FigureTableView(QStringLiteral("交換予測の数値"))),
      m_observations(new FigureTableView(QStringLiteral("溝の記録の表"))) {
    setObjectName(QStringLiteral("wearChartDialog"));
    // Both minimums hold the chart at a readable size; the width also feeds the SideBySide
    // threshold below.
    m_view->setMinimumSize(kWearChartMinimumWidth, kWearChartHeight);
    m_verdict->setObjectName(QStringLiteral("wearVerdict"));
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Filled before the width calculation below, so the table's minimum width is read with its
    // figures in place.
    m_forecast->setFigures(m_figures.forecast);
    m_observations->setFigures(m_figures.observations);

    // With the default 460 px, the row switches to side by side from 420 + sectionSpacing + 460 px
    // of width.
    auto* beside = new QWidget;
    // The column is at least 460 px wide, and wider when the forecast table needs more room.
    const int besideWidth = std::max(kBesideWidth, m_forecast->minimumWidth());
    beside->setMaximumWidth(besideWidth);
    auto* besideColumn = new QVBoxLayout(beside);
    besideColumn->setContentsMargins(0, 8, 0, 0);
    besideColumn->setSpacing(12);
    besideColumn->addWidget(m_verdict);
    besideColumn->addWidget(m_forecast);
    // The stretch holds the verdict and the table at the top when the chart is taller than they
    // are.
    besideColumn->addStretch();

    // Beside the chart while the chart keeps its readable width.
    content()->addWidget(new SideBySide(createChartPanel(m_view), beside,
                                        kWearChartMinimumWidth + theme::sectionSpacing + besideWidth));
    content()->addWidget(createLabel(QStringLiteral("溝の記録"), TextRole::title));
    content()->addWidget(m_observations, 0, Qt::AlignLeft);
    content()->addStretch();
    // Keyboard focus starts on the chart view.
    setFirstFocus(m_view);
}

} // namespace rolvane
