#include "presentation/vehicle_form.h"

#include "domain/text_rules.h"

namespace rolvane {

namespace {

constexpr std::string_view kUnitSuffix = "号車";

} // namespace

std::string unitFieldText(const std::string& unitName) {
    const std::string_view name = unitName;
    return std::string(name.ends_with(kUnitSuffix) ? name.substr(0, name.size() - kUnitSuffix.size()) : name);
}

std::optional<std::string> checkVehicleForm(const VehicleForm& form) {
    if (invalidVehicleField(form)) {
        return kVehicleFormMessage;
    }
    return std::nullopt;
}

std::optional<VehicleFormField> invalidVehicleField(const VehicleForm& form) {
    // The store trims the same way, so a number of spaces only is caught here, before it is sent.
    if (!isAsciiDigits(trim(form.unitText))) {
        return VehicleFormField::unit;
    }
    if (trim(form.registrationText).empty()) {
        return VehicleFormField::registration;
    }
    return std::nullopt;
}

Vehicle vehicleFromForm(std::optional<std::int64_t> id, const VehicleForm& form) {
    return Vehicle{id, trim(form.unitText) + std::string(kUnitSuffix), form.registrationText, form.notesText,
                   form.active};
}

} // namespace rolvane
