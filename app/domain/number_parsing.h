#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rolvane {

// A whole number typed by the user (odometer values, distances, prices): every "," is removed, then
// the rest must be decimal digits with an optional leading "-", white space (also the ideographic
// space) allowed before and after. Anything else, or a value outside int64, is no number.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

// A real number typed by the user (tread depths), read as typed: nothing is removed, so "7,5" is no
// number. Decimal digits with an optional sign, point and exponent ("7.2", "-0.5", ".5", "1e1"),
// white space allowed around them. Infinity, NaN and values beyond double are no number.
std::optional<double> parseRealNumber(std::string_view text);

// A real number typed into a sheet cell (the inspection round's depths): full-width forms read as
// their ASCII ones (halfWidth), and a single comma without a point is a decimal comma ("7,5" is
// 7.5); then as parseRealNumber.
std::optional<double> parseTypedDecimal(std::string_view text);

} // namespace rolvane
