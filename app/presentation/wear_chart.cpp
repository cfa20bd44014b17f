/*
 * Builds one tire's WearChart from the register's plan inputs. It gathers the tire's inspections,
 * turns them into distance points, looks up the tire's forecast among all plans, and fits a wear
 * line through the last two points. It then writes the verdict sentences, sizes both axes from
 * every mark drawn, and fills the observation and forecast tables. The description is assembled
 * last, because it repeats every verdict sentence.
 */
#include "presentation/wear_chart.h"

#include "presentation/formats.h"
#include "presentation/plan_texts.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <variant>

namespace rolvane {

namespace {

const char* const kMissingFigure = "—";
// The distance axis ends 3% past the furthest mark: 80,000 km becomes 82,400 before roundAxis.
constexpr double kDistanceHeadroom = 1.03;
// Added in millimetres above the deepest depth before the depth axis is rounded.
constexpr double kDepthHeadroomMm = 0.5;
// Records all taken before the tire ran still get a readable scale.
constexpr double kSmallestDistanceScaleKm = 10000;

std::string roundedKmText(double km) {
    return formatNumber(km) + "km";
}

std::string monthLabel(const Date& month) {
    return yearMonthText(month.year(), month.month());
}

// One sentence for each WearLineGap; the final return is reached only for a value outside the
// enum.
std::string gapText(WearLineGap gap) {
    switch (gap) {
    case WearLineGap::fewerThanTwoPoints:
        return "累計距離のわかる溝の記録が2件未満のため、摩耗線を引けません。";
    case WearLineGap::noDistanceBetween:
        return "直近2件の溝の記録が同じ累計距離のため、摩耗線を引けません。";
    case WearLineGap::notWearing:
        return "直近2件の溝の記録で溝が減っていないため、摩耗線を引けません。";
    }
    return {};
}

// Runs the full forecast over every tire and keeps the first plan whose tire id equals this
// tire's. When the tire has no plan, the result is nullopt, which later sentences read as "not in
// use".
std::optional<ReplacementPlan> planOf(const Tire& tire, const PlanInputs& inputs, const Date& today) {
    for (ReplacementPlan& plan : createPlans(inputs, today)) {
        if (plan.tire.id == tire.id) {
            return std::move(plan);
        }
    }
    return std::nullopt;
}

// Keeps the rows' given order and holds pointers into `rows`, so the result is valid only while
// that vector lives. A tire without an id gets no inspections.
std::vector<const InspectionRow*> inspectionsOf(const Tire& tire, const std::vector<InspectionRow>& rows) {
    std::vector<const InspectionRow*> result;
    for (const InspectionRow& row : rows) {
        if (tire.id && row.tireId == *tire.id) {
            result.push_back(&row);
        }
    }
    return result;
}

// Three outcomes: no plan, a plan without a month, or a dated plan. The plan's message loses its
// trailing full stop so that the parenthesis closes before the sentence's own full stop.
std::string monthVerdict(const std::optional<ReplacementPlan>& plan) {
    if (!plan) {
        return "使用中ではないため、交換予定月は予測しません。";
    }
    if (!plan->replacementMonth) {
        std::string reason = plan->message;
        if (reason.ends_with("。")) {
            reason.resize(reason.size() - std::string_view("。").size());
        }
        return "交換予定月は予測できません（" + reason + "）。";
    }
    // A dated plan without a distance at replacement shows 0km.
    return "交換予定: " + monthLabel(*plan->replacementMonth) + "（" + plan->basis + "基準）・予想 " +
           roundedKmText(double(plan->distanceAtReplacement.value_or(0)));
}

// The pointers come by value, so sorting here leaves the caller's order untouched. Unlike the
// chart points, inspections without a distance are listed too, with "不明".
FigureTable observationTable(const Tire& tire, std::vector<const InspectionRow*> inspections) {
    FigureTable table{{"記録", "累計距離", "残り溝"}, {}, {false, true, true}};
    const auto distance = [](const std::optional<std::int64_t>& km) {
        return km ? roundedKmText(double(*km)) : std::string("不明");
    };
    if (tire.initialTreadDepth) {
        table.rows.push_back(
            {"管理開始時", distance(tire.initialDistance), treadDepthText(tire.initialTreadDepth)});
    }
    // Compares the stored date strings as text; stable_sort keeps same-day inspections in their
    // given order.
    std::stable_sort(
        inspections.begin(), inspections.end(),
        [](const InspectionRow* a, const InspectionRow* b) { return a->inspectionDate < b->inspectionDate; });
    for (const InspectionRow* inspection : inspections) {
        table.rows.push_back({formatDate(Date::parse(inspection->inspectionDate)) + "の点検",
                              distance(inspection->tireDistance), treadDepthText(inspection->treadDepth)});
    }
    return table;
}

// Each figure that is missing shows kMissingFigure. The month and its distance appear only when
// the plan has a replacement month.
FigureTable forecastTable(const Tire& tire, const std::optional<WearLine>& line,
                          const std::optional<double>& reachKm, const std::optional<ReplacementPlan>& plan) {
    const std::string treadMonth = plan && plan->treadMonth ? monthLabel(*plan->treadMonth) : kMissingFigure;
    const bool dated = plan && plan->replacementMonth;
    const std::string reach = reachKm ? roundedKmText(*reachKm) : kMissingFigure;
    const std::string atReplacement =
        dated ? roundedKmText(double(plan->distanceAtReplacement.value_or(0))) : kMissingFigure;
    // The forecast runs whole months (or goes by distance), so its distance may differ from the
    // line's; the names then say which is which.
    const bool differ = reachKm && dated && reach != atReplacement;
    return {{"項目", "値"},
            {
                {"交換基準の溝",
                 tire.replacementTreadDepth ? treadDepthText(tire.replacementTreadDepth) : "未登録"},
                {"摩耗の傾き", line ? wearRateText(line->rate) : kMissingFigure},
                {"推定残り溝（現在）", plan ? estimatedTreadText(plan->estimatedTreadDepth) : kMissingFigure},
                {differ ? "交換基準に達する累計距離（摩耗線）" : "交換基準に達する累計距離", reach},
                {"残り溝による予測月", treadMonth},
                {"交換予定月", dated ? monthLabel(*plan->replacementMonth) : "予測不可"},
                {differ ? "交換時の予想距離（交換予定月末）" : "交換時の予想距離", atReplacement},
                {"判定基準", dated ? plan->basis : kMissingFigure},
            },
            {false, true}};
}

} // namespace

// Converts millimetres per km to millimetres per 1,000 km with three decimals: 0.000215 becomes
// "0.215".
std::string wearRateText(double millimetresPerKm) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, millimetresPerKm * 1000, std::chars_format::fixed, 3);
    return std::string(buffer, result.ptr) + "mm／1,000km";
}

