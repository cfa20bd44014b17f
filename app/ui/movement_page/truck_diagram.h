#pragma once

// A vehicle as a top view of its truck in a 340 px frame: the picture fills the area 6 px inside the
// frame, the name plate sits at its top left, the six wheel slots on the axles and the spare and
// other slots along the bottom edge (positions from presentation/diagram_geometry.h).

#include "domain/records.h"
#include "ui/movement_page/movement_actions.h"

#include <QList>
#include <QWidget>

namespace rolvane {

class PositionTarget;

class TruckDiagram : public QWidget {
    Q_OBJECT
public:
    TruckDiagram(MovementActions& actions, const VehicleCardContent& content, QWidget* parent = nullptr);

    PositionTarget* slotAt(TirePosition position) const;
    // Shows `content`, of the same vehicle, keeping the chips of the tires that stay.
    void setContent(const VehicleCardContent& content);
    // The layered area inside the frame.
    QRect area() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* m_namePlate;
    QList<PositionTarget*> m_slots;
};

} // namespace rolvane
