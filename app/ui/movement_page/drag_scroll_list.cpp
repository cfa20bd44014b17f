#include "ui/movement_page/drag_scroll_list.h"

#include "presentation/diagram_geometry.h"
#include "ui/common/scroll_page.h"
#include "ui/movement_page/tire_mime.h"

#include <QDragMoveEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace rolvane {

DragScrollList::DragScrollList(QWidget* screen, QWidget* parent)
    : QWidget(parent), m_screen(screen), m_page(new ScrollPage(this)) {
    setObjectName(QStringLiteral("movementList"));
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
}

QScrollArea* DragScrollList::scrollArea() const {
    return m_page;
}

QVBoxLayout* DragScrollList::column() const {
    return m_page->column();
}

void DragScrollList::dragEnterEvent(QDragEnterEvent* event) {
    if (readTireMimeData(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void DragScrollList::dragMoveEvent(QDragMoveEvent* event) {
    const auto payload = readTireMimeData(event->mimeData());
    if (!payload) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    const QPointF pointer = mapTo(m_screen, event->position());
    const int step = diagram::autoScrollStep(pointer.y() - payload->grabOffset.y(), m_screen->height());
    if (step != 0) {
        QScrollBar* bar = m_page->verticalScrollBar();
        bar->setValue(diagram::scrolledOffset(bar->value(), step, bar->minimum(), bar->maximum()));
    }
}

void DragScrollList::dropEvent(QDropEvent* event) {
    // Takes the chip so that the drag ends quietly; nothing changes.
    if (readTireMimeData(event->mimeData())) {
        event->acceptProposedAction();
    }
}

} // namespace rolvane
