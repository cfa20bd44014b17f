/*
 * Checks createPlans against a second implementation of the replacement-plan rules, run on
 * randomly generated fleets. The reference namespace rebuilds each plan from PlanInputs using only
 * linear scans. monthlyDistances pairs month-end readings, accumulatedDistance sums installation
 * periods, and plan combines TireCalculations::predict with a tread-depth projection, keeping
 * whichever month comes earlier. The parameterised test compares the two plan lists element by
 * element. It then counts messages to show that the fleet reached every branch of plan.
 */
#include "domain/calculations.h"
#include "domain/replacement_plan.h"

#include "support/random_fleet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>

namespace rolvane {

namespace {

// The plan rules read literally: every lookup scans the whole list, nothing is indexed or shared.
namespace reference {

using namespace std::chrono;

Date toDate(year_month_day ymd) {
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

// Produces the same zero-padded YYYY-MM-DD form that the recordDate strings use, so map lookups
// find readings by exact text; 16 bytes hold the ten characters of a four-digit year plus the
// terminator.
std::string key(year_month_day ymd) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(ymd.year()), unsigned(ymd.month()),
                  unsigned(ymd.day()));
    return text;
}

// Returns the last day of the month that lies monthsBack months before the given month; chrono
// month arithmetic handles the year wrap and leap Februaries, e.g. March 2024 back one gives
// 2024-02-29.
year_month_day lastDayMonthsBefore(year_month month, int monthsBack) {
    return year_month_day(year_month_day_last((month - months(monthsBack)).year(),
                                              month_day_last((month - months(monthsBack)).month())));
}

// Entry i is the distance run in the complete month i months before last month: its month-end
// odometer minus the previous month-end odometer, absent when either reading is missing or the
// odometer fell.
std::vector<std::optional<std::int64_t>> monthlyDistances(const PlanInputs& in, std::int64_t vehicleId,
                                                          const Date& today) {
    std::map<std::string, std::int64_t> readings;
    for (const MeterRow& row : in.meterRows) {
        if (row.vehicleId == vehicleId) {
            // A later row with the same date overwrites an earlier one, so the last listed reading
            // of a day is kept.
            readings[row.recordDate] = row.odometer;
        }
    }
    // Counting starts from the month before today's, so the current month never contributes, even
    // on its last day.
    const year_month baseMonth = year(today.year()) / month(today.month()) - months(1);
    std::vector<std::optional<std::int64_t>> result;
    for (int i = 0; i < in.averageMonths; ++i) {
        const auto a = readings.find(key(lastDayMonthsBefore(baseMonth, i)));
        const auto b = readings.find(key(lastDayMonthsBefore(baseMonth, i + 1)));
        if (a == readings.end() || b == readings.end() || a->second < b->second) {
            result.push_back(std::nullopt);
        } else {
            result.push_back(a->second - b->second);
        }
    }
    return result;
}

// Sums, over every non-spare period of this tire on any vehicle, the odometer run from start to
// end. The result is absent only when the tire's initial distance is unknown, whatever the periods
// add.
std::optional<std::int64_t> accumulatedDistance(const PlanInputs& in, const Tire& tire) {
    std::int64_t sum = 0;
    for (const InstallationRow& row : in.installationRows) {
        if (row.tireId != *tire.id || row.position == "spare") {
            continue;
        }
        std::optional<std::int64_t> end = row.endOdometer;
        if (!end) {
            for (const MeterRow& reading : in.meterRows) {
                // The first matching row in list order ends the open period; it is the newest
                // reading only when rows are ordered newest first.
                if (reading.vehicleId == row.vehicleId && reading.recordDate >= row.startDate) {
                    end = reading.odometer;
                    break;
                }
            }
        }
        // A missing end, or one below the start, adds nothing instead of a negative distance.
        if (end && *end >= row.startOdometer) {
            sum += *end - row.startOdometer;
        }
    }
    if (!tire.initialDistance) {
        return std::nullopt;
    }
    return *tire.initialDistance + sum;
}

// Returns the first day of the month that is count months after date's month, ignoring the day,
// e.g. 10 May 2024 plus 45 gives 1 February 2028.
Date monthsAfter(const Date& date, int count) {
    return toDate(year_month_day((year(date.year()) / month(date.month()) + months(count)) / 1));
}

// Uses only the first open installation of the tire. With no open installation, or a spare one, it
// returns early with only the tire, the unit, the position, the message and the distance basis
// set.
ReplacementPlan plan(const PlanInputs& in, const Tire& tire, const Date& today) {
    ReplacementPlan result;
    result.tire = tire;
    result.basis = "走行距離";
    const InstallationRow* open = nullptr;
    for (const InstallationRow& row : in.activeInstallations) {
        if (row.tireId == *tire.id) {
            open = &row;
            break;
        }
    }
    if (!open) {
        result.message = "取付中の車両がありません。";
        return result;
    }
    result.unitName = open->unitName;
    result.position = tirePositionByName(open->position);
    if (open->position == "spare") {
        result.message = "予備位置は走行距離を加算しません。";
        return result;
    }
    const auto current = accumulatedDistance(in, tire);
    std::optional<Date> latest;
    // Takes the vehicle's first reading in list order as the latest record date.
    for (const MeterRow& reading : in.meterRows) {
        if (reading.vehicleId == open->vehicleId) {
            latest = Date::parse(reading.recordDate);
            break;
        }
    }
    const auto distances = monthlyDistances(in, open->vehicleId, today);
    const Prediction prediction =
        TireCalculations::predict(latest, distances, tire.replacementDistance, current);
    // The average as the exact fraction sum / months with data.
    std::int64_t sum = 0;
    for (const auto& km : distances) {
        sum += km.value_or(0);
    }
    const std::int64_t withData = prediction.monthsWithData;
    // Computes sum * monthCount / withData rounded half up in integers: twice the numerator plus
    // the denominator, over twice the denominator. E.g. sum 6,149, six months with data, 15
    // months: (184,470 + 6) / 12 = 15,373.
    const auto kmInMonths = [&](int monthCount) {
        return (2 * sum * monthCount + withData) / (2 * withData);
    };
    std::optional<Date> month = prediction.replacementMonth;
    std::optional<std::int64_t> distance;
    if (month && current && latest) {
        // Counts calendar months between the latest reading's month and the replacement month;
        // days play no part.
        const int monthCount = (month->year() - latest->year()) * 12 + (month->month() - latest->month());
        distance = kmInMonths(monthCount) + *current;
    }
    std::optional<double> estimated;
    std::optional<Date> treadMonthSeen;
    // The tread projection needs a known distance and date, a positive average and a replacement
    // depth.
    if (current && latest && prediction.averageMonthlyKm > 0 && tire.replacementTreadDepth) {
        std::vector<std::pair<std::int64_t, double>> points;
        if (tire.initialDistance && tire.initialTreadDepth) {
            points.emplace_back(*tire.initialDistance, *tire.initialTreadDepth);
        }
        for (const InspectionRow& inspection : in.treadInspections) {
            if (inspection.tireId == *tire.id && inspection.tireDistance) {
                points.emplace_back(*inspection.tireDistance, inspection.treadDepth);
            }
        }
        // The stable sort by tire distance makes the last two points the two largest distances,
        // not the two newest inspections; equal distances keep their input order.
        std::stable_sort(points.begin(), points.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (points.size() >= 2) {
            const auto [previousKm, previousMm] = points[points.size() - 2];
            const auto [lastKm, lastMm] = points[points.size() - 1];
            // A projection is made only when distance grew and the tread got shallower; otherwise
            // estimated stays absent and the distance month stands.
            if (lastKm - previousKm > 0 && previousMm - lastMm > 0) {
                const double rate = (previousMm - lastMm) / double(lastKm - previousKm);
                const std::int64_t since = std::max<std::int64_t>(*current - lastKm, 0);
                // Gives the km left until the replacement depth, which is negative when the tread
                // is already below it. E.g. 16 mm at 0 km, 12 mm at 20,000, 24,000 km now: rate
                // 0.0002, since 4,000, remaining (12 − 0.8 − 4) / 0.0002 = 36,000.
                const double remaining = (lastMm - double(since) * rate - *tire.replacementTreadDepth) / rate;
                estimated = *tire.replacementTreadDepth + rate * remaining;
                // Whole metres to run, at sum / withData km a month, rounded up.
                const std::int64_t metres = std::max<std::int64_t>(std::llround(remaining * 1000), 1);
                const int treadMonths =
                    remaining > 0 ? int((metres * withData + sum * 1000 - 1) / (sum * 1000)) : 0;
                const Date treadMonth = monthsAfter(*latest, treadMonths);
                treadMonthSeen = treadMonth;
                // The tread month replaces the distance month only when strictly earlier, so on a
                // tie the distance basis and distance stay.
                if (!month || treadMonth < *month) {
                    month = treadMonth;
                    distance = kmInMonths(treadMonths) + *current;
                    result.basis = "残り溝";
                }
            }
        }
    }
    result.replacementMonth = month;
    result.distanceAtReplacement = distance;
    result.currentDistance = current;
    result.averageMonthlyKm = prediction.averageMonthlyKm;
    result.monthsWithData = prediction.monthsWithData;
    result.missingMonths = prediction.missingMonths;
    result.latestRecordDate = prediction.latestRecordDate;
    result.estimatedTreadDepth = estimated;
    result.treadMonth = treadMonthSeen;
    // When the tread month won, the message names that basis; otherwise it is predict's status.
    result.message = result.basis == "残り溝" ? "残り溝の予測を優先" : prediction.status;
    return result;
}

// Plans follow the order of in.tires and skip any tire not in use.
std::vector<ReplacementPlan> plans(const PlanInputs& in, const Date& today) {
    std::vector<ReplacementPlan> result;
    for (const Tire& tire : in.tires) {
        if (tire.status == TireStatus::inUse) {
            result.push_back(plan(in, tire, today));
        }
    }
    return result;
}

} // namespace reference

// One randomised fleet: the generator seed, the planning date and the length of the averaging
// window.
struct FleetCase {
    unsigned seed;
    Date today;
    int averageMonths;
};

// Lets gtest name a failing case by its seed, date and window.
void PrintTo(const FleetCase& c, std::ostream* out) {
    *out << "seed " << c.seed << " on " << c.today.text() << " over " << c.averageMonths << " months";
}

class PlanReferenceTest : public ::testing::TestWithParam<FleetCase> {};

TEST_P(PlanReferenceTest, IndexedPlansEqualTheLiteralRules) {
    const FleetCase& c = GetParam();
    testing::PlanRows fleet =
        testing::randomFleet({.vehicles = 30, .years = 3, .today = c.today, .seed = c.seed});
    const PlanInputs inputs = fleet.inputs(c.averageMonths);

    // The indexed implementation under test; the literal reference below gives the expected list.
    const auto plans = createPlans(inputs, c.today);
    const auto expected = reference::plans(inputs, c.today);
    ASSERT_EQ(plans.size(), expected.size());
    for (std::size_t i = 0; i < plans.size(); ++i) {
        EXPECT_EQ(plans[i], expected[i]) << "plan " << i;
    }

    // The fleet must reach every branch, or the comparison above proves little.
    std::map<std::string, int> messages;
    int projectedWithoutWinning = 0;
    for (const ReplacementPlan& plan : plans) {
        ++messages[plan.message];
        // Counts plans that have a tread estimate but kept the distance basis, i.e. where the
        // tread month was not earlier.
        projectedWithoutWinning += plan.basis == "走行距離" && plan.estimatedTreadDepth ? 1 : 0;
    }
    for (const char* message :
         {"取付中の車両がありません。", "予備位置は走行距離を加算しません。", "累計不明のため予測不可",
          "実績がないため予測不可", "購入対象", "実績不足（仮予測）", "予測済み", "残り溝の予測を優先"}) {
        EXPECT_GT(messages[message], 0) << message;
    }
    EXPECT_GT(projectedWithoutWinning, 0);
}

// Three fleets vary the seed, the planning date (one on a year end) and the window: 3, 6 and 12
// months.
INSTANTIATE_TEST_SUITE_P(Fleets, PlanReferenceTest,
                         ::testing::Values(FleetCase{20240520, {2024, 5, 20}, 3},
                                           FleetCase{7, {2024, 3, 1}, 6}, FleetCase{99, {2023, 12, 31}, 12}));

} // namespace

} // namespace rolvane
