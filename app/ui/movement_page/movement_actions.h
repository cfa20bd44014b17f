#pragma once

// The movement screen's wiring: a tire's actions (ui/tire_history) on the board of the latest
// refresh, with what only this screen has: what a drag carries, the tire chips and the stored
// tires offered for an empty slot. The drop targets, the storage strip, the truck diagram and the
// vehicle card call it directly.

#include "ui/tire_history/tire_actions.h"

class QMimeData;

namespace rolvane {

class TireChip;

class MovementActions : public TireActions {
public:
    using TireActions::TireActions;

    // The tire chip's data a drag carries, as the board knows it now; nothing for other data.
    std::optional<TireDragData> dragDataOf(const QMimeData* mime) const;
    // A chip with the tire's details that opens its history when clicked.
    TireChip* createChip(const ChipContent& content, QWidget* parent);
    // The stored tires offered for an empty position; the chosen one goes on as if dropped there.
    void chooseStoredTire(const Vehicle& target, TirePosition position);
};

} // namespace rolvane
