// A batch of readings: each row checked and written as saveMeterRecord would, all rows or none.
#include "domain/errors.h"
#include "support/register_dump.h"
#include "support/store_builders.h"
#include "support/test_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace rolvane {
namespace {

using testing::addReading;
using testing::addTire;
using testing::addVehicle;
using testing::day;
using ::testing::ElementsAre;

// The store's messages for the three refusals these tests provoke; RowRefusal pairs each with a
// batch index.
const char* const kBatchBelowPrevious = "前回のメーター値より小さい値は登録できません。";
const char* const kBatchAboveNext = "次回のメーター値より大きい値は登録できません。";
const char* const kAboveRemoval = "修正値が同じタイヤの取り外し時メーターを超えています。";

// Reads the whole file as raw bytes so it can be compared before and after, byte for byte.
std::string fileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// 45 trucks read at the end of April and June; the batch fills in May.
struct MayFleet {
    std::vector<std::int64_t> trucks;
    std::vector<MeterRecord> may;

    // Truck i+1 reads 10000·(i+1) on 30 April and 4000 more on 30 June, and its May record sits
    // 2000 above April. For example, truck 41 has 410000, 414000 and a May value of 412000.
    explicit MayFleet(SqlStore& db) {
        for (int i = 0; i < 45; ++i) {
            trucks.push_back(addVehicle(db, std::to_string(i + 1) + "号車"));
            addReading(db, trucks.back(), "2024-04-30", 10000 * (i + 1));
            addReading(db, trucks.back(), "2024-06-30", 10000 * (i + 1) + 4000);
            may.push_back({trucks.back(), day("2024-05-31"), 10000 * (i + 1) + 2000, false});
        }
    }
};

TEST(SaveMeterRecords, ARefusedRowLeavesTheFileByteForByteAsItWas) {
    testing::TestStore store;
    MayFleet fleet(store.db());
    // 409999 is one below truck 41's April reading of 410000, so index 40 must be refused.
    fleet.may[40].odometer = 10000 * 41 - 1;
    const std::string dump = testing::dumpRegister(store->connection());
    const std::optional<std::string> file = store.filePath();
    // A store without a file has nothing to compare, so bytes stays empty and the file check below
    // is skipped.
    const std::string bytes = file ? fileBytes(*file) : "";

    try {
        store->saveMeterRecords(fleet.may);
        FAIL() << "row 40 is below its previous reading";
    } catch (const BatchRefusal& refusal) {
        // Each refusal pairs the batch index with its message, and what() gives the first
        // refusal's message.
        EXPECT_THAT(refusal.refusals(), ElementsAre(RowRefusal{40, kBatchBelowPrevious}));
        EXPECT_STREQ(refusal.what(), kBatchBelowPrevious);
    }

    // The dump must equal the one taken before, which shows that no row of the batch was written.
    EXPECT_EQ(testing::dumpRegister(store->connection()), dump);
    if (file) {
        EXPECT_EQ(fileBytes(*file), bytes);
    }
}

TEST(SaveMeterRecords, NamesEveryRefusedRowWithTheStoresMessage) {
    testing::TestStore store;
    SqlStore& db = store.db();
    MayFleet fleet(db);
    // T1 was mounted on the first truck at the end of April and taken off on the same day.
    const std::int64_t tire = addTire(db, "T1");
    // Installed and removed at 10000 on 30 April, so that reading is the tire's removal reading.
    db.install(day("2024-04-30"), 10000, TirePosition::spare, tire, fleet.trucks[0]);
    db.remove(day("2024-04-30"), testing::openInstallationOf(db, tire), 10000, "保管");
    std::vector<MeterRecord> batch = fleet.may;
    // Truck 4's June reading is 44000, and 44001 is above it.
    batch[3].odometer = 40000 + 4001;
    // Zero is below truck 41's April reading of 410000.
    batch[40].odometer = 0;
    // Index 45 corrects truck 1's 30 April reading to 10001, past the removal at 10000 on that
    // day.
    batch.push_back({fleet.trucks[0], day("2024-04-30"), 10001, false});
    const std::string before = testing::dumpRegister(db.connection());

    try {
        db.saveMeterRecords(batch);
        FAIL() << "three rows are refused";
    } catch (const BatchRefusal& refusal) {
        EXPECT_THAT(refusal.refusals(),
                    ElementsAre(RowRefusal{3, kBatchAboveNext}, RowRefusal{40, kBatchBelowPrevious},
                                RowRefusal{45, kAboveRemoval}));
        // what() carries the message of the lowest refused index, 3.
        EXPECT_STREQ(refusal.what(), kBatchAboveNext);
    }
    EXPECT_EQ(testing::dumpRegister(db.connection()), before);
}

// A month-end with a correction that moves a tire's move on that day, a new reading checked against
// the corrected one, a zero month confirmed, and rows of several vehicles interleaved.
void buildHistory(SqlStore& db) {
    const std::int64_t truck = addVehicle(db, "1号車");
    const std::int64_t idle = addVehicle(db, "2号車");
    const std::int64_t spare = addVehicle(db, "3号車");
    const std::int64_t tire = addTire(db, "T1");
    db.install(day("2024-04-30"), 50000, TirePosition::frontLeft, tire, truck);
    db.move(day("2024-05-31"), testing::openInstallationOf(db, tire), 55000, truck,
            TirePosition::rearLeftOuter, 55000, "ローテーション");
    addReading(db, idle, "2024-04-30", 10000);
    // The same value a month later gives a month with no distance.
    addReading(db, idle, "2024-05-31", 10000);
    addReading(db, spare, "2024-04-30", 7000);
}

std::vector<MeterRecord> monthEndBatch(SqlStore& db) {
    const auto vehicles = db.vehicles();
    // Vehicles are listed by unit name, so indexes 0, 1 and 2 are the vehicles buildHistory made
    // as 1号車, 2号車 and 3号車.
    const std::int64_t truck = *vehicles[0].id, idle = *vehicles[1].id, spare = *vehicles[2].id;
    // 55200 corrects the 55000 reading that the move ends and starts at. The idle and spare rows
    // confirm zero months, and the spare's June row comes before its May row, so the batch must
    // accept dates out of order.
    return {
        {truck, day("2024-05-31"), 55200, false}, {idle, day("2024-05-31"), 10000, true},
        {truck, day("2024-06-30"), 55200, false}, {idle, day("2024-06-30"), 10500, false},
        {spare, day("2024-06-30"), 7000, true},   {spare, day("2024-05-31"), 7000, false},
    };
}

TEST(SaveMeterRecords, WritesWhatSavingTheRowsOneByOneWrites) {
    testing::TestStore oneByOne, batch;
    buildHistory(oneByOne.db());
    buildHistory(batch.db());
    // The reference saves each row on its own, in the batch's order.
    for (const MeterRecord& record : monthEndBatch(oneByOne.db())) {
        oneByOne->saveMeterRecord(record);
    }

    batch->saveMeterRecords(monthEndBatch(batch.db()));

    // Compared through the reads: the two files differ in their rows' creation times.
    EXPECT_EQ(batch->meterRows(), oneByOne->meterRows());
    EXPECT_EQ(batch->installationRows(), oneByOne->installationRows());
    std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> periods;
    for (const InstallationRow& row : batch->installationRows()) {
        // Collects the start and end odometers of each period so they can be compared without
        // regard to order.
        periods.emplace_back(row.startOdometer, row.endOdometer);
    }
    EXPECT_THAT(periods, ::testing::UnorderedElementsAre(std::pair(50000, std::optional<std::int64_t>(55200)),
                                                         std::pair(55200, std::optional<std::int64_t>())))
        << "the correction moved both ends of the move";
}

} // namespace
} // namespace rolvane
