/*
 * Gives Qt Charts the program's look and builds axes whose labels are ready-made texts placed at
 * chosen values, instead of numbers that the library formats. Value, name and slot axes are all
 * QCategoryAxis instances. setTicks and setNames clear the old categories before appending, so
 * they can be called again on the same axis. Captions and notes are graphics items owned by the
 * chart that reposition themselves on every plotAreaChanged. SlotAxis also listens to that signal
 * to work out its label spacing again.
 */
#include "ui/charts/chart_look.h"

#include "ui/common/formats.h"
#include "ui/theme.h"

#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>

#include <algorithm>
#include <cmath>

namespace rolvane {

namespace {

// A category starting just below 0 carries the label of the axis' origin.
constexpr double kBelowOrigin = -1e-9;
// How far before 0 an axis with room below its origin begins, as a share of its maximum.
constexpr double kRoomBelowOrigin = 0.025;
// Room between two slot labels: the library shortens a label that leaves less than its padding on
// either side.
constexpr double kLabelGap = 16;
// Space between a caption and the top of the plot's highest label.
constexpr double kCaptionGap = 12;
constexpr double kNotePadding = 8;

// An empty title leaves the axis' title text, font and brush as they were.
void styleAxis(QAbstractAxis* axis, const QString& title) {
    axis->setLabelsFont(chart_look::font());
    axis->setLabelsColor(theme::onSurfaceVariant);
    axis->setLinePenColor(theme::outlineVariant);
    axis->setGridLineColor(theme::tableDivider);
    axis->setShadesVisible(false);
    if (!title.isEmpty()) {
        axis->setTitleText(title);
        axis->setTitleFont(chart_look::font(9));
        axis->setTitleBrush(theme::onSurfaceVariant);
    }
}

} // namespace

namespace chart_look {

QFont font(qreal pointSize, QFont::Weight weight) {
    QFont font(QString::fromUtf8(theme::fontFamily));
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void apply(QChart* chart) {
    chart->setTheme(QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setBackgroundBrush(theme::surface);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setPlotAreaBackgroundVisible(false);
    // Room on the right for half of the last axis label, which stands centred on the plot's edge.
    chart->setMargins(QMargins(4, 4, 28, 4));
    // With the layout's margins at zero, only setMargins decides the room around the plot.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    // ChartLegend stands in for the library's legend.
    chart->legend()->hide();
}

QCategoryAxis* createValueAxis(const ChartAxis& figures, const QString& title, bool roomBelowOrigin) {
    auto* axis = new QCategoryAxis;
    styleAxis(axis, title);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    setTicks(axis, figures, roomBelowOrigin);
    return axis;
}

void setTicks(QCategoryAxis* axis, const ChartAxis& figures, bool roomBelowOrigin) {
    // QCategoryAxis keys its categories by label, so each old label is removed by name before the
    // new ones go in.
    for (const QString& label : axis->categoriesLabels()) {
        axis->remove(label);
    }
    axis->setStartValue(kBelowOrigin);
    for (const AxisTick& tick : figures.ticks) {
        axis->append(toQString(tick.label), tick.value);
    }
    // Example: with a maximum of 4000 and room below the origin, the range is -100 to 4000;
    // without that room it is 0 to 4000.
    axis->setRange(roomBelowOrigin ? -kRoomBelowOrigin * figures.maximum : 0, figures.maximum);
}

QCategoryAxis* createNameAxis(const QStringList& names) {
    auto* axis = new QCategoryAxis;
    styleAxis(axis, {});
    axis->setGridLineVisible(false);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
    setNames(axis, names);
    return axis;
}

void setNames(QCategoryAxis* axis, const QStringList& names) {
    for (const QString& label : axis->categoriesLabels()) {
        axis->remove(label);
    }
    // Starting at -0.5 makes row 0 span -0.5 to 0.5, and its label is centred on 0.
    axis->setStartValue(-0.5);
    // Row k spans k - 0.5 to k + 0.5 from the bottom; the library draws labels as rich text.
    for (qsizetype row = 0; row < names.size(); ++row) {
        // Rows count up from the bottom, so names are taken from the end: for A, B, C, row 0 gets
        // C and row 2 (the top) gets A. The value appended is each category's upper end.
        axis->append(
            QString(names[names.size() - 1 - row]).replace(QLatin1Char('\n'), QStringLiteral("<br>")),
            double(row) + 0.5);
    }
    // Example: 3 names give -0.5 to 2.5. With no names, max keeps the range at -0.5 to 0.5 instead
    // of letting it collapse.
    axis->setRange(-0.5, std::max(0.5, double(names.size()) - 0.5));
}

void addValueAxisCaption(QChart* chart, const QString& caption) {
    auto* text = new QGraphicsSimpleTextItem(caption, chart);
    text->setFont(font(9));
    text->setBrush(theme::onSurfaceVariant);
    // The height is measured once and serves both to reserve the top margin and to place the text
    // inside it.
    const double height = text->boundingRect().height();
    QMargins margins = chart->margins();
    // Example: text 14 high with the 12-pixel gap adds ceil(26) = 26 to the top margin.
    margins.setTop(margins.top() + int(std::ceil(height + kCaptionGap)));
    chart->setMargins(margins);
    const auto place = [chart, text, height](const QRectF& plot) {
        // The caption sits at the chart's left margin, its height plus the gap above the plot,
        // which falls inside the margin reserved above.
        text->setPos(chart->margins().left(), plot.top() - height - kCaptionGap);
    };
    QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
    place(chart->plotArea());
}

void addPlotNote(QChart* chart, const QString& note) {
    auto* box = new QGraphicsRectItem(chart);
    // Above the bars and lines.
    box->setZValue(1000);
    box->setBrush(theme::surface);
    box->setPen(QPen(theme::outlineVariant, 1));
    auto* text = new QGraphicsSimpleTextItem(note, box);
    text->setFont(font(10));
    text->setBrush(theme::onSurfaceVariant);
    const QRectF textArea = text->boundingRect();
    // The box pads the text by 8 on the left and right and by 4 above and below, around the text's
    // bounding box at the item's origin.
    box->setRect(textArea.adjusted(-kNotePadding, -kNotePadding / 2, kNotePadding, kNotePadding / 2));
    const auto place = [box](const QRectF& plot) {
        // The box is centred across the plot. Its rect starts 4 above the item's position, so the
        // drawn top lands 12 below the plot's top.
        box->setPos(plot.center().x() - box->rect().center().x(), plot.top() + 2 * kNotePadding);
    };
    QObject::connect(chart, &QChart::plotAreaChanged, chart, place);
    place(chart->plotArea());
}

} // namespace chart_look

SlotAxis::SlotAxis(QChart* chart, QStringList labels, QObject* parent)
    : QObject(parent), m_labels(std::move(labels)), m_axis(new QCategoryAxis) {
    styleAxis(m_axis, {});
    m_axis->setGridLineVisible(false);
    m_axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Slot i stands at value i, one unit wide: 12 labels give a range of -0.5 to 11.5.
    m_axis->setRange(-0.5, double(m_labels.size()) - 0.5);
    // With width 0 the axis has labels before any plot area exists; the real width arrives with
    // the first plotAreaChanged.
    placeLabels(0);
    connect(chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) { placeLabels(area.width()); });
}

void SlotAxis::placeLabels(double plotWidth) {
    const QFontMetricsF metrics(m_axis->labelsFont());
    double widest = 0;
    for (const QString& label : m_labels) {
        for (const QString& line : label.split(QLatin1Char('\n'))) {
            // A two-line label is as wide as its longer line, so the width is measured over every
            // line of every label.
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
    }
    // Example: a 600-pixel plot with 24 labels gives slots 25 pixels wide.
    const double slot = m_labels.isEmpty() ? 0 : plotWidth / double(m_labels.size());
    const int step = labelStep(slot, widest + kLabelGap);
    // The axis is rebuilt only when the step changes, so a resize that keeps the step leaves the
    // labels alone. m_step starts at 0.
    if (step == m_step) {
        return;
    }
    m_step = step;
    for (const QString& label : m_axis->categoriesLabels()) {
        m_axis->remove(label);
    }
    m_axis->setStartValue(-0.5);
    // Counting from slot 0 always keeps the first label: a step of 3 with 12 labels labels slots
    // 0, 3, 6 and 9.
    for (int slotIndex = 0; slotIndex < int(m_labels.size()); slotIndex += step) {
        // The library draws labels as rich text.
        m_axis->append(QString(m_labels[slotIndex]).replace(QLatin1Char('\n'), QStringLiteral("<br>")),
                       slotIndex);
    }
}

ChartView::ChartView(QChart* chart, const QString& accessibleName, const QString& description,
                     QWidget* parent)
    : QChartView(chart, parent) {
    setObjectName(QStringLiteral("chartView"));
    setProperty("role", QStringLiteral("chart"));
    setAccessibleName(accessibleName);
    setAccessibleDescription(description);
    setFocusPolicy(Qt::StrongFocus);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
}

} // namespace rolvane
