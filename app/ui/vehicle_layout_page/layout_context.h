#pragma once

// What the parts of the movement screen share: the board of the current refresh and what a drop
// or a click on a chip leads to (the page's dialogs).

#include "domain/movement_board.h"

#include <functional>
#include <memory>
#include <optional>

class QMimeData;
class QWidget;

namespace rolvane {

class TireChip;

struct LayoutContext {
    std::shared_ptr<const MovementBoard> board;
    std::function<void(const TireDragData&, const Vehicle&, TirePosition)> dropOnPosition;
    std::function<void(const TireDragData&)> dropOnStorage;
    std::function<void(const Tire&)> openHistory;

    // The tire chip's data a drag carries, as the board knows it now; nothing for other data.
    std::optional<TireDragData> dragDataOf(const QMimeData* mime) const;
    // A chip with the tire's details that opens its history when clicked.
    TireChip* createChip(const ChipContent& content, QWidget* parent) const;
};

} // namespace rolvane
