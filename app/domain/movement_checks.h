#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rolvane {

// The checks of the movement dialogs' odometer fields: the message of a failed check, or nothing.
// Fields are read with parseWholeNumber (domain/number_parsing.h).

// Choosing a destination needs a vehicle in use.
std::optional<std::string> destinationCheck(std::size_t activeVehicleCount);
// The install dialog wants a number of 0 or more.
std::optional<std::string> installOdometerCheck(std::string_view text);
// The move dialog wants a number in each field it shows (the target only off a rotation); the
// store judges negative values.
std::optional<std::string> moveOdometerCheck(std::string_view source, std::optional<std::string_view> target);
enum class MoveOdometerField { source, target };
// The first field that fails that check.
std::optional<MoveOdometerField> invalidMoveOdometerField(std::string_view source,
                                                          std::optional<std::string_view> target);
// The removal dialog wants a number; the store judges negative values.
std::optional<std::string> removalOdometerCheck(std::string_view text);

// The readings a checked move sends: a rotation's one field stands for both.
struct MoveReadings {
    std::int64_t sourceEnd = 0;
    std::int64_t targetStart = 0;
};
MoveReadings moveReadings(std::string_view source, std::optional<std::string_view> target);

} // namespace rolvane
