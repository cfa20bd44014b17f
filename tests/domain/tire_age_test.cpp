/*
 * Tests oldTireAge, which gives a tire's age in whole years once it has reached the limit, and no
 * value before then. The age runs from the purchase date, or from the management start when there
 * is none. A tire dated 29 February turns a year older on 28 February of a common year and on 29
 * February of a leap year.
 */
#include "domain/tire_age.h"

#include <gtest/gtest.h>

namespace rolvane {

namespace {

// Disposed tires and tires bought after today are never old. The result is the full age rather
// than the limit: the "and older" case, 2016-01-01 to 2025-05-10, gives 9.
TEST(TireAge, AKeptTireIsOldFromTheDayItReachesTheLimit) {
    const struct {
        const char* name;
        std::optional<Date> purchased;
        Date managed;
        TireStatus status;
        Date today;
        int limit;
        std::optional<int> age;
    } cases[] = {
        {"the day before the sixth year", Date(2019, 5, 10), Date(2019, 6, 1), TireStatus::inUse,
         Date(2025, 5, 9), 6, std::nullopt},
        {"the day of the sixth year", Date(2019, 5, 10), Date(2019, 6, 1), TireStatus::inUse,
         Date(2025, 5, 10), 6, 6},
        {"and older", Date(2016, 1, 1), Date(2016, 1, 1), TireStatus::stored, Date(2025, 5, 10), 6, 9},
        {"29 February: not before 28 February", Date(2020, 2, 29), Date(2020, 3, 1), TireStatus::inUse,
         Date(2026, 2, 27), 6, std::nullopt},
        {"29 February: old on 28 February of a common year", Date(2020, 2, 29), Date(2020, 3, 1),
         TireStatus::inUse, Date(2026, 2, 28), 6, 6},
        {"29 February: in a leap year on 29 February", Date(2020, 2, 29), Date(2020, 3, 1), TireStatus::inUse,
         Date(2028, 2, 28), 8, std::nullopt},
        {"29 February: in a leap year on 29 February, the day", Date(2020, 2, 29), Date(2020, 3, 1),
         TireStatus::inUse, Date(2028, 2, 29), 8, 8},
        {"without a purchase date: from the management start", std::nullopt, Date(2018, 4, 1),
         TireStatus::inUse, Date(2025, 4, 1), 7, 7},
        {"a later limit", Date(2019, 5, 10), Date(2019, 6, 1), TireStatus::inUse, Date(2025, 5, 10), 7,
         std::nullopt},
        {"disposed", Date(2010, 1, 1), Date(2010, 1, 1), TireStatus::disposed, Date(2025, 5, 10), 6,
         std::nullopt},
        {"bought after today", Date(2026, 1, 1), Date(2026, 1, 1), TireStatus::stored, Date(2025, 5, 10), 5,
         std::nullopt},
    };
    for (const auto& c : cases) {
        Tire tire;
        tire.purchaseDate = c.purchased;
        tire.managementStartDate = c.managed;
        tire.status = c.status;
        EXPECT_EQ(oldTireAge(tire, c.today, c.limit), c.age) << c.name;
    }
}

} // namespace

} // namespace rolvane
