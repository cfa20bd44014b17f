/*
 * Base for tire-chip drop targets. Every drag event asks acceptable(), which by default is the
 * drag data MovementActions reads from the MIME data, and only an accepted drop reaches the
 * subclass's dropped(). The highlight turns on at enter and goes off on leave or drop.
 */
#include "ui/movement_page/chip_drop_target.h"

#include "ui/movement_page/drop_highlight.h"

#include <QDragEnterEvent>

namespace rolvane {

ChipDropTarget::ChipDropTarget(MovementActions& actions, QWidget* parent)
    : QWidget(parent), m_actions(actions), m_highlight(new DropHighlight(this)) {
    setAcceptDrops(true);
}

bool ChipDropTarget::isHighlighted() const {
    return m_highlight->isActive();
}

std::optional<TireDragData> ChipDropTarget::acceptable(const QMimeData* mime) const {
    return m_actions.dragDataOf(mime);
}

void ChipDropTarget::dragEnterEvent(QDragEnterEvent* event) {
    if (acceptable(event->mimeData())) {
        event->acceptProposedAction();
        m_highlight->setActive(true);
    } else {
        event->ignore();
    }
}

// The answer is asked again on each move, because it is what the target would take now; the
// highlight is not changed here.
void ChipDropTarget::dragMoveEvent(QDragMoveEvent* event) {
    if (acceptable(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void ChipDropTarget::dragLeaveEvent(QDragLeaveEvent*) {
    m_highlight->setActive(false);
}

void ChipDropTarget::dropEvent(QDropEvent* event) {
    // The highlight is cleared before the check, so a refused drop also clears it.
    m_highlight->setActive(false);
    const auto data = acceptable(event->mimeData());
    if (!data) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    dropped(*data);
}

} // namespace rolvane
