#pragma once

#include "domain/records.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rolvane {

// What the vehicle dialog reads from its fields.
struct VehicleForm {
    std::string unitText;
    std::string registrationText;
    std::string notesText;
    bool active = true;
};

inline const char* const kVehicleFormMessage = "号車は数字で、車両番号は必ず入力してください。";
inline const char* const kVehicleDeleteText =
    "走行距離や取付履歴がある場合は削除できません。その場合は編集から「使用終了」にしてください。";

// The unit field shows the unit name less one trailing "号車": 12号車 -> 12, A号車 -> A.
std::string unitFieldText(const std::string& unitName);

// The message when the form cannot be saved: the unit must be digits only and the registration
// number must not be blank (both after trimming).
std::optional<std::string> checkVehicleForm(const VehicleForm& form);
enum class VehicleFormField { unit, registration };
// The first field that fails that check.
std::optional<VehicleFormField> invalidVehicleField(const VehicleForm& form);

// The vehicle the dialog saves: the trimmed unit digits followed by "号車" (01 stays 01号車).
Vehicle vehicleFromForm(std::optional<std::int64_t> id, const VehicleForm& form);

} // namespace rolvane
