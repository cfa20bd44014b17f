#include "domain/tread_rules.h"

#include <charconv>
#include <cmath>

namespace rolvane {

namespace {

// Depths with one decimal, whatever the process's locale.
std::string oneDecimal(double depth) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, depth, std::chars_format::fixed, 1).ptr;
    return std::string(buffer, end);
}

// Depths are typed with a decimal or two; this keeps "exactly the allowance over" from refusing by rounding.
constexpr double kDepthTolerance = 1e-9;

} // namespace

std::optional<std::string> treadMeasurementRefusal(const Tire& tire, const Date& date, double depth) {
    if (!std::isfinite(depth) || depth < 0) {
        return kTreadDepthMessage;
    }
    if (date < tire.managementStartDate) {
        return kInspectionBeforeManagementMessage;
    }
    if (tire.initialTreadDepth &&
        depth > *tire.initialTreadDepth + kInitialDepthAllowance + kDepthTolerance) {
        return "管理開始時の溝（" + oneDecimal(*tire.initialTreadDepth) + "mm）より" +
               oneDecimal(kInitialDepthAllowance) + "mmを超えて深い値は登録できません。";
    }
    return std::nullopt;
}

} // namespace rolvane
