#include "data/list_order.h"

#include <algorithm>
#include <string_view>
#include <tuple>

namespace rolvane {

namespace {

// SQLite's NOCASE: ASCII letters folded, every other byte as it is, a prefix before the longer text.
bool nocaseLess(std::string_view left, std::string_view right) {
    const auto folded = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte;
    };
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [&](char a, char b) { return folded(a) < folded(b); });
}

} // namespace

bool storeOrderBefore(const Tire& left, const Tire& right) {
    return nocaseLess(left.number, right.number);
}

bool storeOrderBefore(const MeterRow& left, const MeterRow& right) {
    if (left.recordDate != right.recordDate) {
        return left.recordDate > right.recordDate;
    }
    return std::tie(left.unitName, left.vehicleId) < std::tie(right.unitName, right.vehicleId);
}

bool storeOrderBefore(const InstallationRow& left, const InstallationRow& right) {
    return std::tie(right.startDate, right.startOdometer, right.vehicleId, right.id) <
           std::tie(left.startDate, left.startOdometer, left.vehicleId, left.id);
}

bool storeOrderBefore(const InspectionRow& left, const InspectionRow& right) {
    if (left.inspectionDate != right.inspectionDate) {
        return left.inspectionDate > right.inspectionDate;
    }
    return nocaseLess(left.tireNumber, right.tireNumber);
}

bool storeOrderBefore(const ReplacementRow& left, const ReplacementRow& right) {
    if (left.replacementDate != right.replacementDate) {
        return left.replacementDate > right.replacementDate;
    }
    // One tire's number is the same text in each of its rows; two tires' numbers differ even
    // without case.
    if (left.tireNumber != right.tireNumber) {
        return nocaseLess(left.tireNumber, right.tireNumber);
    }
    return left.id < right.id;
}

} // namespace rolvane
