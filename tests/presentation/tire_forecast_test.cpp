/*
 * Checks the tire register's forecasts and list. forecastLine words a plan's replacement month and
 * basis. TireForecasts looks up the line for a tire's card, and registerTires filters, searches
 * and orders tires against a fixed day.
 */
#include "presentation/tire_forecast.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// Serves as today in every list test, so due-soon and age limits are measured from 2024-05-20.
const Date kForecastDay{2024, 5, 20};

Tire forecastTire(std::int64_t id, const std::string& number, TireStatus status,
                  const std::string& brand = {}) {
    Tire tire;
    tire.id = id;
    tire.number = number;
    tire.brand = brand;
    tire.status = status;
    return tire;
}

// Every plan gets a position, which TireForecasts needs before it gives a line. Without a month,
// the message is the reason that forecastLine shows instead.
ReplacementPlan plan(const Tire& tire, std::optional<Date> month, const std::string& basis = "走行距離") {
    ReplacementPlan plan;
    plan.tire = tire;
    plan.position = TirePosition::frontLeft;
    plan.replacementMonth = month;
    plan.basis = basis;
    plan.message = month ? "予測済み" : "実績がないため予測不可";
    return plan;
}

TEST(TireForecast, LineTellsTheMonthAndBasisOrWhyThereIsNone) {
    const Tire mounted = forecastTire(1, "T001", TireStatus::inUse);
    // A dated plan reads as its year and month with the basis and 基準. An undated one shows its
    // message.
    EXPECT_EQ(forecastLine(plan(mounted, Date(2027, 3, 1))), "交換予定 2027年3月（走行距離基準）");
    EXPECT_EQ(forecastLine(plan(mounted, Date(2024, 11, 1), "残り溝")), "交換予定 2024年11月（残り溝基準）");
    EXPECT_EQ(forecastLine(plan(mounted, std::nullopt)), "実績がないため予測不可");

    // Only a mounted tire's card carries the line.
    const Tire unmounted = forecastTire(2, "T002", TireStatus::inUse);
    ReplacementPlan withoutVehicle = plan(unmounted, std::nullopt);
    withoutVehicle.position.reset();
    // The unmounted tire's plan has no position, and T003 has no plan at all, so neither card gets
    // a line.
    const TireForecasts forecasts({plan(mounted, Date(2027, 3, 1)), withoutVehicle});
    EXPECT_EQ(forecasts.line(mounted), "交換予定 2027年3月（走行距離基準）");
    EXPECT_EQ(forecasts.line(unmounted), std::nullopt);
    EXPECT_EQ(forecasts.line(forecastTire(3, "T003", TireStatus::stored)), std::nullopt);
}

class TireListTest : public ::testing::Test {
protected:
    TireListTest() {
        // T001 and T005 carry the brand ヨコハマ. Plans exist for T001 to T004 and T007, and T004's
        // has no month. T005 is stored and T006 disposed, so neither has a plan.
        tires = {forecastTire(1, "T001", TireStatus::inUse, "ヨコハマ"),
                 forecastTire(2, "T002", TireStatus::inUse),
                 forecastTire(3, "T003", TireStatus::inUse),
                 forecastTire(4, "T004", TireStatus::inUse),
                 forecastTire(5, "T005", TireStatus::stored, "ヨコハマ"),
                 forecastTire(6, "T006", TireStatus::disposed),
                 forecastTire(7, "T007", TireStatus::inUse)};
        forecasts = TireForecasts({plan(tires[0], Date(2024, 9, 1)), plan(tires[1], Date(2024, 8, 1)),
                                   plan(tires[2], Date(2024, 3, 1)), plan(tires[3], std::nullopt),
                                   plan(tires[6], Date(2024, 8, 1))});
    }

    std::vector<std::string> shown(const TireListChoice& choice) const {
        std::vector<std::string> numbers;
        for (const Tire& each : registerTires(tires, choice, forecasts, kForecastDay)) {
            numbers.push_back(each.number);
        }
        return numbers;
    }

    std::vector<Tire> tires;
    TireForecasts forecasts;
};

TEST_F(TireListTest, FiltersCombineWithTheSearchAndTheOrder) {
    using Numbers = std::vector<std::string>;
    struct Case {
        TireListChoice choice;
        Numbers numbers;
    };
    // Due soon means a month up to three months after May, or one already past, so August and
    // March count. September does not, and neither does T004, which has no month. The search
    // matches the brand as well as the number, and lower-case t00 still matches T00x. By
    // replacement date the order is March, then August (T002 before T007), then September, then
    // the tires without a month.
    const Case cases[] = {
        {{"", TireFilter::all, TireOrder::byNumber},
         {"T001", "T002", "T003", "T004", "T005", "T006", "T007"}},
        {{"", TireFilter::inUse, TireOrder::byNumber}, {"T001", "T002", "T003", "T004", "T007"}},
        {{"", TireFilter::stored, TireOrder::byNumber}, {"T005"}},
        {{"", TireFilter::disposed, TireOrder::byNumber}, {"T006"}},
        // August is three months on from May; an overdue month counts too, September does not.
        {{"", TireFilter::dueSoon, TireOrder::byNumber}, {"T002", "T003", "T007"}},
        {{"ヨコハマ", TireFilter::inUse, TireOrder::byNumber}, {"T001"}},
        {{"t00", TireFilter::dueSoon, TireOrder::byReplacement}, {"T003", "T002", "T007"}},
        // Equal months keep number order; tires without a month go last in number order.
        {{"", TireFilter::all, TireOrder::byReplacement},
         {"T003", "T002", "T007", "T001", "T004", "T005", "T006"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(filterLabel(test.choice.filter)) + " " +
                     std::string(orderLabel(test.choice.order)) + " " + test.choice.query);
        EXPECT_EQ(shown(test.choice), test.numbers);
    }
}

TEST(TireList, OldTiresAreTheKeptOnesOfTheAgeLimitOrOlder) {
    // Sets the purchase and management start dates to the same day, so the age test gives the same
    // result from either.
    const auto bought = [](std::int64_t id, TireStatus status, Date purchased) {
        Tire kept = forecastTire(id, "T00" + std::to_string(id), status);
        kept.purchaseDate = purchased;
        kept.managementStartDate = purchased;
        return kept;
    };
    const std::vector<Tire> tires{
        bought(1, TireStatus::inUse, Date(2018, 5, 20)), bought(2, TireStatus::stored, Date(2018, 5, 21)),
        bought(3, TireStatus::disposed, Date(2010, 1, 1)), bought(4, TireStatus::stored, Date(2019, 5, 20))};
    const struct {
        int limit;
        std::vector<std::string> numbers;
    } cases[] = {{6, {"T001"}}, {5, {"T001", "T002", "T004"}}, {10, {}}};
    for (const auto& c : cases) {
        std::vector<std::string> numbers;
        for (const Tire& each :
             registerTires(tires, {"", TireFilter::old, TireOrder::byNumber, c.limit}, {}, kForecastDay)) {
            numbers.push_back(each.number);
        }
        EXPECT_EQ(numbers, c.numbers) << c.limit;
    }
    EXPECT_EQ(filterLabel(TireFilter::old), "古いタイヤ");
}

} // namespace
} // namespace rolvane
