#pragma once

// Qt Charts in the program's look: a white, flat chart (no frame, shadow, animation or chart-library
// theme), Noto Sans CJK JP, the theme's colours, and axis labels that are the core's texts ("#,##0"),
// placed by hand on QCategoryAxis so that no number is formatted here.
//
//   auto* chart = new QChart;
//   chart_look::apply(chart);
//   auto* values = chart_look::createValueAxis(figures.axis, "km");
//   chart->addAxis(values, Qt::AlignLeft);
//   auto* view = new ChartView(chart, "月別走行距離グラフ", toQString(figures.description));

#include "presentation/chart_figures.h"

#include <QChartView>
#include <QFont>
#include <QList>
#include <QString>

class QCategoryAxis;
class QChart;

namespace rolvane {

namespace chart_look {

void apply(QChart* chart);
QFont font(qreal pointSize = 9, QFont::Weight weight = QFont::Normal);
// From 0 to the axis' maximum, a grid line and a label at each tick. With `roomBelowOrigin` the axis
// begins a little before 0, so that marks at 0 are not cut by the plot's edge.
QCategoryAxis* createValueAxis(const ChartAxis& axis, const QString& title = {},
                               bool roomBelowOrigin = false);
// Puts new ticks (and the range they span) on an axis made by createValueAxis.
void setTicks(QCategoryAxis* axis, const ChartAxis& figures, bool roomBelowOrigin = false);
// An axis of named rows for horizontal bars, the first name at the top: name i stands at n - 1 - i.
// A name may have two lines ("ブリヂストン M888\n11R22.5・夏用"); names must differ.
QCategoryAxis* createNameAxis(const QStringList& names);
// Puts new names on an axis made by createNameAxis.
void setNames(QCategoryAxis* axis, const QStringList& names);
// The left value axis' title, written level above the axis (the library turns a left axis' title on
// its side).
void addValueAxisCaption(QChart* chart, const QString& caption);
// A short sentence on a white box at the top middle of the plot: why a mark is missing.
void addPlotNote(QChart* chart, const QString& note);

} // namespace chart_look

// An axis of named slots (months) at 0, 1, 2, ...; labels too wide for their slot are thinned out
// to every second, third, ... slot, always keeping the first one, whenever the plot is resized. A
// label may have two lines ("2024\n3月").
class SlotAxis : public QObject {
    Q_OBJECT
public:
    SlotAxis(QChart* chart, QStringList labels, QObject* parent = nullptr);
    QCategoryAxis* axis() const { return m_axis; }

private:
    void placeLabels(double plotWidth);

    QStringList m_labels;
    QCategoryAxis* m_axis;
    int m_step = 0;
};

// A chart's view: focusable, so that a screen reader announces its name and its description (what it
// shows, in words); the table of its figures stands next to it.
class ChartView : public QChartView {
    Q_OBJECT
public:
    ChartView(QChart* chart, const QString& accessibleName, const QString& description,
              QWidget* parent = nullptr);
};

} // namespace rolvane
