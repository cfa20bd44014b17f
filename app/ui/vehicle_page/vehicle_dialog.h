#pragma once

// The vehicle form: "車両登録" for a new vehicle, "車両を編集" with the in-use switch for an existing
// one. Saving checks the fields, then saves through the controller; a refusal is shown and the
// dialog stays open with its input.
//
//   VehicleDialog dialog(controller, vehicle, this);   // std::nullopt registers a new vehicle
//   dialog.exec();

#include "domain/records.h"
#include "ui/common/form_dialog.h"

#include <optional>

class QLabel;
class QLineEdit;

namespace rolvane {

class AppController;
class ToggleSwitch;

class VehicleDialog : public FormDialog {
    Q_OBJECT
public:
    VehicleDialog(AppController& controller, const std::optional<Vehicle>& vehicle, QWidget* parent);

    QLineEdit* unitEdit() const { return m_unit; }
    QLineEdit* registrationEdit() const { return m_registration; }
    QLineEdit* notesEdit() const { return m_notes; }
    // Null for a new vehicle, which is always saved in use.
    ToggleSwitch* activeSwitch() const { return m_active; }
    QLabel* activeTitle() const { return m_activeTitle; }

private:
    QWidget* createActiveRow(bool active);

    QLineEdit* m_unit = nullptr;
    QLineEdit* m_registration = nullptr;
    QLineEdit* m_notes = nullptr;
    ToggleSwitch* m_active = nullptr;
    QLabel* m_activeTitle = nullptr;
};

} // namespace rolvane
