#pragma once

// The list area of the movement screen: a vertically scrolling column that takes every dragged tire
// chip (a drop on it does nothing) so that it sees the drag's movements. Each movement with the
// dragged copy's top within 110 px of the screen's top or bottom scrolls the list by 24 px, and so
// does a timer while the pointer rests in that band, over the list or over a slot in it.

#include <QTimer>
#include <QWidget>

class QMimeData;
class QScrollArea;
class QVBoxLayout;

namespace rolvane {

class ScrollPage;

class DragScrollList : public QWidget {
    Q_OBJECT
public:
    // `screen` is the whole screen (header and list), against whose edges the copy is measured.
    DragScrollList(QWidget* screen, QWidget* parent = nullptr);

    QScrollArea* scrollArea() const;
    QVBoxLayout* column() const;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Sees the drag's movements over the slots and chips inside the list as well.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The step for a drag at `position` in `widget`; 0 outside the edge bands or for other data.
    int edgeStep(const QMimeData* mime, QWidget* widget, QPointF position) const;
    void scrollBy(int step);

    QWidget* m_screen;
    ScrollPage* m_page;
    QTimer m_edgeTimer;
    int m_edgeStep = 0;
};

} // namespace rolvane
