/*
 * Checks the destination and the typed odometer readings for installing, moving and removing a
 * tire. Each check parses text with parseWholeNumber and returns a Japanese message on failure, or
 * nothing when the input is acceptable. moveReadings then converts texts that have already passed
 * moveOdometerCheck.
 */
#include "domain/movement_checks.h"

#include "domain/number_parsing.h"

namespace rolvane {

namespace {

const char* const kInvalidOdometer = "正しいメーター値を入力してください。";

} // namespace

std::optional<std::string> destinationCheck(std::size_t activeVehicleCount) {
    if (activeVehicleCount == 0) {
        return "使用中の車両を登録してください。";
    }
    return std::nullopt;
}

std::optional<std::string> installOdometerCheck(std::string_view text) {
    const auto value = parseWholeNumber(text);
    // Only the install check refuses a negative reading; the move and removal checks accept any
    // whole number.
    if (!value || *value < 0) {
        return kInvalidOdometer;
    }
    return std::nullopt;
}

std::optional<std::string> moveOdometerCheck(std::string_view source,
                                             std::optional<std::string_view> target) {
    // One message covers both fields; invalidMoveOdometerField tells the caller which field to
    // mark, checking the source first.
    if (invalidMoveOdometerField(source, target)) {
        return "移動元と移動先のメーター値を入力してください。";
    }
    return std::nullopt;
}

std::optional<MoveOdometerField> invalidMoveOdometerField(std::string_view source,
                                                          std::optional<std::string_view> target) {
    if (!parseWholeNumber(source)) {
        return MoveOdometerField::source;
    }
    // An absent target is acceptable; only a target that was given must parse.
    if (target && !parseWholeNumber(*target)) {
        return MoveOdometerField::target;
    }
    return std::nullopt;
}

std::optional<std::string> removalOdometerCheck(std::string_view text) {
    if (!parseWholeNumber(text)) {
        return kInvalidOdometer;
    }
    return std::nullopt;
}

MoveReadings moveReadings(std::string_view source, std::optional<std::string_view> target) {
    // value() throws std::bad_optional_access on unparsable text, so this must only be called
    // after moveOdometerCheck returns nothing.
    const std::int64_t sourceEnd = parseWholeNumber(source).value();
    // With no target text, the target reading equals the source reading: "12000" alone gives
    // {12000, 12000}.
    return {sourceEnd, target ? parseWholeNumber(*target).value() : sourceEnd};
}

} // namespace rolvane
