// Writes of vehicles, odometer readings (with the corrections that move installations), brand
// options and settings.
#include "support/register_dump.h"
#include "support/store_builders.h"
#include "support/test_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>

namespace rolvane {
namespace {

using testing::addReading;
using testing::addTire;
using testing::addVehicle;
using testing::day;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Exercises writes of vehicles, odometer readings, brand options and settings. The core is a
// parameterised suite in which each case first builds an installation history and then writes a
// reading for a day that already has one. The store updates that reading in place and moves the
// start or end odometer of that vehicle's installations on that day that carried the old value.
// Installations of other vehicles, or with a different value, are left alone. The helpers
// periodsById and lines turn store state into lists that can be compared, and a diff of two
// register dumps shows that confirming a zero changes a single column.
struct UnitNameCase {
    const char* typed;
    const char* stored;
};

TEST(SaveVehicle, TrimsAndNumbersUnitNames) {
    // Names of plain ASCII digits get "号車" appended once ASCII spaces, ideographic spaces,
    // no-break spaces and tabs are trimmed, so " 12 " becomes "12号車". Names with letters,
    // full-width digits, inner spaces or the suffix already present, and the empty name, are only
    // trimmed.
    const UnitNameCase cases[] = {
        {" 12 ", "12号車"}, {"\u300012\u3000", "12号車"}, {"\u00A012\t", "12号車"}, {"0", "0号車"},
        {"A12", "A12"},     {"12号車", "12号車"},         {"１２", "１２"},         {"12 A", "12 A"},
        {"", ""},
    };
    for (const UnitNameCase& c : cases) {
        // Each case gets a fresh store, so it sees exactly one vehicle.
        testing::TestStore store;
        const std::int64_t id =
            store->saveVehicle(Vehicle{std::nullopt, c.typed, " 品川 ", " 予備車 ", true});
        const auto vehicles = store->vehicles();
        ASSERT_EQ(vehicles.size(), 1u);
        // Streaming the typed text names the failing case in the message.
        EXPECT_EQ(vehicles[0].unitName, c.stored) << c.typed;
        EXPECT_EQ(vehicles[0].registrationNumber, "品川");
        EXPECT_EQ(vehicles[0].notes, "予備車");
        EXPECT_EQ(vehicles[0].id, id);
    }
}

TEST(SaveVehicle, UpdatesByIdAndMayEndUseOnceNoTireIsMounted) {
    testing::TestStore store;
    SqlStore& db = store.db();
    const std::int64_t truck = addVehicle(db, "1号車");
    const std::int64_t tire = addTire(db, "T1");
    // Mounting and then removing the spare gives the truck some history but no open installation.
    // That is the state in which the update below may set active to false.
    db.install(day("2024-04-01"), 100, TirePosition::spare, tire, truck);
    db.remove(day("2024-04-02"), testing::openInstallationOf(db, tire), 100, "保管");

    // Updating by id returns the same id, and " 7 " is stored as "7号車".
    EXPECT_EQ(db.saveVehicle(Vehicle{truck, " 7 ", "r", "", false}), truck);
    // Only the truck existed before, so the new vehicle gets the next id, truck + 1.
    EXPECT_EQ(db.saveVehicle(Vehicle{std::nullopt, "8", "r", "", false}), truck + 1)
        << "a new vehicle may be inactive";

    const auto vehicles = db.vehicles();
    ASSERT_EQ(vehicles.size(), 2u);
    EXPECT_EQ(vehicles[0], (Vehicle{truck, "7号車", "r", "", false}));
}

TEST(DeleteVehicle, DeletesAVehicleWithoutHistory) {
    testing::TestStore store;
    const std::int64_t kept = addVehicle(store.db(), "1号車");
    // A vehicle with no readings and no installations is deleted outright.
    store->deleteVehicle(addVehicle(store.db(), "2号車"));
    ASSERT_EQ(store->vehicles().size(), 1u);
    EXPECT_EQ(store->vehicles()[0].id, kept);
}

TEST(SaveMeterRecord, AcceptsValuesEqualToTheNeighbours) {
    testing::TestStore store;
    const std::int64_t truck = addVehicle(store.db(), "1号車");
    // The April 1 reading of 50000 and the June 1 reading of 60000 bound the readings written
    // between them.
    addReading(store.db(), truck, "2024-04-01", 50000);
    addReading(store.db(), truck, "2024-06-01", 60000);

    // May 1 is written first at 50000, equal to the earlier neighbour. It is then written again at
    // 60000, equal to the later one, which updates the same row. May 2 also equals June 1, and
    // every write is accepted.
    addReading(store.db(), truck, "2024-05-01", 50000);
    addReading(store.db(), truck, "2024-05-01", 60000);
    addReading(store.db(), truck, "2024-05-02", 60000);

    std::vector<std::int64_t> values;
    for (const MeterRow& row : store->meterRows()) {
        values.push_back(row.odometer);
    }
    // Rows come back newest date first: June 1, May 2, May 1, April 1. That makes four rows,
    // because the second May 1 write replaced the first.
    EXPECT_THAT(values, ElementsAre(60000, 60000, 60000, 50000));
}

// One installation row as (tire number, start value, end value or -1 while open).
using Period = std::tuple<std::string, std::int64_t, std::int64_t>;

std::vector<Period> periodsById(SqlStore& db) {
    auto rows = db.installationRows();
    // Sorting by id gives creation order, so the comparison does not depend on the order
    // installationRows returns.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    std::vector<Period> periods;
    for (const InstallationRow& row : rows) {
        // An open installation has no end value and is written as -1.
        periods.emplace_back(row.tireNumber, row.startOdometer, row.endOdometer.value_or(-1));
    }
    return periods;
}

// The case's name also becomes the test instance's name. The date and value form the reading
// written after the history, and expected lists the periods by id once that reading is written.
struct CorrectionCase {
    const char* name;
    // Builds the history of truck "1号車" (and "2号車") with tires T1 and T2.
    std::function<void(SqlStore&, std::int64_t truck, std::int64_t otherTruck, std::int64_t t1,
                       std::int64_t t2)>
        history;
    const char* date;
    std::int64_t corrected;
    std::vector<Period> expected;
};

// gtest prints the case by its name instead of dumping its bytes.
void PrintTo(const CorrectionCase& c, std::ostream* os) {
    *os << c.name;
}

// T1 is mounted at 50000 on April 1 and removed at 60000 on June 1, so each of those two days has
// a reading that a correction can move.
void mountedFromFiftyToSixtyThousand(SqlStore& db, std::int64_t truck, std::int64_t, std::int64_t t1,
                                     std::int64_t) {
    db.install(day("2024-04-01"), 50000, TirePosition::frontLeft, t1, truck);
    db.remove(day("2024-06-01"), testing::openInstallationOf(db, t1), 60000, "保管");
}

const CorrectionCase kCorrections[] = {
    {"MovesTheStartOfAMounting",
     mountedFromFiftyToSixtyThousand,
     "2024-04-01",
     50100,
     {{"T1", 50100, 60000}}},
    {"MovesTheEndOfARemoval", mountedFromFiftyToSixtyThousand, "2024-06-01", 59000, {{"T1", 50000, 59000}}},
    {"MovesBothEndsOfAMoveOnThatDay",
     [](SqlStore& db, std::int64_t truck, std::int64_t, std::int64_t t1, std::int64_t) {
         db.install(day("2024-04-01"), 50000, TirePosition::frontLeft, t1, truck);
         // The move ends T1's first period and starts its second at 55000 on May 1. Both ends take
         // that day's reading, so the correction to 55200 moves both.
         db.move(day("2024-05-01"), testing::openInstallationOf(db, t1), 55000, truck,
                 TirePosition::rearLeftOuter, 55000, "ローテーション");
     },
     "2024-05-01",
     55200,
     {{"T1", 50000, 55200}, {"T1", 55200, -1}}},
    {"MovesARemovalAndAnotherTiresMounting",
     [](SqlStore& db, std::int64_t truck, std::int64_t, std::int64_t t1, std::int64_t t2) {
         db.install(day("2024-04-01"), 50000, TirePosition::frontLeft, t1, truck);
         // T1's removal and T2's mounting share May 1's value of 55000, so correcting it to 54800
         // moves both.
         db.remove(day("2024-05-01"), testing::openInstallationOf(db, t1), 55000, "パンク");
         db.install(day("2024-05-01"), 55000, TirePosition::frontLeft, t2, truck);
     },
     "2024-05-01",
     54800,
     {{"T1", 50000, 54800}, {"T2", 54800, -1}}},
    {"LeavesTheSameValueOfAnotherVehicleAlone",
     [](SqlStore& db, std::int64_t truck, std::int64_t otherTruck, std::int64_t t1, std::int64_t t2) {
         db.install(day("2024-04-01"), 50000, TirePosition::frontLeft, t1, truck);
         // The other truck has the same date and value, but its reading and installation belong to
         // a different vehicle, so T2 stays at 50000.
         db.install(day("2024-04-01"), 50000, TirePosition::frontLeft, t2, otherTruck);
     },
     "2024-04-01",
     50300,
     {{"T1", 50300, -1}, {"T2", 50000, -1}}},
    {"LeavesAMountingOfAnotherValueAlone",
     [](SqlStore& db, std::int64_t truck, std::int64_t, std::int64_t t1, std::int64_t t2) {
         db.install(day("2024-04-01"), 50000, TirePosition::frontLeft, t1, truck);
         // Old data: a mounting whose value differs from the reading of its day.
         testing::insertRawInstallation(db, {t2, truck, "spare", "2024-04-01", 49000});
     },
     "2024-04-01",
     50300,
     {{"T1", 50300, -1}, {"T2", 49000, -1}}},
};

class MeterCorrection : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(MeterCorrection, MovesTheInstallationsThatUseTheReading) {
    const CorrectionCase& c = GetParam();
    testing::TestStore store;
    SqlStore& db = store.db();
    const std::int64_t truck = addVehicle(db, "1号車");
    const std::int64_t otherTruck = addVehicle(db, "2号車");
    c.history(db, truck, otherTruck, addTire(db, "T1"), addTire(db, "T2"));
    // Counted after the history, whose installs and removes recorded the day readings, so the
    // correction can be shown not to add a row.
    const std::size_t readings = db.meterRows().size();

