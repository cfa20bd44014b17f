/*
 * Tests treadMeasurementRefusal, which gives the message refusing a tread reading, or none when
 * the reading is accepted.
 */
#include "domain/tread_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace rolvane {
namespace {

TEST(TreadMeasurementRefusal, RefusesWhatNoGaugeReads) {
    Tire tire;
    tire.managementStartDate = Date(2024, 1, 1);
    tire.initialTreadDepth = 8.0;
    const std::string tooDeep = "管理開始時の溝（8.0mm）より1.0mmを超えて深い値は登録できません。";
    struct Case {
        Date date;
        double depth;
        std::optional<std::string> refusal;
    };
    const Case cases[] = {
        {{2024, 3, 1}, 0.0, std::nullopt},
        {{2024, 3, 1}, 7.2, std::nullopt},
        {{2024, 3, 1}, 9.0, std::nullopt},
        {{2024, 3, 1}, 9.01, tooDeep},
        {{2024, 3, 1}, -0.1, kTreadDepthMessage},
        {{2024, 3, 1}, std::numeric_limits<double>::infinity(), kTreadDepthMessage},
        {{2024, 1, 1}, 8.0, std::nullopt},
        {{2023, 12, 31}, 8.0, kInspectionBeforeManagementMessage},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(treadMeasurementRefusal(tire, c.date, c.depth), c.refusal)
            << c.date.text() << " " << c.depth;
    }
    tire.initialTreadDepth.reset();
    EXPECT_EQ(treadMeasurementRefusal(tire, {2024, 3, 1}, 30.0), std::nullopt)
        << "without an initial depth there is nothing to be deeper than";
}

} // namespace
} // namespace rolvane
