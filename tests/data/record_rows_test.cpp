// Records from database rows: conversions and the failures that fail a whole read.
#include "data/record_rows.h"
#include "support/failure_kind.h"
#include "support/store_builders.h"
#include "support/temp_database.h"

#include "domain/errors.h"

#include <gtest/gtest.h>

#include <functional>

namespace rolvane {
namespace {

using testing::failureOf;

// A complete, valid stored tire row. Columns not listed here, such as purchase_date or the tread
// depths, are absent from the map unless a case adds them.
ValueMap storedTire() {
    return ValueMap{{"id", std::int64_t(1)},
                    {"number", std::string("T001")},
                    {"brand", std::string("ACME X1")},
                    {"size", std::string("245/70R19.5")},
                    {"kind", std::string("winter")},
                    {"replacement_distance", std::int64_t(40000)},
                    {"initial_distance", std::int64_t(1200)},
                    {"management_start_date", std::string("2024-01-15")},
                    {"notes", std::string("n")},
                    {"status", std::string("stored")}};
}

struct TireRowCase {
    const char* name;
    // Each pair sets one column; a default-constructed Value is what the case names call absent.
    std::vector<std::pair<std::string, Value>> changes;
    // "none" or the failure that recordFromRow<Tire> raises.
    const char* failure;
    // The check does nothing by default, so failing cases need none. It runs only when conversion
    // produced a tire.
    std::function<void(const Tire&)> check = [](const Tire&) {};
};

const TireRowCase kTireRowCases[] = {
    {"AbsentTextsAreEmpty",
     {{"brand", {}}, {"size", {}}, {"notes", {}}},
     "none",
     [](const Tire& t) {
         EXPECT_EQ(t.brand, "");
         EXPECT_EQ(t.size, "");
         EXPECT_EQ(t.notes, "");
     }},
    {"IntegerTreadIsReal",
     {{"initial_tread_depth", std::int64_t(7)}, {"replacement_tread_depth", 1.6}},
     "none",
     [](const Tire& t) {
         EXPECT_EQ(t.initialTreadDepth, std::optional<double>(7.0));
         EXPECT_EQ(t.replacementTreadDepth, std::optional<double>(1.6));
     }},
    {"AbsentInitialDistanceStaysAbsent",
     {{"initial_distance", {}}},
     "none",
     [](const Tire& t) { EXPECT_EQ(t.initialDistance, std::nullopt); }},
    {"StoredTextsAndDates",
     {{"purchase_date", std::string("2023-12-24")}, {"unknown_extra", std::string("ignored")}},
     "none",
     [](const Tire& t) {
         EXPECT_EQ(t.id, 1);
         EXPECT_EQ(t.kind, TireKind::winter);
         EXPECT_EQ(t.status, TireStatus::stored);
         EXPECT_EQ(t.purchaseDate, Date(2023, 12, 24));
         EXPECT_EQ(t.managementStartDate, Date(2024, 1, 15));
         EXPECT_EQ(t.initialDistance, 1200);
         EXPECT_EQ(t.purchaseAmount, std::nullopt);
     }},
    {"TextId", {{"id", std::string("1")}}, "TypeError"},
    {"AbsentNumber", {{"number", {}}}, "TypeError"},
    {"AbsentReplacementDistance", {{"replacement_distance", {}}}, "TypeError"},
    {"RealReplacementDistance", {{"replacement_distance", 40000.5}}, "TypeError"},
    {"UnknownKind", {{"kind", std::string("Summer")}}, "ArgumentError"},
    {"UnknownStatus", {{"status", std::string("lost")}}, "ArgumentError"},
    {"BadStartDate", {{"management_start_date", std::string("2024/01/15")}}, "FormatError"},
    {"BadPurchaseDate", {{"purchase_date", std::string("soon")}}, "FormatError"},
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const TireRowCase& c, std::ostream* os) {
    *os << c.name;
}

class TireFromRow : public ::testing::TestWithParam<TireRowCase> {};

TEST_P(TireFromRow, ConvertsOrFails) {
    const TireRowCase& c = GetParam();
    ValueMap row = storedTire();
    // set replaces the column's value or adds the column, which is how the extra columns enter.
    for (const auto& [column, value] : c.changes) {
        row.set(column, value);
    }
    std::optional<Tire> tire;
    // failureOf runs the conversion and names the failure kind, or "none" when it returns. tire is
    // assigned only on success.
    EXPECT_EQ(failureOf([&] { tire = recordFromRow<Tire>(row); }), c.failure);
    if (tire) {
        c.check(*tire);
    }
}

// Each case's name becomes its test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Columns, TireFromRow, ::testing::ValuesIn(kTireRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the integer 1 counts as active: 2 and 0 both read false. The absent notes column reads as
// "".
TEST(VehicleFromRow, ActiveOnlyForTheInteger1) {
    const auto vehicle = [](Value id, Value active) {
        return recordFromRow<Vehicle>(ValueMap{{"id", id},
                                               {"unit_name", std::string("3号車")},
                                               {"registration_number", std::string("r")},
                                               {"active", active}});
    };
    EXPECT_TRUE(vehicle(std::int64_t(4), std::int64_t(1)).active);
    EXPECT_FALSE(vehicle(std::int64_t(4), std::int64_t(2)).active);
    EXPECT_FALSE(vehicle(std::int64_t(4), std::int64_t(0)).active);
    EXPECT_EQ(vehicle(std::int64_t(4), std::int64_t(1)).notes, "");
    EXPECT_EQ(failureOf([&] { vehicle(std::string("4"), std::int64_t(1)); }), "TypeError");
}

// The rows of one statement read by name: the reader keeps each column's place, and a name asked
// out of the usual order still reads its own column.
TEST(RowReader, ReadsEachNameWhateverTheOrderOfAsking) {
    ValueMap row{{"id", std::int64_t(1)}, {"name", std::string("a")}, {"depth", 2.5}};
    RowReader reader(row);
    const auto readAll = [&] {
        return std::tuple(reader.requireInt("id"), reader.requireText("name"),
                          reader.optionalNumber("depth"));
    };
    EXPECT_EQ(readAll(), std::tuple(1, "a", 2.5));

    // The same reader sees the new values, so it reads through to the row rather than keeping
    // copies.
    row.set("id", std::int64_t(2));
    row.set("name", std::string("b"));
    EXPECT_EQ(readAll(), std::tuple(2, "b", 2.5));
    EXPECT_EQ(reader.optionalNumber("depth"), 2.5);
    EXPECT_EQ(reader.optionalText("unknown"), std::nullopt);
    EXPECT_EQ(reader.requireText("name"), "b");
    EXPECT_EQ(reader.requireInt("id"), 2);
    // A text column asked for as an integer fails, and the next line shows the reader still reads
    // normally afterwards.
    EXPECT_EQ(failureOf([&] { reader.requireInt("name"); }), "TypeError");
    EXPECT_EQ(readAll(), std::tuple(2, "b", 2.5));
}

struct BadRowCase {
    const char* name;
    // Inserted after one good vehicle and one good tire.
    const char* insert;
    std::function<void(AppDatabase&)> read;
    const char* failure;
};

// The raw inserts bypass the store's checks. Each sets only one bad column: 'summer' and
// '2024-01-01' are valid elsewhere, so the named failure comes from that column.
const BadRowCase kBadRowCases[] = {
    {"KindNamesNoValue",
     "INSERT INTO tires(number, kind, replacement_distance, management_start_date) "
     "VALUES ('T9', 'Summer', 1, '2024-01-01')",
     [](AppDatabase& db) { db.tires(); }, "ArgumentError"},
    {"StatusNamesNoValue",
     "INSERT INTO tires(number, kind, replacement_distance, management_start_date, status) "
     "VALUES ('T9', 'summer', 1, '2024-01-01', 'inuse')",
     [](AppDatabase& db) { db.tires(); }, "ArgumentError"},
    {"DateDoesNotParse",
     "INSERT INTO tires(number, kind, replacement_distance, management_start_date) "
     "VALUES ('T9', 'summer', 1, '2024-1-1')",
     [](AppDatabase& db) { db.tires(); }, "FormatError"},
    {"DistanceIsText",
     "INSERT INTO tires(number, kind, replacement_distance, management_start_date) "
     "VALUES ('T9', 'summer', 'far', '2024-01-01')",
     [](AppDatabase& db) { db.tires(); }, "TypeError"},
};

void PrintTo(const BadRowCase& c, std::ostream* os) {
    *os << c.name;
}

class BadRow : public ::testing::TestWithParam<BadRowCase> {};

// A good vehicle and tire come first, so the assertion shows one bad row makes the whole read
// throw rather than being skipped.
TEST_P(BadRow, FailsTheWholeRead) {
    testing::TempDatabase store;
    testing::addVehicle(store.db(), "1号車");
    testing::addTire(store.db(), "T1");
    testing::execSql(store.db(), GetParam().insert);
    EXPECT_EQ(failureOf([&] { GetParam().read(store.db()); }), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(Reads, BadRow, ::testing::ValuesIn(kBadRowCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rolvane
