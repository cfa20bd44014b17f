/*
 * Lists the active vehicles and every tire position in two combo boxes, and maps the chosen
 * indices back to the stored vehicle and to kAllTirePositions.
 */
#include "ui/movement_page/destination_chooser.h"

#include "presentation/movement_texts.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"

#include <QComboBox>
#include <QVBoxLayout>

namespace rolvane {

DestinationChooser::DestinationChooser(const Tire& tire, std::vector<Vehicle> activeVehicles, QWidget* parent)
    : FormDialog(toQString(chooserTitle(tire.number)), QStringLiteral("次へ"), parent),
      m_vehicles(std::move(activeVehicles)), m_vehicle(new ComboField(QStringLiteral("車両"))),
      m_position(new ComboField(QStringLiteral("位置"))) {
    setObjectName(QStringLiteral("destinationChooser"));
    m_vehicle->combo()->setObjectName(QStringLiteral("vehicleField"));
    m_position->combo()->setObjectName(QStringLiteral("positionField"));
    // Combo index i stands for m_vehicles[i], which is why chosenVehicle() can index the vector
    // directly.
    for (const Vehicle& vehicle : m_vehicles) {
        m_vehicle->combo()->addItem(toQString(vehicle.unitName));
    }
    for (const TirePosition position : kAllTirePositions) {
        m_position->combo()->addItem(toQString(std::string(label(position))));
    }
    m_vehicle->combo()->setCurrentIndex(0);
    m_position->combo()->setCurrentIndex(0);
    form()->addWidget(m_vehicle);
    form()->addWidget(m_position);
}

const Vehicle& DestinationChooser::chosenVehicle() const {
    // currentIndex() is -1 for an empty combo; it is clamped to 0, so an empty vehicle list makes
    // at() throw rather than index with -1.
    return m_vehicles.at(std::size_t(std::max(0, m_vehicle->combo()->currentIndex())));
}

TirePosition DestinationChooser::chosenPosition() const {
    return kAllTirePositions.at(std::size_t(std::max(0, m_position->combo()->currentIndex())));
}

} // namespace rolvane
