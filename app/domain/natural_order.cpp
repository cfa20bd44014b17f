#include "domain/natural_order.h"

#include "domain/text_rules.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

namespace rolvane {

namespace {

struct Digit {
    char value;
    std::size_t bytes;
};

// The digit at `at`, ASCII or full-width, as its ASCII character.
std::optional<Digit> digitAt(std::string_view text, std::size_t at) {
    const Utf8Character c = characterAt(text, at);
    const auto value = digitValue(c.codePoint);
    if (!c.wellFormed || !value) {
        return std::nullopt;
    }
    return Digit{char('0' + *value), c.bytes};
}

// The run of digits starting at `at` as its value's digits without leading zeros; `at` moves past it.
std::string readNumber(std::string_view text, std::size_t& at) {
    std::string digits;
    while (at < text.size()) {
        const auto digit = digitAt(text, at);
        if (!digit) {
            break;
        }
        if (!digits.empty() || digit->value != '0') {
            digits.push_back(digit->value);
        }
        at += digit->bytes;
    }
    return digits;
}

// Negative, zero or positive as `left` comes before, with or after `right`, numbers by value.
int compareNaturally(std::string_view left, std::string_view right) {
    std::size_t l = 0;
    std::size_t r = 0;
    while (l < left.size() && r < right.size()) {
        if (digitAt(left, l) && digitAt(right, r)) {
            const std::string a = readNumber(left, l);
            const std::string b = readNumber(right, r);
            if (a.size() != b.size()) {
                return a.size() < b.size() ? -1 : 1;
            }
            if (const int byDigits = a.compare(b); byDigits != 0) {
                return byDigits;
            }
            continue;
        }
        const auto a = static_cast<unsigned char>(left[l]);
        const auto b = static_cast<unsigned char>(right[r]);
        if (a != b) {
            return a < b ? -1 : 1;
        }
        ++l;
        ++r;
    }
    return (l < left.size()) - (r < right.size());
}

} // namespace

bool naturalLess(std::string_view left, std::string_view right) {
    const int natural = compareNaturally(left, right);
    return natural != 0 ? natural < 0 : left < right;
}

void putInVehicleOrder(std::vector<Vehicle>& vehicles) {
    std::stable_sort(vehicles.begin(), vehicles.end(), [](const Vehicle& a, const Vehicle& b) {
        if (a.active != b.active) {
            return a.active;
        }
        return naturalLess(a.unitName, b.unitName);
    });
}

bool shownBefore(const MeterRow& left, const MeterRow& right) {
    if (left.recordDate != right.recordDate) {
        return left.recordDate > right.recordDate;
    }
    if (left.unitName != right.unitName) {
        return naturalLess(left.unitName, right.unitName);
    }
    return left.vehicleId < right.vehicleId;
}

bool shownBefore(const InstallationRow& left, const InstallationRow& right) {
    if (left.unitName != right.unitName) {
        return naturalLess(left.unitName, right.unitName);
    }
    return std::tie(left.vehicleId, left.position) < std::tie(right.vehicleId, right.position);
}

void putInVehicleOrder(std::vector<MeterRow>& newestFirst) {
    std::sort(newestFirst.begin(), newestFirst.end(),
              [](const MeterRow& a, const MeterRow& b) { return shownBefore(a, b); });
}

void putInVehicleOrder(std::vector<InstallationRow>& byVehicleAndPosition) {
    std::sort(byVehicleAndPosition.begin(), byVehicleAndPosition.end(),
              [](const InstallationRow& a, const InstallationRow& b) { return shownBefore(a, b); });
}

} // namespace rolvane
