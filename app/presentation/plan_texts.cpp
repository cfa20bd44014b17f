/*
 * Formats the replacement plan screen's figures, plan boxes, tooltips and past replacement rows.
 * Amounts and distances go through formatNumber for thousands separators, and an unknown distance
 * always reads "不明" through kmOrUnknownText. treadDepthText does its own rounding and
 * locale-independent number writing. comparedReplacements cuts the record list, and
 * monthGridColumns picks the grid's column count from a width.
 */
#include "presentation/plan_texts.h"

#include "domain/records.h"
#include "presentation/formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace rolvane {

namespace {

const std::string kFullWidthSpace = "　";
const std::string kUnknown = "不明";

// Shared by planDetail, planTooltip and replacementDistances, so an unknown distance reads the
// same in all three.
std::string kmOrUnknownText(const std::optional<std::int64_t>& km) {
    return km ? formatNumber(*km) + "km" : kUnknown;
}

} // namespace

std::string yearText(int year) {
    return std::to_string(year) + "年";
}

std::string tireCountText(std::size_t count) {
    return std::to_string(count) + "本";
}

std::string yenText(std::int64_t yen) {
    return formatNumber(yen) + "円";
}

// The braces fill BudgetSummaryTexts in field order: the year's plan count, budget, undated count,
// then average months.
BudgetSummaryTexts budgetSummaryTexts(const YearPlan& year, std::size_t undatedCount, int averageMonths) {
    return {tireCountText(year.plans.size()), yenText(year.budget), tireCountText(undatedCount),
            averageMonthsText(averageMonths)};
}

bool isCurrentMonth(const Date& month, const Date& today) {
    // Only year and month are compared, so any day of either month matches.
    return month.year() == today.year() && month.month() == today.month();
}

std::string planTitle(const ReplacementPlan& plan) {
    return plan.tire.number + kFullWidthSpace + plan.unitName;
}

std::string planDetail(const ReplacementPlan& plan) {
    // A plan without a position shows the unknown text in place of a label.
    const std::string position = plan.position ? std::string(label(*plan.position)) : kUnknown;
    return plan.basis + "基準・予想 " + kmOrUnknownText(plan.distanceAtReplacement) + "・" + position;
}

std::string treadDepthText(const std::optional<double>& depth) {
    if (!depth) {
        return "データ不足";
    }
    // Halves round away from zero; in binary only quarters (x.25, x.75) are exact halves.
    const double quarters = *depth * 4;
    // Example: 2.25 gives 9 quarters, whole and odd, so it is nudged to 2.26 and shows "2.3"; 2.5
    // gives 10 quarters, even, so it stays; -2.25 is nudged to -2.26.
    const bool half = quarters == std::trunc(quarters) && std::fmod(quarters, 2) != 0;
    const double shown = half ? *depth + std::copysign(0.01, *depth) : *depth;
    // to_chars ignores the process locale, which may write a decimal comma.
    char buffer[64];
    // Fixed notation with one decimal place, e.g. 3.04 gives "3.0".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, shown, std::chars_format::fixed, 1);
    return std::string(buffer, result.ptr) + "mm";
}

std::string estimatedTreadText(const std::optional<double>& depth) {
    // Only a negative projection is replaced; zero still reads "0.0mm", and no projection passes
    // through to the no-data text.
    if (depth && *depth < 0) {
        return "交換基準を下回っています（推定 0.0mm未満）";
    }
    return treadDepthText(depth);
}

std::string planTooltip(const ReplacementPlan& plan) {
    const std::string latest = plan.latestRecordDate ? formatDate(*plan.latestRecordDate) : kUnknown;
    const std::string lines[] = {
        "最新確認日: " + latest,
        "現在距離: " + kmOrUnknownText(plan.currentDistance),
        "月平均: " + formatNumber(plan.averageMonthlyKm) + "km",
        "判定基準: " + plan.basis,
        "推定残り溝: " + estimatedTreadText(plan.estimatedTreadDepth),
        "実績: " + std::to_string(plan.monthsWithData) + "か月・不足" + std::to_string(plan.missingMonths) +
            "か月",
    };
    std::string text;
    for (const std::string& line : lines) {
        // A newline goes only between lines, so the text has no trailing newline.
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

std::vector<ReplacementRow> comparedReplacements(const std::vector<ReplacementRow>& records) {
    // Fewer records than the limit are all returned; an empty list gives an empty list.
    const std::size_t count = std::min(records.size(), kComparedReplacements);
    return {records.begin(), records.begin() + std::ptrdiff_t(count)};
}

std::string replacementTitle(const ReplacementRow& record) {
    return record.tireNumber + kFullWidthSpace + record.replacementDate + kFullWidthSpace + record.reason;
}

std::string replacementDistances(const ReplacementRow& record) {
    return "実績 " + kmOrUnknownText(record.actualDistance) + " ／ 計画 " +
           kmOrUnknownText(record.plannedDistance);
}

std::optional<DistanceDifference> distanceDifference(const ReplacementRow& record) {
    if (!record.actualDistance || !record.plannedDistance) {
        return std::nullopt;
    }
    // Zero counts as reaching the plan: 30,000 minus 30,000 gives "+0km". Only the non-negative
    // case gets an added plus here.
    const std::int64_t difference = *record.actualDistance - *record.plannedDistance;
    if (difference < 0) {
        return DistanceDifference{formatNumber(difference) + "km", DifferenceKind::shortOfPlan};
    }
    return DistanceDifference{"+" + formatNumber(difference) + "km", DifferenceKind::reachedPlan};
}

int monthGridColumns(int width) {
    // Thresholds are inclusive: 1250 gives 4, 849 gives 2, and zero or a negative width gives 1.
    if (width >= 1250) {
        return 4;
    }
    if (width >= 850) {
        return 3;
    }
    if (width >= 560) {
        return 2;
    }
    return 1;
}

} // namespace rolvane
