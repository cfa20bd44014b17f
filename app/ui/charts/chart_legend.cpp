/*
 * Builds a wrapping legend from a chart's series. Each bar set of a bar series, and each scatter
 * or line series, becomes one entry: a small drawn marker and a caption label, placed in a
 * FlowLayout with 16 pixels of spacing. Entries follow the order of chart->series(), and other
 * kinds of series get no entry. Markers copy the series' brush, pen or colour when the legend is
 * built, so later style changes do not reach them. createChartPanel puts the legend above a
 * ChartView, and names() reads the captions back through their object name.
 */
#include "ui/charts/chart_legend.h"

#include "ui/charts/chart_look.h"
#include "ui/common/flow_layout.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QVBoxLayout>

#include <functional>

namespace rolvane {

namespace {

constexpr QSize kMarkerSize{22, 14};

// What stands before a series' name: a filled box for bars, a stroke for lines, a dot for points.
QPixmap marker(const std::function<void(QPainter&, const QRectF&)>& draw) {
    // The pixmap is drawn at twice the size with a device pixel ratio of 2, so the 22 by 14 marker
    // stays sharp on high-density screens while drawing still uses logical units.
    const qreal ratio = 2;
    QPixmap pixmap(kMarkerSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(kMarkerSize)));
    return pixmap;
}

QPixmap barMarker(QBarSet* set) {
    return marker([set](QPainter& painter, const QRectF& area) {
        // A 12 by 12 box centred in the 22 by 14 area: the centre is (11, 7), so the box runs from
        // (5, 1) to (17, 13).
        const QRectF box(area.center().x() - 6, area.center().y() - 6, 12, 12);
        painter.fillRect(box, set->brush());
        painter.setPen(QPen(set->borderColor(), 1));
        // Drawing the border inset by half a pixel keeps the 1-pixel line on whole pixels and
        // inside the filled box.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

QPixmap lineMarker(const QLineSeries* line) {
    return marker([line](QPainter& painter, const QRectF& area) {
        QPen pen = line->pen();
        // A flat cap stops a thick pen from reaching past the marker's left and right edges.
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(area.left(), area.center().y()), QPointF(area.right(), area.center().y()));
    });
}

QPixmap dotMarker(QScatterSeries* points) {
    return marker([points](QPainter& painter, const QRectF& area) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(points->color());
        painter.drawEllipse(area.center(), 5, 5);
    });
}

QWidget* createEntry(const QPixmap& pixmap, const QString& name) {
    auto* entry = new QWidget;
    entry->setObjectName(QStringLiteral("legendEntry"));
    auto* icon = new QLabel(entry);
    icon->setPixmap(pixmap);
    auto* text = createLabel(name, TextRole::caption, entry);
    text->setWordWrap(false);
    text->setObjectName(QStringLiteral("legendName"));
    auto* layout = new QHBoxLayout(entry);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(icon);
    layout->addWidget(text);
    return entry;
}

} // namespace

ChartLegend::ChartLegend(QChart* chart, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chartLegend"));
    auto* flow = new FlowLayout(this, 16);
    flow->setContentsMargins(0, 0, 0, 0);
    for (QAbstractSeries* series : chart->series()) {
        // A bar series gets one entry per bar set, named by the set's label rather than by the
        // series' name.
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series)) {
            for (QBarSet* set : bars->barSets()) {
                flow->addWidget(createEntry(barMarker(set), set->label()));
            }
        } else if (auto* points = qobject_cast<QScatterSeries*>(series)) {
            flow->addWidget(createEntry(dotMarker(points), points->name()));
        } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
            flow->addWidget(createEntry(lineMarker(line), line->name()));
        }
    }
}

QWidget* createChartPanel(ChartView* view) {
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("chartPanel"));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new ChartLegend(view->chart(), panel));
    // Stretch 1 gives the view all spare height; the legend keeps the height of its rows.
    column->addWidget(view, 1);
    return panel;
}

QStringList ChartLegend::names() const {
    QStringList result;
    // Each entry's caption carries the object name legendName, so this recursive search finds
    // exactly the captions and skips the marker labels.
    for (const QLabel* name : findChildren<QLabel*>(QStringLiteral("legendName"))) {
        result.append(name->text());
    }
    return result;
}

} // namespace rolvane
