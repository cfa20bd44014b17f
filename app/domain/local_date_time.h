#pragma once

#include "domain/date.h"

namespace rolvane {

// A wall-clock moment in local time, to the second. The UI reads the clock once and passes it down.
struct LocalDateTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const LocalDateTime&) const = default;
};

} // namespace rolvane
