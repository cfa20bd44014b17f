/*
 * Builds the reading form from an optional existing row: with no row it offers the vehicle, date,
 * odometer and zero-confirmation fields for a new reading, and with a row it fills them from that
 * row and locks the vehicle and date. A row with a nonzero usage count also gets a notice frame at
 * the top. Checking and saving are handed to FormDialog as two closures. The check parses the
 * odometer text. The save closure builds one MeterRecord from the widgets and passes it to the
 * controller.
 */
#include "ui/vehicle_page/meter_dialog.h"

#include "app_controller.h"
#include "presentation/meter_form.h"
#include "ui/common/date_picker.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace rolvane {

namespace {} // namespace

// The title and confirm text depend on whether a row is given and on its usage count; a new
// reading counts as zero uses.
MeterDialog::MeterDialog(AppController& controller, const std::optional<MeterRow>& record, const Date& now,
                         QWidget* parent)
    : FormDialog(toQString(meterDialogTitle(record.has_value())),
                 toQString(meterConfirmText(record ? record->usageCount : 0)), parent) {
    setObjectName(QStringLiteral("meterDialog"));
    const std::vector<Vehicle>& vehicles = controller.vehicles();

    // Only a correction whose reading is used at least once gets the notice, so m_notice stays
    // null for new readings and unused rows.
    if (record && record->usageCount > 0) {
        m_notice = createNotice(toQString(meterUsageNotice(*record)));
        form()->addWidget(m_notice);
    }

    auto* vehicle = new ComboField(QStringLiteral("車両"));
    m_vehicle = vehicle->combo();
    m_vehicle->setObjectName(QStringLiteral("vehicleCombo"));
    for (const Vehicle& v : vehicles) {
        // Each item stores the vehicle id as its data; a vehicle without an id stores 0.
        m_vehicle->addItem(toQString(v.unitName), QVariant::fromValue(v.id.value_or(0)));
    }
    // A correction looks up its own vehicle by id, while a new reading takes the default pick;
    // with no result the combo shows no selection (index -1).
    const auto selected =
        record ? vehicleIndexById(vehicles, record->vehicleId) : defaultMeterVehicle(vehicles);
    m_vehicle->setCurrentIndex(selected ? int(*selected) : -1);
    // Locked for corrections, like the date row below.
    m_vehicle->setEnabled(!record);
    form()->addWidget(vehicle);

    // A correction starts on its stored date, parsed from the row's text; a new reading starts on
    // now.
    m_date = new DateRow(QStringLiteral("記録日"), record ? Date::parse(record->recordDate) : now);
    m_date->setObjectName(QStringLiteral("recordDateRow"));
    m_date->setRange(kFirstSelectableDate, kLastSelectableDate);
    m_date->setPickable(!record);
    // Shown like the fixed vehicle: a reading's vehicle and date are what identify it.
    m_date->setEnabled(!record);
    form()->addWidget(m_date);

    auto* odometer = new TextField(QStringLiteral("メーター値（km）"));
    m_odometer = odometer->edit();
    m_odometer->setObjectName(QStringLiteral("odometerField"));
    m_odometer->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (record) {
        m_odometer->setText(toQString(odometerFieldText(*record)));
    }
    form()->addWidget(odometer);

    m_confirmedZero = new QCheckBox(QStringLiteral("この月は走行0kmと確認済み"));
    m_confirmedZero->setObjectName(QStringLiteral("confirmedZeroCheck"));
    // Ticked only for a correction whose row was already confirmed zero.
    m_confirmedZero->setChecked(record && record->confirmedZero);
    form()->addWidget(m_confirmedZero);

    // The save closure below dereferences parseOdometer's result, so it needs text that this check
    // accepts.
    setCheck([this] { return checkOdometerText(toStdString(m_odometer->text())); });
    // A correction keeps the reading's own vehicle, whatever the list holds.
    const std::optional<std::int64_t> fixedVehicle = record ? std::optional(record->vehicleId) : std::nullopt;
    // controller is captured by reference, so it has to outlive the dialog.
    setSave([this, &controller, fixedVehicle] {
        // For a new reading the id is read from the combo's item data at save time; with no
        // selection that data is empty and toLongLong gives 0.
        const std::int64_t vehicleId = fixedVehicle.value_or(m_vehicle->currentData().toLongLong());
        controller.saveMeterRecord(MeterRecord{vehicleId, m_date->date(),
                                               *parseOdometer(toStdString(m_odometer->text())),
                                               m_confirmedZero->isChecked()});
    });
}

// The warning icon sits at the top beside a body label that takes the remaining width, and the
// text doubles as the accessible name; the frame is returned without a parent and the caller adds
// it to the form.
QWidget* MeterDialog::createNotice(const QString& text) {
    auto* notice = new QFrame;
    notice->setObjectName(QStringLiteral("usageNotice"));
    auto* icon = new QLabel(notice);
    icon->setPixmap(materialPixmap(QStringLiteral("warning_amber"), 22, theme::noticeIcon));
    icon->setAlignment(Qt::AlignTop);
    auto* label = createLabel(text, TextRole::body, notice);
    label->setObjectName(QStringLiteral("usageNoticeText"));
    notice->setAccessibleName(text);
    auto* layout = new QHBoxLayout(notice);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(10);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    return notice;
}

} // namespace rolvane
