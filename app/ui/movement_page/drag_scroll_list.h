#pragma once

// The list area of the movement screen: a vertically scrolling column that takes every dragged tire
// chip (a drop on it does nothing) so that it sees the drag's movements. Each movement with the
// dragged copy's top within 110 px of the screen's top or bottom scrolls the list by 24 px.

#include <QWidget>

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

private:
    QWidget* m_screen;
    ScrollPage* m_page;
};

} // namespace rolvane
