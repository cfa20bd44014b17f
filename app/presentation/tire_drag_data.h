#pragma once

#include "domain/records.h"

#include <optional>

namespace rolvane {

// What a dragged tire chip carries: the tire, and its open installation when it comes from a slot.
struct TireDragData {
    Tire tire;
    std::optional<InstallationRow> installation;
    bool operator==(const TireDragData&) const = default;
};

} // namespace rolvane
