/*
 * Builds the vehicle form on FormDialog: fields for unit, registration number and notes, plus, for
 * an existing vehicle only, an in-use row with a ToggleSwitch. One read lambda gathers the current
 * field texts into a VehicleForm; the check, the problem-field lookup and the save callbacks
 * handed to FormDialog all call it, so each sees the input as it is at that moment. A new vehicle
 * has no switch, so m_active stays null and read reports it as in use.
 */
#include "ui/vehicle_page/vehicle_dialog.h"

#include "app_controller.h"
#include "presentation/vehicle_form.h"
#include "presentation/vehicle_page_texts.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/common/text.h"
#include "ui/vehicle_page/toggle_switch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// Drops every character but 0-9 from what the user types or pastes; text set by the program (an
// older unit name such as "A") is left for the check to refuse.
void keepDigitsOnly(QLineEdit* edit) {
    // textEdited fires for user input only, so the text filled in for an existing vehicle is not
    // filtered, and the setText below does not re-enter this handler.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
        QString digits;
        // The cursor moves back one place for each dropped character before it: typing "a" into
        // "12" at position 1 gives "1a2" with cursor 2, which becomes "12" with cursor 1.
        int cursor = edit->cursorPosition();
        for (int i = 0; i < text.size(); ++i) {
            if (text[i] >= u'0' && text[i] <= u'9') {
                digits += text[i];
            } else if (i < edit->cursorPosition()) {
                --cursor;
            }
        }
        // Text is rewritten only when something was dropped, so plain digit typing leaves the
        // cursor where Qt put it.
        if (digits != text) {
            edit->setText(digits);
            edit->setCursorPosition(cursor);
        }
    });
    // The hint only asks on-screen keyboards for digits; the filtering above does the work.
    edit->setInputMethodHints(Qt::ImhDigitsOnly);
}

QString dialogTitle(const std::optional<Vehicle>& vehicle) {
    return vehicle ? QStringLiteral("車両を編集") : QStringLiteral("車両登録");
}

} // namespace

VehicleDialog::VehicleDialog(AppController& controller, const std::optional<Vehicle>& vehicle,
                             QWidget* parent)
    : FormDialog(dialogTitle(vehicle), QStringLiteral("保存"), parent) {
    setObjectName(QStringLiteral("vehicleDialog"));

    auto* unit = new TextField(QStringLiteral("号車（数字を入力）"), QStringLiteral("1"));
    unit->setSuffix(QStringLiteral("号車"));
    unit->setHelperText(QStringLiteral("数字だけ入力してください。保存時に「号車」が付きます。"));
    m_unit = unit->edit();
    m_unit->setObjectName(QStringLiteral("unitField"));
    keepDigitsOnly(m_unit);

    auto* registration = new TextField(QStringLiteral("車両番号（必須）"));
    m_registration = registration->edit();
    m_registration->setObjectName(QStringLiteral("registrationField"));

    auto* notes = new TextField(QStringLiteral("備考"));
    m_notes = notes->edit();
    m_notes->setObjectName(QStringLiteral("notesField"));

    form()->addWidget(unit);
    form()->addWidget(registration);
    form()->addWidget(notes);
    // Only an existing vehicle fills the fields and gets the in-use row.
    if (vehicle) {
        m_unit->setText(toQString(unitFieldText(vehicle->unitName)));
        m_registration->setText(toQString(vehicle->registrationNumber));
        m_notes->setText(toQString(vehicle->notes));
        form()->addWidget(createActiveRow(vehicle->active));
    }

    // Builds a fresh VehicleForm from the current texts on each call; with no switch the vehicle
    // counts as in use.
    const auto read = [this] {
        return VehicleForm{toStdString(m_unit->text()), toStdString(m_registration->text()),
                           toStdString(m_notes->text()), m_active ? m_active->isChecked() : true};
    };
    setCheck([read] { return checkVehicleForm(read()); });
    // Focus goes to the registration field only when it is the invalid one; any other answer
    // points at the unit field.
    setProblemField([this, read]() -> QWidget* {
        return invalidVehicleField(read()) == VehicleFormField::registration ? m_registration : m_unit;
    });
    // An empty id makes vehicleFromForm describe a new vehicle.
    const std::optional<std::int64_t> id = vehicle ? vehicle->id : std::nullopt;
    // The controller is held by reference and must outlive the dialog; the id and the read lambda
    // are copied.
    setSave([&controller, read, id] { controller.saveVehicle(vehicleFromForm(id, read())); });
}

QWidget* VehicleDialog::createActiveRow(bool active) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("activeRow"));
    // The title shows the current state and is rewritten by the toggled connection below.
    m_activeTitle = createLabel(toQString(vehicleStatusText(active)), TextRole::body, row);
    m_activeTitle->setObjectName(QStringLiteral("activeTitle"));
    auto* subtitle =
        createLabel(QStringLiteral("履歴がある車両は使用終了にして残します"), TextRole::muted, row);
    m_active = new ToggleSwitch(row);
    m_active->setObjectName(QStringLiteral("activeSwitch"));
    m_active->setChecked(active);
    // One name whatever the position: a screen reader says the state as checked or not checked
    // ("使用終了, not checked" would read as "not retired").
    m_active->setAccessibleName(toQString(vehicleStatusText(true)));
    m_active->setAccessibleDescription(subtitle->text());
    m_activeTitle->setBuddy(m_active);
    connect(m_active, &QCheckBox::toggled, this,
            [this](bool on) { m_activeTitle->setText(toQString(vehicleStatusText(on))); });

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(m_activeTitle);
    texts->addWidget(subtitle);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(12);
    // The texts take the spare width and the switch keeps its fixed size at the right.
    layout->addLayout(texts, 1);
    layout->addWidget(m_active, 0, Qt::AlignVCenter);
    return row;
}

} // namespace rolvane
