/*
 * Shows a ScrollPage as the movement list and scrolls it while a tire chip is dragged near the top
 * or bottom edge of the screen widget. An application-wide event filter watches drag enters and
 * moves on this widget and its descendants and works out a step from the chip's position. A timer
 * repeats that step while it is non-zero, and leaves and drops stop it.
 */
#include "ui/movement_page/drag_scroll_list.h"

#include "presentation/diagram_geometry.h"
#include "ui/common/scroll_page.h"
#include "ui/movement_page/tire_mime.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QScrollBar>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// How often the list steps while the pointer rests in an edge band.
constexpr int kEdgeScrollInterval = 50;

} // namespace

DragScrollList::DragScrollList(QWidget* screen, QWidget* parent)
    : QWidget(parent), m_screen(screen), m_page(new ScrollPage(this)) {
    setObjectName(QStringLiteral("movementList"));
    setAcceptDrops(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    m_edgeTimer.setInterval(kEdgeScrollInterval);
    // The timer reuses m_edgeStep, the last step the filter worked out, so the list keeps
    // scrolling while the pointer rests still.
    connect(&m_edgeTimer, &QTimer::timeout, this, [this] { scrollBy(m_edgeStep); });
    // Drag events go to the widget under the pointer; the application's filter sees them all.
    qApp->installEventFilter(this);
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
    if (!readTireMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // A drag over the list's own background scrolls at once and starts the timer; a zero step
    // leaves the timer as it was.
    const int step = edgeStep(event->mimeData(), this, event->position());
    if (step != 0) {
        scrollBy(step);
        m_edgeTimer.start();
    }
}

void DragScrollList::dropEvent(QDropEvent* event) {
    // Takes the chip so that the drag ends quietly; nothing changes.
    if (readTireMimeData(event->mimeData())) {
        event->acceptProposedAction();
    }
}

// A DragEnter can be cast to QDragMoveEvent because QDragEnterEvent derives from it. Only drags
// over this widget or its descendants count, and drags elsewhere pass through. The base result is
// returned so the event is not consumed and still reaches the widget under the pointer.
bool DragScrollList::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && (widget == this || isAncestorOf(widget))) {
            const auto* move = static_cast<QDragMoveEvent*>(event);
            m_edgeStep = edgeStep(move->mimeData(), widget, move->position());
            if (m_edgeStep == 0) {
                m_edgeTimer.stop();
            } else if (!m_edgeTimer.isActive()) {
                m_edgeTimer.start();
            }
        }
        break;
    case QEvent::DragLeave:
    case QEvent::Drop:
        // A move to another widget in the list sends its enter right after and starts again.
        m_edgeTimer.stop();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// The chip's top edge sets the step, not the pointer: the grab offset is subtracted from the
// pointer's y in screen coordinates. Drags without tire data give 0.
int DragScrollList::edgeStep(const QMimeData* mime, QWidget* widget, QPointF position) const {
    const auto payload = readTireMimeData(mime);
    if (!payload) {
        return 0;
    }
    const QPointF pointer = widget->mapTo(m_screen, position);
    return diagram::autoScrollStep(pointer.y() - payload->grabOffset.y(), m_screen->height());
}

void DragScrollList::scrollBy(int step) {
    QScrollBar* bar = m_page->verticalScrollBar();
    bar->setValue(diagram::scrolledOffset(bar->value(), step, bar->minimum(), bar->maximum()));
}

} // namespace rolvane
