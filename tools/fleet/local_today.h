#pragma once

#include "domain/date.h"

namespace rolvane::fleet {

// Today's date on the local clock, as the program reads it.
Date localToday();

} // namespace rolvane::fleet
