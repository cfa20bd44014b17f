/*
 * Builds the tire card texts and the register's search. TireLookup indexes the open installations
 * and the tread inspections by tire id, keeping the first row per tire. tireCard reads both to
 * show where the tire is and its last tread depth.
 */
#include "presentation/tire_register.h"

#include "domain/text_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace rolvane {

namespace {

std::string locationText(const Tire& tire, const InstallationRow* installation) {
    if (installation) {
        return installation->unitName + "・" + std::string(label(tirePositionByName(installation->position)));
    }
    return tire.status == TireStatus::disposed ? "廃棄済み" : "保管中";
}

// One decimal, nearest; an exact tie (7.25) goes away from zero. printf alone would round the tie
// to even (7.2).
std::string oneDecimal(double value) {
    char text[64];
    // A one-decimal tie is a value whose quarter is an odd whole number: 7.25 gives 29, odd, so it
    // is a tie, while 7.5 gives 30, which is not. The 1e15 bound keeps floor exact and llround in
    // range.
    const double quarters = std::abs(value) * 4;
    const bool tie = std::isfinite(value) && quarters < 1e15 && quarters == std::floor(quarters) &&
                     std::fmod(quarters, 2) == 1;
    if (tie) {
        // 7.25 gives 72.5 tenths, which rounds away from zero to 73 and is written "7.3"; -7.25
        // gives "-7.3".
        const long long tenths = std::llround(std::abs(value) * 10);
        std::snprintf(text, sizeof text, "%s%lld.%lld", value < 0 ? "-" : "", tenths / 10, tenths % 10);
    } else {
        std::snprintf(text, sizeof text, "%.1f", value);
    }
    return text;
}

std::string treadText(const InspectionRow* inspection) {
    if (!inspection) {
        return "残り溝未測定";
    }
    return "残り溝 " + oneDecimal(inspection->treadDepth) + "mm（" + inspection->inspectionDate + "）";
}

template <typename Row> const Row* find(const std::unordered_map<std::int64_t, Row>& rows, const Tire& tire) {
    if (!tire.id) {
        return nullptr;
    }
    const auto found = rows.find(*tire.id);
    return found == rows.end() ? nullptr : &found->second;
}

} // namespace

bool tireMatchesSearch(const Tire& tire, std::string_view query) {
    // The number matches without regard to Latin case, while the brand must match as typed. An
    // empty query matches every tire.
    return latinLowerCase(tire.number).find(latinLowerCase(query)) != std::string::npos ||
           tire.brand.find(query) != std::string::npos;
}

std::vector<Tire> filterTires(const std::vector<Tire>& tires, std::string_view query) {
    std::vector<Tire> passing;
    std::copy_if(tires.begin(), tires.end(), std::back_inserter(passing),
                 [&](const Tire& tire) { return tireMatchesSearch(tire, query); });
    return passing;
}

TireLookup::TireLookup(const std::vector<InstallationRow>& activeInstallations,
                       const std::vector<InspectionRow>& treadInspections) {
    for (const InstallationRow& row : activeInstallations) {
        // The first row for a tire wins, so the order of the inspections given decides which one
        // newestInspection returns.
        m_installations.try_emplace(row.tireId, row);
    }
    for (const InspectionRow& row : treadInspections) {
        m_inspections.try_emplace(row.tireId, row);
    }
}

const InstallationRow* TireLookup::openInstallation(const Tire& tire) const {
    return find(m_installations, tire);
}

const InspectionRow* TireLookup::newestInspection(const Tire& tire) const {
    return find(m_inspections, tire);
}

TireCard tireCard(const Tire& tire, const TireLookup& lookup) {
    return {
        .badge = std::string(firstCharacters(tire.number, 2)),
        .number = tire.number,
        .brandAndSize = (tire.brand.empty() ? std::string("銘柄未入力") : tire.brand) + "  " + tire.size,
        .location = locationText(tire, lookup.openInstallation(tire)),
        .tread = treadText(lookup.newestInspection(tire)),
    };
}

} // namespace rolvane
