#pragma once

// Taking a mounted tire off to storage: the date (not before the installation's start), the
// vehicle's odometer and the reason. Saves through the store's remove.

#include "presentation/movement_board.h"
#include "ui/common/form_dialog.h"

namespace rolvane {

class AppController;
class ComboField;
class DateRow;
class TextField;

class RemovalDialog : public FormDialog {
    Q_OBJECT
public:
    // `data` carries the installation to end.
    RemovalDialog(AppController& controller, const MovementBoard& board, const TireDragData& data,
                  QWidget* parent);

    DateRow* dateRow() const { return m_date; }
    TextField* odometerField() const { return m_odometer; }
    ComboField* reasonField() const { return m_reason; }

private:
    DateRow* m_date;
    TextField* m_odometer;
    ComboField* m_reason;
};

} // namespace rolvane
