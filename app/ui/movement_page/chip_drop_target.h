#pragma once

// A place that takes dragged tire chips: it is highlighted while a chip it would take is over it and
// hands a dropped one to dropped(). Subclasses say which chips they take and paint themselves
// through highlight().

#include "ui/movement_page/movement_actions.h"

#include <QWidget>

namespace rolvane {

class DropHighlight;

class ChipDropTarget : public QWidget {
    Q_OBJECT
public:
    explicit ChipDropTarget(MovementActions& actions, QWidget* parent = nullptr);
    bool isHighlighted() const;

protected:
    MovementActions& actions() const { return m_actions; }
    DropHighlight* highlight() const { return m_highlight; }
    // The drag data of a chip this target would take now, or nothing.
    virtual std::optional<TireDragData> acceptable(const QMimeData* mime) const;
    virtual void dropped(const TireDragData& data) = 0;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    MovementActions& m_actions;
    DropHighlight* m_highlight;
};

} // namespace rolvane