WearChart wearChart(const Tire& tire, const PlanInputs& inputs, const Date& today) {
    WearChart chart;
    chart.title = tire.number + "の摩耗";
    chart.replacementDepth = tire.replacementTreadDepth;
    if (tire.replacementTreadDepth) {
        chart.replacementLabel = "交換基準 " + treadDepthText(tire.replacementTreadDepth);
    }
    const std::vector<const InspectionRow*> inspections = inspectionsOf(tire, inputs.treadInspections);
    // The points hold only inspections with a known distance; those left out are counted below for
    // a verdict sentence.
    chart.points = treadPoints(tire, inspections);
    chart.plan = planOf(tire, inputs, today);

    std::optional<WearLine> wear;
    const auto line = wearLine(chart.points);
    // wearLine yields either a WearLine or the reason none exists. A gap leaves `line` empty and
    // `reachKm` unset, and the forecast table then shows missing figures.
    if (const auto* gap = std::get_if<WearLineGap>(&line)) {
        chart.verdict.push_back(gapText(*gap));
    } else {
        wear = std::get<WearLine>(line);
        // The line starts as the segment between the two observations it was fitted through.
        chart.line = {{double(wear->previous.tireDistance), wear->previous.treadDepth},
                      {double(wear->last.tireDistance), wear->last.treadDepth}};
        if (tire.replacementTreadDepth) {
            // Seen from the distance run now, as the forecast sees it; without one, from the last record.
            const std::int64_t now = chart.plan && chart.plan->currentDistance ? *chart.plan->currentDistance
                                                                               : wear->last.tireDistance;
            // Distance now plus the km left before the replacement depth: now 60,000 with 12,000
            // left gives 72,000.
            chart.reachKm = double(now) + treadReach(*wear, now, *tire.replacementTreadDepth).remainingKm;
            // The third point is added only when the depth is reached beyond the last observation;
            // otherwise the line stays a two-point segment.
            if (*chart.reachKm > chart.line.back().x) {
                chart.line.push_back({*chart.reachKm, *tire.replacementTreadDepth});
            }
            chart.verdict.push_back(chart.replacementLabel + " に達する累計距離: 約 " +
                                    roundedKmText(*chart.reachKm));
        } else {
            chart.verdict.push_back("交換基準の溝が未登録のため、交換時期を予測できません。");
        }
    }
    // The forecast's month sentence is added whether or not a line was drawn.
    chart.verdict.push_back(monthVerdict(chart.plan));
    const auto undistanced = std::count_if(inspections.begin(), inspections.end(),
                                           [](const InspectionRow* row) { return !row->tireDistance; });
    if (undistanced > 0) {
        chart.verdict.push_back("累計距離が不明な点検 " + std::to_string(undistanced) +
                                "件はグラフに含みません。");
    }

    // The now marker needs both the estimated depth and the current distance; a depth below 0 is
    // drawn at 0.
    if (chart.plan && chart.plan->estimatedTreadDepth && chart.plan->currentDistance) {
        chart.now =
            ChartPoint{double(*chart.plan->currentDistance), std::max(0.0, *chart.plan->estimatedTreadDepth)};
    }

    // With no points, the scale starts from the tire's replacement distance, so an uninspected
    // tire still spans its expected run. The deepest mark starts from the registered depths.
    double farthest = chart.points.empty() ? double(tire.replacementDistance) : 0;
    double deepest = std::max(tire.replacementTreadDepth.value_or(0), tire.initialTreadDepth.value_or(0));
    for (const TreadPoint& point : chart.points) {
        farthest = std::max(farthest, double(point.tireDistance));
        deepest = std::max(deepest, point.treadDepth);
    }
    for (const ChartPoint& point : chart.line) {
        farthest = std::max(farthest, point.x);
    }
    if (chart.now) {
        farthest = std::max(farthest, chart.now->x);
    }
    // Room above the furthest and the deepest mark, so that none stands on the plot's edge.
    chart.distanceAxis = roundAxis(std::max(farthest * kDistanceHeadroom, kSmallestDistanceScaleKm));
    chart.depthAxis = roundAxis(deepest + kDepthHeadroomMm, 8);

    chart.observations = observationTable(tire, inspections);
    // Runs after reachKm is set, because the reach row and the name choice depend on it.
    chart.forecast = forecastTable(tire, wear, chart.reachKm, chart.plan);
    chart.description =
        chart.title + "。累計距離ごとの残り溝 " + std::to_string(chart.points.size()) + "件。";
    // Adds a full stop only to sentences that lack one, so none ends doubled.
    for (const std::string& sentence : chart.verdict) {
        chart.description += sentence + (sentence.ends_with("。") ? "" : "。");
    }
    return chart;
}

} // namespace rolvane
