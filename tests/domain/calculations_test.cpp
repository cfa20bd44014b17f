/*
 * Checks the tire replacement forecast, month addition with day clamping, and the whole-month
 * count over a window of monthly distances, each as a table of cases run through one parameterised
 * test. PredictCase feeds TireCalculations::predict and compares the whole Prediction.
 * AddMonthsCase feeds detail::addMonthsClamped. MonthlyTotalCase builds a MonthlyTotal from the
 * distances, asks monthsToRun how many months a whole or a real remaining distance takes, then
 * checks distanceIn for that many months. The instantiation lambdas turn case names into test
 * names, and the PrintTo overloads make a failing case print its name or date.
 */
#include "domain/calculations.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <variant>

namespace rolvane {

namespace {

using Distances = std::vector<std::optional<std::int64_t>>;
// Marks a month with no recorded distance, or an unknown reading date or accumulated distance, in
// the tables.
constexpr auto missing = std::nullopt;

struct PredictCase {
    const char* name;
    std::optional<Date> latestRecordDate;
    Distances monthlyDistances;
    std::int64_t replacementDistance;
    std::optional<std::int64_t> currentDistance;
    Prediction expected;
};

// Printing only the name makes a failing parameter show as its case name rather than as raw bytes.
void PrintTo(const PredictCase& c, std::ostream* out) {
    *out << c.name;
}

class PredictTest : public ::testing::TestWithParam<PredictCase> {};

TEST_P(PredictTest, GivesTheOutcome) {
    // The unknown-distance status wins even when three months have data, and the average is then
    // reported as 0.
    const PredictCase& c = GetParam();
    // In the part-month case 50,000 − 47,500 = 2,500 km remain at 1,000 a month, which is 2.5
    // months rounded up to 3, so January 31 leads to April, reported as April 1. The provisional
    // case averages only its two recorded months: (1,200 + 800) / 2 = 1,000.
    EXPECT_EQ(TireCalculations::predict(c.latestRecordDate, c.monthlyDistances, c.replacementDistance,
                                        c.currentDistance),
              c.expected);
}

// A month-end reading date, so forecasts that add months from it must clamp the day.
const Date jan31{2024, 1, 31};

// clang-format off
const PredictCase predictCases[] = {
    // name, latest reading, monthly distances, replacement distance, accumulated distance,
    //     expected {month, status, average, months with data, missing months, latest reading}
    {"NoMonthWithData", jan31, {missing, missing, missing}, 50000, 10000,
        {missing, "実績がないため予測不可", 0, 0, 3, jan31}},
    {"ZeroAverage", jan31, {0, 0, 0}, 50000, 10000,
        {missing, "月平均0kmのため予測不可", 0, 3, 0, jan31}},
    {"UnknownDistanceComesFirst", jan31, {1000, 1000, 1000}, 50000, missing,
        {missing, "累計不明のため予測不可", 0, 3, 0, missing}},
    {"NoLatestReading", missing, {1000, missing, 1000}, 50000, 10000,
        {missing, "累計不明のため予測不可", 0, 2, 1, missing}},
    {"ReachedIsTheReadingsOwnMonth", jan31, {1000, 1000, 1000}, 50000, 50000,
        {Date(2024, 1, 1), "購入対象", 1000, 3, 0, jan31}},
    {"PastTheDistanceToo", Date(2024, 6, 15), {900, 1200, 900}, 50000, 60000,
        {Date(2024, 6, 1), "購入対象", 1000, 3, 0, Date(2024, 6, 15)}},
    {"PartMonthRoundsUpAndDayIsClamped", jan31, {1000, 1000, 1000}, 50000, 47500,
        {Date(2024, 4, 1), "予測済み", 1000, 3, 0, jan31}},
    {"ExactMultipleNeedsNoExtraMonth", Date(2024, 1, 10), {1000, 1000, 1000}, 50000, 47000,
        {Date(2024, 4, 1), "予測済み", 1000, 3, 0, Date(2024, 1, 10)}},
    {"MissingMonthIsProvisional", Date(2024, 1, 10), {1200, missing, 800}, 50000, 49000,
        {Date(2024, 2, 1), "実績不足（仮予測）", 1000, 2, 1, Date(2024, 1, 10)}},
    {"CarriesIntoNextYear", Date(2023, 11, 15), {1000, 1000, 1000}, 50000, 47000,
        {Date(2024, 2, 1), "予測済み", 1000, 3, 0, Date(2023, 11, 15)}},
    {"AverageIsNotRounded", Date(2024, 1, 10), {1000, 1000, 1001}, 50000, 49000,
        {Date(2024, 2, 1), "予測済み", 3001.0 / 3, 3, 0, Date(2024, 1, 10)}},
    // 15,365 km at 3,073 km per 3 months is exactly 15 months, although 15,365 / 1,024.33... is not.
    {"ExactMultipleOfAnInexactAverage", Date(2026, 11, 30), {1073, 1000, 1000}, 18438, 3073,
        {Date(2028, 2, 1), "予測済み", 3073.0 / 3, 3, 0, Date(2026, 11, 30)}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Outcomes, PredictTest, ::testing::ValuesIn(predictCases),
                         [](const auto& info) { return info.param.name; });

struct AddMonthsCase {
    Date date;
    int months;
    Date expected;
};

void PrintTo(const AddMonthsCase& c, std::ostream* out) {
    *out << c.date.text() << " + " << c.months;
}

class AddMonthsClampedTest : public ::testing::TestWithParam<AddMonthsCase> {};

TEST_P(AddMonthsClampedTest, KeepsTheDayWithinTheTargetMonth) {
    const AddMonthsCase& c = GetParam();
    EXPECT_EQ(detail::addMonthsClamped(c.date, c.months), c.expected);
}

// January 31 plus one month gives February 28 in 2023 but February 29 in 2024; adding 25 months to
// 2024-01-31 lands in February 2026 and clamps to the 28th; November 15 plus 3 months crosses into
// the next year.
INSTANTIATE_TEST_SUITE_P(Dates, AddMonthsClampedTest,
                         ::testing::Values(AddMonthsCase{{2023, 1, 31}, 1, {2023, 2, 28}},
                                           AddMonthsCase{{2024, 1, 31}, 1, {2024, 2, 29}},
                                           AddMonthsCase{{2024, 3, 31}, 1, {2024, 4, 30}},
                                           AddMonthsCase{{2023, 11, 15}, 3, {2024, 2, 15}},
                                           AddMonthsCase{{2024, 1, 31}, 25, {2026, 2, 28}},
                                           AddMonthsCase{{2024, 5, 20}, 12, {2025, 5, 20}}));

struct MonthlyTotalCase {
    const char* name;
    Distances monthlyDistances;
    // Holds either an integer or a double, so monthsToRun is exercised with both a whole and a
    // real distance.
    std::variant<std::int64_t, double> remainingKm;
    int expectedMonths;
    // Distance run in the expected months.
    std::int64_t expectedKm;
};

void PrintTo(const MonthlyTotalCase& c, std::ostream* out) {
    *out << c.name;
}

class MonthlyTotalTest : public ::testing::TestWithParam<MonthlyTotalCase> {};

TEST_P(MonthlyTotalTest, CountsWholeMonthsAndKilometresExactly) {
    const MonthlyTotalCase& c = GetParam();
    const MonthlyTotal total = MonthlyTotal::of(c.monthlyDistances);
    // The generic lambda receives the variant's held type, so each distance reaches monthsToRun
    // without conversion; jan31 is the starting date that bounds how far ahead the count may run.
    const int months =
        std::visit([&](auto remaining) { return total.monthsToRun(remaining, jan31); }, c.remainingKm);
    EXPECT_EQ(months, c.expectedMonths);
    // With {1073, 1000, 1000} the window runs 3,073 km in 3 months, so 15,366 km needs 16 months
    // and 16 × 3,073 / 3 = 16,389.33 gives 16,389 km. At 1 km a month the far-future cases stop
    // after (9999 − 2024) × 12 + 11 = 95,711 months.
    EXPECT_EQ(total.distanceIn(months), c.expectedKm);
}

// clang-format off
const MonthlyTotalCase monthlyTotalCases[] = {
    // name, monthly distances, remaining km, expected months, km in those months
    {"ExactMultipleOfAThird", {1073, 1000, 1000}, std::int64_t(15365), 15, 15365},
    {"JustOverAMultiple", {1073, 1000, 1000}, std::int64_t(15366), 16, 16389},
    {"AbsentMonthsAreNotCounted", {1073, missing, 1000, 1000}, std::int64_t(15365), 15, 15365},
    // 6,149 / 6 * 15 = 15,372.5, which a real multiplication gives as 15,372.4999...
    {"HalfKilometreRoundsUp", {1025, 1025, 1025, 1025, 1025, 1024}, std::int64_t(15372), 15, 15373},
    // A tread projection's 26,000.000000000007 km at 1,000 km a month.
    {"RealDistanceCountsWholeMetres", {1000, 1000, 1000}, 26000.000000000007, 26, 26000},
    {"RealDistanceJustOverAMultiple", {1000, 1000, 1000}, 26000.001, 27, 27000},
    {"TinyRealDistanceStillTakesAMonth", {1000, 1000, 1000}, 0.0001, 1, 1000},
    // 2024-01 to 9999-12.
    {"FarFutureStopsAtTheLastFourDigitYear", {1, missing, missing}, std::int64_t(9'000'000'000'000'000'000), 95711, 95711},
    {"FarFutureRealDistanceToo", {1, missing, missing}, 1e300, 95711, 95711},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Distances, MonthlyTotalTest, ::testing::ValuesIn(monthlyTotalCases),
                         [](const auto& info) { return info.param.name; });

TEST(Predict, FarFutureStaysAStorableDate) {
    const Prediction prediction =
        TireCalculations::predict(Date(2024, 1, 31), {1, missing, missing}, 9'000'000'000'000, 0);
    // A huge replacement distance at 1 km a month must stop at December 9999 rather than yield a
    // year beyond four digits.
    EXPECT_EQ(prediction.replacementMonth, Date(9999, 12, 1));
}

} // namespace

} // namespace rolvane
