#pragma once

#include "domain/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rolvane {

// The register's search: a tire passes when its number contains the text ignoring case, or its
// brand contains it exactly as typed. An empty text lets every tire pass. Size and notes are not
// searched.
bool tireMatchesSearch(const Tire& tire, std::string_view query);
// The passing tires in their given order.
std::vector<Tire> filterTires(const std::vector<Tire>& tires, std::string_view query);

// Each tire's open installation and newest tread inspection, found once per refresh rather than by
// a scan per card. Rows are taken in the order given and the first row of a tire wins, so the
// controller's inspections (newest first) give the newest one.
class TireLookup {
public:
    TireLookup() = default;
    TireLookup(const std::vector<InstallationRow>& activeInstallations,
               const std::vector<InspectionRow>& treadInspections);

    // Null when the tire is not mounted (or has no id).
    const InstallationRow* openInstallation(const Tire& tire) const;
    // Null when the tire has never been inspected.
    const InspectionRow* newestInspection(const Tire& tire) const;

private:
    std::unordered_map<std::int64_t, InstallationRow> m_installations;
    std::unordered_map<std::int64_t, InspectionRow> m_inspections;
};

// The texts of one tire's card in the register.
struct TireCard {
    // The first two characters of the number (all of it when shorter).
    std::string badge;
    std::string number;
    // "ブリヂストン  11R22.5", or "銘柄未入力  11R22.5" without a brand.
    std::string brandAndSize;
    // "3号車・前左" while mounted, else "保管中" or "廃棄済み".
    std::string location;
    // "残り溝 6.0mm（2024-06-30）" from the newest inspection, or "残り溝未測定".
    std::string tread;

    bool operator==(const TireCard&) const = default;
};

TireCard tireCard(const Tire& tire, const TireLookup& lookup);

// The mark of an old tire on its card: "購入から6年", or "管理開始から6年" for a tire without a
// purchase date; nothing for a tire younger than `limitYears` or disposed.
std::optional<std::string> tireAgeText(const Tire& tire, const Date& today, int limitYears);

} // namespace rolvane
