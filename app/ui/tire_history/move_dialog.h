#pragma once

// Moving a mounted tire to an empty position: a rotation on its own vehicle takes one odometer value
// (for both ends), a move to another vehicle one per vehicle. The end of the old installation and
// the new one are saved together through the store's move.

#include "presentation/movement_board.h"
#include "ui/common/form_dialog.h"

namespace rolvane {

class AppController;
class DateRow;
class TextField;

class MoveDialog : public FormDialog {
    Q_OBJECT
public:
    // `data` carries the source installation.
    MoveDialog(AppController& controller, const MovementBoard& board, const TireDragData& data,
               const Vehicle& target, TirePosition position, QWidget* parent);

    bool isRotation() const { return m_rotation; }
    DateRow* dateRow() const { return m_date; }
    TextField* sourceField() const { return m_source; }
    // Null for a rotation.
    TextField* targetField() const { return m_target; }

private:
    std::optional<std::string> targetText() const;

    bool m_rotation;
    DateRow* m_date;
    TextField* m_source;
    TextField* m_target = nullptr;
};

} // namespace rolvane
