#pragma once

#include "domain/date.h"
#include "domain/records.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rolvane {

// The tire dialog's inputs as the user sees them: texts as typed and the choices made.
struct TireForm {
    std::string number;
    std::string brand;
    std::string size;
    TireKind kind = TireKind::summer;
    std::string replacementDistance;
    std::string initialTreadDepth;
    std::string replacementTreadDepth;
    std::string nextUnitPrice;
    // On: the distance run before management is unknown and the initial distance text is ignored.
    bool noPriorDistance = false;
    std::string initialDistance;
    Date managementStartDate;
    std::string notes;
    TireStatus status = TireStatus::stored;

    bool operator==(const TireForm&) const = default;
};

inline constexpr std::int64_t kDefaultReplacementDistance = 80000;

// The form opened for `tire`, or for a new tire (managed from `today`) without one.
TireForm tireFormFor(const std::optional<Tire>& tire, const Date& today);

// The brand drop-down's choices after "未選択": the distinct brand options plus the tire's own
// brand when it is not among them, in code-point order.
std::vector<std::string> brandChoices(const std::vector<std::string>& brandOptions,
                                      const std::string& tireBrand);

// The first failed check's message, or nothing when the form can be saved.
std::optional<std::string> checkTireForm(const TireForm& form);
enum class TireFormField {
    number,
    replacementDistance,
    initialDistance,
    initialTreadDepth,
    replacementTreadDepth
};
// The first field that fails those checks.
std::optional<TireFormField> invalidTireField(const TireForm& form);

// The record to save from a form that passed its check. Purchase date and amount are taken over
// from the edited tire (none for a new one); texts go as typed, the store trims them.
Tire tireFromForm(const TireForm& form, const std::optional<Tire>& edited);

// What the user reads when the store refuses a tire: a fixed first line, then the failure's text.
std::string tireSaveFailureMessage(std::string_view failureText);

// A depth as a tread input shows it: at least one decimal ("8.0", "7.25").
std::string treadInputText(double depth);

// The reasons a replacement can be recorded with, in the order offered; the first is the default.
inline constexpr std::array<std::string_view, 6> kReplacementReasons{"摩耗", "偏摩耗",   "損傷",
                                                                     "経年", "季節交換", "その他"};

// The replacement dialog's distance input: the tire's distance in plain digits, empty when unknown.
std::string distanceInputText(std::optional<std::int64_t> distance);
// An empty text records no distance; anything else must be a whole number, not negative.
std::optional<std::string> checkReplacementDistance(std::string_view text);
// The actual distance of a text that passed its check.
std::optional<std::int64_t> replacementDistanceFromText(std::string_view text);

// The inspection's depth: a real number, 0 or more, read as typed.
std::optional<std::string> checkTreadDepth(std::string_view text);
// The depth of a text that passed its check.
double treadDepthFromText(std::string_view text);

} // namespace rolvane
