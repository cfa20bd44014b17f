/*
 * Form for mounting a stored tire: a summary of the destination, a date row limited to the tire's
 * management start through kLastSelectableDate, and an odometer field built from latestReading.
 * setCheck validates the odometer text and setSave stores the installation through the controller.
 */
#include "ui/tire_history/install_dialog.h"

#include "app_controller.h"
#include "domain/movement_checks.h"
#include "domain/number_parsing.h"
#include "presentation/movement_texts.h"
#include "ui/common/date_picker.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/tire_history/movement_fields.h"

#include <QVBoxLayout>

namespace rolvane {

InstallDialog::InstallDialog(AppController& controller, const Tire& tire, const Vehicle& vehicle,
                             TirePosition position, std::optional<std::int64_t> latestReading,
                             QWidget* parent)
    : FormDialog(toQString(installTitle(tire.number, vehicle.unitName)), QStringLiteral("取り付ける"),
                 parent),
      m_date(new DateRow(QStringLiteral("取付日"), today())),
      m_odometer(createOdometerField(QStringLiteral("installOdometer"),
                                     QStringLiteral("取付時メーター（km）"), latestReading)) {
    setObjectName(QStringLiteral("installDialog"));
    m_date->setRange(tire.managementStartDate, kLastSelectableDate);
    form()->addWidget(new MoveSummary(toQString(placeText(vehicle.unitName, position))));
    form()->addWidget(m_date);
    form()->addWidget(m_odometer);

    setCheck([this] { return installOdometerCheck(toStdString(m_odometer->text())); });
    // The ids and position are captured by value, so the lambda keeps no reference to tire or
    // vehicle; a missing id becomes 0.
    setSave([this, &controller, tireId = tire.id.value_or(0), vehicleId = vehicle.id.value_or(0), position] {
        // value() throws on an empty result, so saving relies on the odometer text having already
        // passed installOdometerCheck.
        const std::int64_t odometer = parseWholeNumber(toStdString(m_odometer->text())).value();
        controller.install(m_date->date(), odometer, position, tireId, vehicleId);
    });
}

} // namespace rolvane
