/*
 * Builds the removal form from the dragged tire's installation. The vehicle's name comes from the
 * board when the vehicle is still there. The date can't be earlier than the installation's start,
 * and the odometer starts at the vehicle's latest meter. FormDialog gets a check on the odometer
 * text and a save that parses it and passes date, installation id, odometer and reason to the
 * controller.
 */
#include "ui/tire_history/removal_dialog.h"

#include "app_controller.h"
#include "domain/movement_checks.h"
#include "domain/number_parsing.h"
#include "presentation/movement_texts.h"
#include "ui/common/date_picker.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/tire_history/movement_fields.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace rolvane {

RemovalDialog::RemovalDialog(AppController& controller, const MovementBoard& board, const TireDragData& data,
                             QWidget* parent)
    : FormDialog(toQString(removalTitle(data.tire.number)), QStringLiteral("保管庫へ移動"), parent),
      m_date(new DateRow(QStringLiteral("取り外し日"), today())),
      m_reason(new ComboField(QStringLiteral("理由"))) {
    setObjectName(QStringLiteral("removalDialog"));
    // The drag data must hold an installation, since dereferencing an empty optional is undefined.
    const InstallationRow installation = *data.installation;
    const Vehicle* vehicle = board.vehicle(installation.vehicleId);
    // Falls back to the unit name stored with the installation when the board no longer holds the
    // vehicle.
    const std::string unitName = vehicle ? vehicle->unitName : installation.unitName;
    m_date->setRange(Date::parse(installation.startDate), kLastSelectableDate);
    m_odometer =
        createOdometerField(QStringLiteral("removalOdometer"), toQString(removalOdometerLabel(unitName)),
                            board.latestMeter(installation.vehicleId));
    m_reason->combo()->setObjectName(QStringLiteral("reasonField"));
    for (const std::string_view reason : kRemovalReasons) {
        m_reason->combo()->addItem(QString::fromUtf8(reason.data(), qsizetype(reason.size())));
    }
    form()->addWidget(m_date);
    form()->addWidget(m_odometer);
    form()->addWidget(m_reason);

    setCheck([this] { return removalOdometerCheck(toStdString(m_odometer->text())); });
    // Captures only the installation id, by value, because the local copy is gone once the
    // constructor returns. The controller is held by reference and must outlive the dialog.
    setSave([this, &controller, installationId = installation.id] {
        // value() throws on an unparsable text, so save must only run after the check above has
        // accepted it.
        const std::int64_t odometer = parseWholeNumber(toStdString(m_odometer->text())).value();
        controller.remove(m_date->date(), installationId, odometer,
                          toStdString(m_reason->combo()->currentText()));
    });
}

} // namespace rolvane
