/*
 * Form for moving a mounted tire to another position. m_rotation is true when the target is the
 * installation's own vehicle; then only the source odometer field is shown, otherwise a target
 * field is added. targetText gives nullopt when there is no target field, and the check, the
 * problem field and the saved readings all take that optional. The save passes the old
 * installation's end and the new start to one controller.move call.
 */
#include "ui/tire_history/move_dialog.h"

#include "app_controller.h"
#include "domain/movement_checks.h"
#include "presentation/movement_texts.h"
#include "ui/common/date_picker.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/common/text.h"
#include "ui/tire_history/movement_fields.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace rolvane {

MoveDialog::MoveDialog(AppController& controller, const MovementBoard& board, const TireDragData& data,
                       const Vehicle& target, TirePosition position, QWidget* parent)
    : FormDialog(toQString(moveTitle(data.tire.number)), QStringLiteral("移動を保存"), parent),
      m_rotation(data.installation->vehicleId == target.id),
      m_date(new DateRow(QStringLiteral("移動日"), today())) {
    setObjectName(QStringLiteral("moveDialog"));
    // Copied, so the rest of the constructor reads from a local value.
    const InstallationRow source = *data.installation;
    const Vehicle* sourceVehicle = board.vehicle(source.vehicleId);
    // Falls back to the unit name stored on the installation row when the board does not know the
    // vehicle.
    const std::string sourceUnit = sourceVehicle ? sourceVehicle->unitName : source.unitName;
    // The earliest date is the installation's start, so a move cannot end it before it began.
    m_date->setRange(Date::parse(source.startDate), kLastSelectableDate);
    m_source =
        createOdometerField(QStringLiteral("sourceOdometer"), toQString(moveSourceOdometerLabel(sourceUnit)),
                            board.latestMeter(source.vehicleId));

    form()->addWidget(new MoveSummary(toQString(moveSummaryText(source, target.unitName, position))));
    form()->addWidget(m_date);
    form()->addWidget(m_source);
    if (!m_rotation) {
        m_target = createOdometerField(QStringLiteral("targetOdometer"),
                                       toQString(moveTargetOdometerLabel(target.unitName)),
                                       board.latestMeter(target.id.value_or(0)));
        form()->addWidget(m_target);
    }
    auto* note = createLabel(QStringLiteral("元の取付終了と移動先への取付は、まとめて保存されます。"),
                             TextRole::muted);
    note->setObjectName(QStringLiteral("moveNote"));
    form()->addWidget(note);

    setCheck([this] { return moveOdometerCheck(toStdString(m_source->text()), targetText()); });
    // Focuses the target's edit only when the check names the target field; every other case
    // points at the source.
    setProblemField([this]() -> QWidget* {
        const auto field = invalidMoveOdometerField(toStdString(m_source->text()), targetText());
        return (field == MoveOdometerField::target ? m_target : m_source)->edit();
    });
    // Ids and position are captured by value; a target without an id is passed as 0.
    setSave([this, &controller, installationId = source.id, targetId = target.id.value_or(0), position] {
        // For a rotation the readings come from the source text with a nullopt target.
        const MoveReadings readings = moveReadings(toStdString(m_source->text()), targetText());
        controller.move(m_date->date(), installationId, readings.sourceEnd, targetId, position,
                        readings.targetStart, moveReason(m_rotation));
    });
}

// nullopt stands for a rotation, which has no target field.
std::optional<std::string> MoveDialog::targetText() const {
    if (!m_target) {
        return std::nullopt;
    }
    return toStdString(m_target->text());
}

} // namespace rolvane
