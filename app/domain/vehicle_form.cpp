#include "domain/vehicle_form.h"

#include "data/sql_helpers.h"

#include <algorithm>

namespace rolvane {

namespace {

constexpr std::string_view kUnitSuffix = "号車";

bool isAsciiDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string unitFieldText(const std::string& unitName) {
    const std::string_view name = unitName;
    return std::string(name.ends_with(kUnitSuffix) ? name.substr(0, name.size() - kUnitSuffix.size()) : name);
}

std::optional<std::string> checkVehicleForm(const VehicleForm& form) {
    // The store trims the same way, so a number of spaces only is caught here, before it is sent.
    if (!isAsciiDigits(sql::trim(form.unitText)) || sql::trim(form.registrationText).empty()) {
        return kVehicleFormMessage;
    }
    return std::nullopt;
}

Vehicle vehicleFromForm(std::optional<std::int64_t> id, const VehicleForm& form) {
    return Vehicle{id, sql::trim(form.unitText) + std::string(kUnitSuffix), form.registrationText,
                   form.notesText, form.active};
}

} // namespace rolvane
