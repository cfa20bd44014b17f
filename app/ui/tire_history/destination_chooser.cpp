/*
 * Lets the user pick a vehicle in use and one of its positions. The vehicle combo holds the
 * board's active vehicles in order; the position combo holds one item per entry of
 * kAllTirePositions, whose text and enabled state showPositions rewrites each time the vehicle
 * changes. chosenVehicle and chosenPosition map the current indices back into those same lists, so
 * both combos must keep that order.
 */
#include "ui/tire_history/destination_chooser.h"

#include "presentation/movement_texts.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"

#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace rolvane {

DestinationChooser::DestinationChooser(const Tire& tire, std::shared_ptr<const MovementBoard> board,
                                       QWidget* parent)
    : FormDialog(toQString(chooserTitle(tire.number)), QStringLiteral("次へ"), parent),
      m_board(std::move(board)), m_vehicle(new ComboField(QStringLiteral("車両"))),
      m_position(new ComboField(QStringLiteral("位置"))) {
    setObjectName(QStringLiteral("destinationChooser"));
    m_vehicle->combo()->setObjectName(QStringLiteral("vehicleField"));
    m_position->combo()->setObjectName(QStringLiteral("positionField"));
    for (const Vehicle* vehicle : m_board->activeVehicles()) {
        m_vehicle->combo()->addItem(toQString(vehicle->unitName));
    }
    // Empty placeholders: showPositions fills in their text, so item i always stands for
    // kAllTirePositions[i].
    for (std::size_t i = 0; i < kAllTirePositions.size(); ++i) {
        m_position->combo()->addItem(QString());
    }
    // The first fill is done directly before the signal is connected.
    m_vehicle->combo()->setCurrentIndex(0);
    m_position->combo()->setCurrentIndex(0);
    showPositions();
    connect(m_vehicle->combo(), &QComboBox::currentIndexChanged, this, &DestinationChooser::showPositions);
    form()->addWidget(m_vehicle);
    form()->addWidget(m_position);
}

const Vehicle& DestinationChooser::chosenVehicle() const {
    // std::max turns the -1 of a combo with no current item into 0.
    return *m_board->activeVehicles().at(std::size_t(std::max(0, m_vehicle->combo()->currentIndex())));
}

TirePosition DestinationChooser::chosenPosition() const {
    return kAllTirePositions.at(std::size_t(std::max(0, m_position->combo()->currentIndex())));
}

void DestinationChooser::showPositions() {
    // A vehicle without an id is looked up under -1.
    const std::int64_t vehicleId = chosenVehicle().id.value_or(-1);
    // The cast relies on QComboBox's default QStandardItemModel, since no other model is set here.
    auto* items = static_cast<QStandardItemModel*>(m_position->combo()->model());
    int firstFree = -1;
    for (std::size_t i = 0; i < kAllTirePositions.size(); ++i) {
        const InstallationRow* occupant = m_board->installation(vehicleId, kAllTirePositions[i]);
        QStandardItem* item = items->item(int(i));
        item->setText(toQString(destinationPositionText(
            kAllTirePositions[i], occupant ? std::optional(occupant->tireNumber) : std::nullopt)));
        // A taken position stays listed with its occupant's number but is disabled, so it cannot
        // be picked.
        item->setEnabled(!occupant);
        if (!occupant && firstFree < 0) {
            firstFree = int(i);
        }
    }
    QComboBox* positions = m_position->combo();
    // Example: positions 0 and 1 taken, 2 free, current 0: the current item moves to 2. With none
    // free the index stays where it is and the confirm button is disabled below.
    if (!items->item(positions->currentIndex())->isEnabled() && firstFree >= 0) {
        positions->setCurrentIndex(firstFree);
    }
    // A vehicle without a free position offers nothing to go on with.
    confirmButton()->setEnabled(firstFree >= 0);
}

} // namespace rolvane
