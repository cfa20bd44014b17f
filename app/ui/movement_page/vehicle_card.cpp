/*
 * Builds a vehicle's card: a header of truck icon, unit name and registration number over its
 * TruckDiagram. The diagram is built from the card's own copy of the content in the initializer
 * list, so m_content has to be declared before m_diagram.
 */
#include "ui/movement_page/vehicle_card.h"

#include "ui/common/elided_label.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/movement_page/truck_diagram.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace rolvane {

VehicleCard::VehicleCard(MovementActions& actions, VehicleCardContent content, QWidget* parent)
    : Card(parent), m_content(std::move(content)), m_diagram(new TruckDiagram(actions, m_content, this)) {
    const Vehicle& vehicle = m_content.vehicle;
    setObjectName(QStringLiteral("vehicleCard"));
    setAccessibleName(toQString(vehicle.unitName));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    auto* icon = new QLabel(this);
    icon->setPixmap(materialPixmap(QStringLiteral("local_shipping"), 22, theme::primary));
    auto* unit = new ElidedLabel(toQString(vehicle.unitName), this);
    unit->setObjectName(QStringLiteral("vehicleCardUnit"));
    unit->setProperty("role", QStringLiteral("title"));
    // The unit name takes the row's spare width and can shrink below its text; the registration
    // keeps its width at the right.
    unit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* registration = new ElidedLabel(toQString(vehicle.registrationNumber), this);
    registration->setObjectName(QStringLiteral("vehicleCardRegistration"));
    registration->setProperty("role", QStringLiteral("muted"));
    registration->setAlignment(Qt::AlignRight);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(2, 0, 2, 0);
    header->setSpacing(8);
    header->addWidget(icon);
    header->addWidget(unit, 1);
    header->addWidget(registration, 0);
    body()->setSpacing(12);
    body()->addLayout(header);
    body()->addWidget(m_diagram);
}

void VehicleCard::setContent(VehicleCardContent content) {
    m_content = std::move(content);
    // Only the slots' mounted tires are refreshed; the header keeps its first texts, so content
    // must be of the same vehicle.
    m_diagram->setContent(m_content);
}

} // namespace rolvane