    // Writing a reading for a date that already has one is what makes this a correction.
    addReading(db, truck, c.date, c.corrected);

    EXPECT_THAT(periodsById(db), ElementsAreArray(c.expected));
    const auto rows = db.meterRows();
    EXPECT_EQ(rows.size(), readings) << "the reading of the day is updated, not added";
    // Looks up the truck's reading of the corrected date; the other truck may have one for the
    // same day.
    const auto corrected = std::find_if(rows.begin(), rows.end(), [&](const MeterRow& row) {
        return row.vehicleId == truck && row.recordDate == c.date;
    });
    ASSERT_NE(corrected, rows.end());
    EXPECT_EQ(corrected->odometer, c.corrected);
}

// Each instance is named after the case's name field instead of its index.
INSTANTIATE_TEST_SUITE_P(Readings, MeterCorrection, ::testing::ValuesIn(kCorrections),
                         [](const auto& info) { return std::string(info.param.name); });

// Splits a dump into lines so that two dumps can be compared row by row.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

TEST(SaveMeterRecord, ConfirmingZeroAloneChangesOnlyThatColumn) {
    testing::TestStore store;
    SqlStore& db = store.db();
    const std::int64_t truck = addVehicle(db, "1号車");
    // The install records the April 1 reading, id 1, at 50000 with confirmed_zero 0.
    db.install(day("2024-04-01"), 50000, TirePosition::frontLeft, addTire(db, "T1"), truck);
    addReading(db, truck, "2024-05-01", 50000);
    const auto before = lines(testing::dumpRegister(db.connection()));

    // The trailing true rewrites the same value with the zero confirmation set.
    addReading(db, truck, "2024-04-01", 50000, true);

    const auto after = lines(testing::dumpRegister(db.connection()));
    // Equal line counts show that no row was added or removed, so comparing line by line pairs the
    // same rows.
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::pair<std::string, std::string>> changed;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i]) {
            changed.emplace_back(before[i], after[i]);
        }
    }
    // Only the reading's line changes. The installation that uses its value stays as it was.
    ASSERT_EQ(changed.size(), 1u);
    // A reading is dumped as id|vehicle_id|record_date|odometer|confirmed_zero.
    EXPECT_EQ(changed[0].first, "  1|1|'2024-04-01'|50000|0");
    EXPECT_EQ(changed[0].second, "  1|1|'2024-04-01'|50000|1");
}

