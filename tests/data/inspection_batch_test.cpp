// A round of inspections: each row checked against its tire and written as saveTreadInspection
// would, all rows or none.
#include "domain/errors.h"
#include "domain/tread_rules.h"
#include "support/database_dump.h"
#include "support/store_builders.h"
#include "support/temp_database.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace rolvane {
namespace {

using testing::addReading;
using testing::addVehicle;
using testing::day;
using ::testing::ElementsAre;

// 30 tires of 16 mm managed from January, each mounted on a truck read in February and March; the
// round measures them on 2024-03-31.
struct RoundFleet {
    // Tire ids in creation order; round[i] is the record for tires[i], so a round index names the
    // tire's position.
    std::vector<std::int64_t> tires;
    std::vector<InspectionRecord> round;

    explicit RoundFleet(AppDatabase& db) {
        for (int i = 0; i < 30; ++i) {
            // A truck per tire leaves each truck's front-left position free for its one tire.
            const std::int64_t truck = addVehicle(db, std::to_string(i + 1) + "号車");
            Tire tire = testing::newTire("T" + std::to_string(100 + i), 1000);
            tire.managementStartDate = day("2024-01-01");
            tire.initialTreadDepth = 16.0;
            tires.push_back(db.saveTire(tire));
            // Mounted at odometer 20000. The reading of 23000 + i puts tire i at 1000 + 3000 + i
            // by the round's date, so tire 5 is at 4005.
            db.install(day("2024-02-01"), 20000, TirePosition::frontLeft, tires.back(), truck);
            addReading(db, truck, "2024-03-31", 23000 + i);
            // 14.5 mm is below the 16.0 mm start depth, so every row left unchanged is accepted.
            round.push_back({tires.back(), day("2024-03-31"), 14.5, ""});
        }
    }
};

TEST(SaveTreadInspections, ARefusedRowInTheMiddleLeavesTheFileAsItWas) {
    testing::TempDatabase store;
    RoundFleet fleet(store.db());
    // An inspection already stored for tire 3 on the round's date; a refused batch must not
    // replace it.
    store->saveTreadInspection(fleet.tires[3], day("2024-03-31"), 15.0, "前回のメモ");
    // 17.5 is 1.5 mm deeper than the 16.0 start, more than the 1.0 mm allowance; the next row is
    // negative, and the third is dated before the 2024-01-01 start.
    fleet.round[12].treadDepth = 17.5;
    fleet.round[20].treadDepth = -0.5;
    fleet.round[25].date = day("2023-12-31");
    const std::string dump = testing::dumpDatabase(store->db());

    try {
        // All three faults are gathered with their zero-based row indexes, in row order, rather
        // than stopping at the first.
        store->saveTreadInspections(fleet.round);
        FAIL() << "three rows are refused";
    } catch (const BatchRefusal& refusal) {
        EXPECT_THAT(
            refusal.refusals(),
            ElementsAre(RowRefusal{12, "管理開始時の溝（16.0mm）より1.0mmを超えて深い値は登録できません。"},
                        RowRefusal{20, kTreadDepthMessage},
                        RowRefusal{25, kInspectionBeforeManagementMessage}));
    }

    // Nothing of the 27 acceptable rows was written and tire 3's earlier note survived.
    EXPECT_EQ(testing::dumpDatabase(store->db()), dump);
}

TEST(SaveTreadInspections, WritesWhatSavingTheRowsOneByOneWrites) {
    testing::TempDatabase oneByOne, batch;
    const RoundFleet single(oneByOne.db());
    RoundFleet round(batch.db());
    // A depth just within the allowance, and a second measurement of a day that replaces the first.
    round.round[0].treadDepth = 17.0;
    round.round[1].notes = "偏摩耗";
    // A second record for tires[2] on the same day, placed last, so both paths end with it
    // replacing the first.
    round.round.push_back({round.tires[2], day("2024-03-31"), 13.0, "測り直し"});
    for (const InspectionRecord& record : round.round) {
        oneByOne->saveTreadInspection(record.tireId, record.date, record.treadDepth, record.notes);
    }

    batch->saveTreadInspections(round.round);

    // Compared through the reads: the two files differ in their rows' creation times and ids.
    auto withoutIds = [](std::vector<InspectionRow> rows) {
        for (InspectionRow& row : rows) {
            row.id = 0;
        }
        return rows;
    };
    EXPECT_EQ(withoutIds(batch->treadInspections()), withoutIds(oneByOne->treadInspections()));
    // 31 records leave 30 rows because the re-measurement replaced its tire's first row.
    ASSERT_EQ(batch->treadInspections().size(), 30u);
    // 1000 is the tire's start distance plus 23005 − 20000 run since mounting.
    EXPECT_EQ(batch->treadInspection(round.tires[5], day("2024-03-31"))->tireDistance, 1000 + 3005)
        << "the distance is frozen as a single inspection freezes it";
    // Every row is on the one round date, so the read for that date returns the full list.
    EXPECT_EQ(withoutIds(batch->treadInspectionsOn({day("2024-03-31")})),
              withoutIds(batch->treadInspections()));
}

TEST(SaveTreadInspections, RefusesATireThatIsGone) {
    testing::TempDatabase store;
    RoundFleet fleet(store.db());
    // The tire is created and deleted, so the row names an id that existed but no longer does.
    const std::int64_t gone = testing::addTire(store.db(), "T999");
    store->deleteTire(gone);
    std::vector<InspectionRecord> round{fleet.round[0], {gone, day("2024-03-31"), 10.0, ""}};

    try {
        store->saveTreadInspections(round);
        FAIL() << "the second tire was deleted";
    } catch (const BatchRefusal& refusal) {
        EXPECT_THAT(refusal.refusals(), ElementsAre(RowRefusal{1, kInspectedTireMissingMessage}));
    }
    // The first row was valid, yet the refusal of row 1 kept it out as well.
    EXPECT_TRUE(store->treadInspections().empty());
}

} // namespace
} // namespace rolvane
