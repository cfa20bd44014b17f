/*
 * Resolves dropped mime data against the current board and builds tire chips that open a tire's
 * history when clicked.
 */
#include "ui/vehicle_layout_page/layout_context.h"

#include "ui/common/formats.h"
#include "ui/vehicle_layout_page/tire_chip.h"
#include "ui/vehicle_layout_page/tire_mime.h"

namespace rolvane {

std::optional<TireDragData> LayoutContext::dragDataOf(const QMimeData* mime) const {
    const auto payload = readTireMimeData(mime);
    if (!payload) {
        return std::nullopt;
    }
    // The ids are looked up on the board of the latest refresh, not taken from what the chip
    // carried when the drag began.
    return board->dragData(payload->tireId, payload->installationId);
}

TireChip* LayoutContext::createChip(const ChipContent& content, QWidget* parent) const {
    auto* chip = new TireChip(content.data, toQString(content.details), parent);
    // The lambda holds its own copies of the callback and the tire, and using the chip as context
    // ends the connection with the chip.
    QObject::connect(chip, &TireChip::clicked, chip,
                     [open = openHistory, tire = content.data.tire] { open(tire); });
    return chip;
}

} // namespace rolvane
