#pragma once

// The replacement forecast on the tires screen: the card's fourth line, the filter chips and the
// order of the list.

#include "domain/date.h"
#include "domain/records.h"
#include "domain/replacement_plan.h"
#include "domain/settings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rolvane {

// "交換予定 2027年3月（走行距離基準）", or the plan's message when it has no month.
std::string forecastLine(const ReplacementPlan& plan);

// Each tire's replacement plan, found once per refresh.
class TireForecasts {
public:
    TireForecasts() = default;
    explicit TireForecasts(const std::vector<ReplacementPlan>& plans);

    // Null for a tire that is not in use.
    const ReplacementPlan* plan(const Tire& tire) const;
    // The forecast line of a mounted tire; nothing for any other.
    std::optional<std::string> line(const Tire& tire) const;

private:
    std::unordered_map<std::int64_t, ReplacementPlan> m_plans;
};

enum class TireFilter { all, inUse, stored, disposed, dueSoon, old };
inline constexpr std::array kTireFilters{TireFilter::all,      TireFilter::inUse,   TireFilter::stored,
                                         TireFilter::disposed, TireFilter::dueSoon, TireFilter::old};
std::string_view filterLabel(TireFilter filter);
// "3か月以内に交換": due in this month or one of the next three, or overdue. "古いタイヤ": kept tires
// of the age limit or older (domain/tire_age.h).
inline constexpr int kDueSoonMonths = 3;

enum class TireOrder { byNumber, byReplacement };
inline constexpr std::array kTireOrders{TireOrder::byNumber, TireOrder::byReplacement};
std::string_view orderLabel(TireOrder order);

// What the register shows: the tires that pass the search and the filter, by number (their given
// order) or by replacement month, earliest first, the tires without a month after them.
struct TireListChoice {
    std::string query;
    TireFilter filter = TireFilter::all;
    TireOrder order = TireOrder::byNumber;
    // The age from which a kept tire counts as old (the setting).
    int ageLimitYears = definitionOf(Setting::tireAgeLimitYears).defaultValue;
};
std::vector<Tire> registerTires(const std::vector<Tire>& tires, const TireListChoice& choice,
                                const TireForecasts& forecasts, const Date& today);

} // namespace rolvane