TEST(DeleteMeterRecord, ReadingOfADeletedHistoryCanGo) {
    testing::TestStore store;
    SqlStore& db = store.db();
    const std::int64_t truck = addVehicle(db, "1号車");
    const std::int64_t tire = addTire(db, "T1");
    db.install(day("2024-04-01"), 50000, TirePosition::frontLeft, tire, truck);
    const std::int64_t period = testing::openInstallationOf(db, tire);
    db.remove(day("2024-05-01"), period, 55000, "保管");

    // Deleting the history leaves the two readings that the install and the removal recorded.
    db.deleteInstallationHistory(period);
    EXPECT_EQ(db.meterRows().size(), 2u) << "the readings stay with the deleted history";
    // With no installation left using them, each reading can then be deleted by its id.
    db.deleteMeterRecord(testing::readingId(db, truck, "2024-04-01"));
    db.deleteMeterRecord(testing::readingId(db, truck, "2024-05-01"));

    EXPECT_TRUE(db.meterRows().empty());
}

TEST(BrandOptions, KeepOneSpellingPerNameInAnyCase) {
    testing::TestStore store;
    store->saveTireBrandOption("ACME");
    // "acme" matches "ACME" regardless of case, so no second option is added and the first
    // spelling stays.
    store->saveTireBrandOption("acme");
    // Stored trimmed of the leading space and the trailing ideographic space, as "Bravo".
    store->saveTireBrandOption(" Bravo\u3000");
    EXPECT_THAT(store->tireBrandOptions(), ElementsAre("ACME", "Bravo"));

    // The lowercase name deletes the stored "ACME" and reports one row; an absent name reports 0.
    EXPECT_EQ(store->deleteTireBrandOption("acme"), 1);
    EXPECT_EQ(store->deleteTireBrandOption("missing"), 0);
    EXPECT_THAT(store->tireBrandOptions(), ElementsAre("Bravo"));
}

TEST(Settings, SetSettingReplacesTheRowWithDecimalText) {
    testing::TestStore store;
    store->setSetting(Setting::fiscalStartMonth, 10);
    // The second call replaces the row written by the first, so a single row remains.
    store->setSetting(Setting::fiscalStartMonth, 1);
    // Read directly from the table to see the stored value as text, not as an integer.
    const auto rows =
        store->connection().prepare("SELECT value FROM settings WHERE key='fiscal_start_month'", {});
    ASSERT_TRUE(rows->step());
    EXPECT_EQ(rows->column(0), Value(std::string("1")));
    // No second row exists for the key.
    EXPECT_FALSE(rows->step());
}

} // namespace
} // namespace rolvane
