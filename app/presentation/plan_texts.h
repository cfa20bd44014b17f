#pragma once

// What the replacement plan screen writes: figures, month cards, plan boxes and their tooltips, the
// rows of tires that cannot be predicted and of past replacements, and the month grid's columns.

#include "domain/date.h"
#include "domain/records.h"
#include "domain/replacement_plan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

std::string yearText(int year);               // "2025年"
std::string tireCountText(std::size_t count); // "12本"
std::string yenText(std::int64_t yen);        // "1,234,000円"

// The four figures above the month grid.
struct BudgetSummaryTexts {
    std::string yearReplacements;
    std::string yearBudget;
    std::string undated;
    std::string averageMonths;

    bool operator==(const BudgetSummaryTexts&) const = default;
};
BudgetSummaryTexts budgetSummaryTexts(const YearPlan& year, std::size_t undatedCount, int averageMonths);

// Whether the card of `month` (any day of it) is the month of `today`.
bool isCurrentMonth(const Date& month, const Date& today);

// Tire number, an ideographic space and the unit name.
std::string planTitle(const ReplacementPlan& plan);
// "走行距離基準・予想 45,000km・前左"
std::string planDetail(const ReplacementPlan& plan);
// Six lines: latest reading, distance now, monthly average, basis, tread left, months with data.
std::string planTooltip(const ReplacementPlan& plan);
// One decimal place and "mm", or "データ不足" without a projection.
std::string treadDepthText(const std::optional<double>& depth);
// The projected tread now: as treadDepthText, but a projection below 0 mm (the tire ran past its
// replacement depth long ago) says so instead of a negative depth.
std::string estimatedTreadText(const std::optional<double>& depth);

// The past replacements compared with their plan: only the newest ones.
inline constexpr std::size_t kComparedReplacements = 12;
// The first kComparedReplacements rows (the store reads the newest first).
std::vector<ReplacementRow> comparedReplacements(const std::vector<ReplacementRow>& records);
// "T001　2024-04-15　摩耗": the date as stored.
std::string replacementTitle(const ReplacementRow& record);
// "実績 29,000km ／ 計画 30,000km", "不明" for a distance not known.
std::string replacementDistances(const ReplacementRow& record);

// Ran at least as far as planned, or fell short of it.
enum class DifferenceKind { reachedPlan, shortOfPlan };
struct DistanceDifference {
    std::string text;
    DifferenceKind kind = DifferenceKind::reachedPlan;

    bool operator==(const DistanceDifference&) const = default;
};
// Actual minus planned ("+1,000km", "-1,000km", "+0km"); nothing unless both distances are known.
std::optional<DistanceDifference> distanceDifference(const ReplacementRow& record);

// The month grid: 4 columns from 1,250 px, 3 from 850, 2 from 560, else 1, 10 px apart.
inline constexpr int kMonthGridGap = 10;
int monthGridColumns(int width);

} // namespace rolvane
