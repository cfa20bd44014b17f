#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rolvane {

// A whole number typed by the user (odometer values, distances, prices): every "," is removed, then
// the rest must be decimal digits with an optional leading "-", white space (also the ideographic
// space) allowed before and after. Anything else, or a value outside int64, is no number.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

} // namespace rolvane
