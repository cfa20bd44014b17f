// Every refusal of the store's writes leaves the database exactly as it was, including readings that
// an installation write had already added before it was refused.
#include "support/failure_kind.h"
#include "support/register_dump.h"
#include "support/store_builders.h"
#include "support/test_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace rolvane {
namespace {

using testing::addReading;
using testing::addTire;
using testing::addVehicle;
using testing::day;
using ::testing::Eq;
using ::testing::Matcher;
using ::testing::StartsWith;

// A small fleet in which every refusal can be reached.
struct Scene {
    std::int64_t truckA =
        0; // M1 at frontLeft and M3 at rearLeftOuter since 04-01; readings 04-01, 05-01, 06-01
    std::int64_t truckB = 0; // Z1 mounted and removed on 05-10 at 12,000; reading 04-01
    std::int64_t truckE = 0; // one reading, no installation
    // Ids of the tires that cases name directly; M3 and Z1 stay local to the constructor because
    // no case refers to them by id.
    std::int64_t m1 = 0, m2 = 0, s1 = 0, d1 = 0, r1 = 0, p1 = 0;
    std::int64_t m1Open = 0;   // open installation of M1
    std::int64_t m2Closed = 0; // M2 on truck A from 04-01 50,000 to 05-01 55,000

    // Builds the scene through the store's own writes, apart from the purchase row, so every case
    // starts from a register the writes accept; tires must exist before the installations that
    // name them.
    explicit Scene(SqlStore& db) {
        truckA = addVehicle(db, "1号車");
        truckB = addVehicle(db, "2号車");
        truckE = addVehicle(db, "5号車");
        m1 = addTire(db, "M1");
        m2 = addTire(db, "M2");
        const std::int64_t m3 = addTire(db, "M3");
        const std::int64_t z1 = addTire(db, "Z1");
        s1 = addTire(db, "S1");
        // D1 is saved already disposed, so it has no history and InstallDisposedTire is refused
        // for its status alone.
        Tire disposed = testing::newTire("D1");
        disposed.status = TireStatus::disposed;
        d1 = db.saveTire(disposed);
        r1 = addTire(db, "R1");
        p1 = addTire(db, "P1");

        db.install(day("2024-04-01"), 50000, TirePosition::frontLeft, m1, truckA);
        db.install(day("2024-04-01"), 50000, TirePosition::frontRight, m2, truckA);
        db.install(day("2024-04-01"), 50000, TirePosition::rearLeftOuter, m3, truckA);
        // M2's open installation id must be taken before its removal below, because after it M2
        // has no open installation to look up.
        m1Open = testing::openInstallationOf(db, m1);
        m2Closed = testing::openInstallationOf(db, m2);
        // Closing M2 on 05-01 at 55,000 frees frontRight and leaves m2Closed as a finished period
        // that the install, move and remove cases run into.
        db.remove(day("2024-05-01"), m2Closed, 55000, "保管");
        // The 06-01 value of 60,000 is the upper neighbour that ReadingAboveNext and the same-day
        // install, move and remove cases compare against.
        addReading(db, truckA, "2024-06-01", 60000);

        addReading(db, truckB, "2024-04-01", 10000);
        // Mounting and removing Z1 on the same day at the same value gives truck B a 05-10 with
        // both a mount value and a removal value of 12,000, so one unit above or below breaks one
        // side each.
        db.install(day("2024-05-10"), 12000, TirePosition::spare, z1, truckB);
        db.remove(day("2024-05-10"), testing::openInstallationOf(db, z1), 12000, "保管");

        // Truck E carries a reading but no installation, so DeleteVehicleWithReadings is refused
        // for the reading alone.
        addReading(db, truckE, "2024-04-01", 1000);

        // S1 has only an inspection and is never mounted, so install and move cases can use it
        // without hitting the already-mounted rule.
        db.saveTreadInspection(s1, day("2024-05-01"), 9.0, "");
        // R1 has only a replacement record, so deleting it passes the store's own check and
        // reaches the foreign key.
        db.saveReplacementRecord(r1, day("2024-05-01"), "摩耗", 40000, 50000, "");
        // The purchase is inserted in SQL directly; P1 has no other history, so
        // DeleteTireWithPurchases is refused for the purchase alone.
        testing::execSql(db,
                         "INSERT INTO purchases(tire_id, amount) VALUES (" + std::to_string(p1) + ", 30000)");
        db.saveTireBrandOption("ACME");
    }
};

// One refused write: call performs it against the scene, failure matches the text failureOf
// reports for what it threw, and damage, when set, runs before the snapshot is taken.
struct RefusalCase {
    const char* name;
    std::function<void(SqlStore&, const Scene&)> call;
    Matcher<std::string> failure;
    // Brings the scene into a state that the writes themselves never produce.
    std::function<void(SqlStore&, const Scene&)> damage = nullptr;
};

// Matches the exact text of a StateError with the given message; any other error class or wording
// fails the case.
Matcher<std::string> refused(const char* message) {
    return Eq(std::string("StateError: ") + message);
}
// Database-level refusals are matched by refusedByConstraint, which takes the constraint kind
// alongside the SQLite message text.
Matcher<std::string> constraint(testing::Constraint kind, const char* sqliteMessage) {
    return testing::refusedByConstraint(kind, sqliteMessage);
}
// Used where only the error class is pinned down, as for ids that do not exist in the scene.
const Matcher<std::string> kAnyStateError = StartsWith("StateError: ");

// Messages shared by several cases below, kept once so they cannot drift apart between cases.
const char* const kSameDayOtherReading = "同じ車両・同じ日付に異なるメーター値があります。";
const char* const kAlreadyMounted = "このタイヤは指定期間にすでに取り付けられています。";
const char* const kBadMoveSource = "移動元の日付またはメーター値が不正です。";
const char* const kBelowPrevious = "前回のメーター値より小さい値は登録できません。";
const char* const kAboveNext = "次回のメーター値より大きい値は登録できません。";
// The SQLite unique-constraint text on installations over vehicle and position, which is how an
// occupied wheel is refused.
const char* const kOccupied = "UNIQUE constraint failed: installations.vehicle_id, installations.position";

// Builds a new tire with the given replacement and starting distance, so a case can push one
// column past its check constraint.
Tire storedTire(const char* number, std::int64_t replacementDistance,
                std::optional<std::int64_t> initialDistance) {
    Tire tire = testing::newTire(number, initialDistance);
    tire.replacementDistance = replacementDistance;
    return tire;
}

// Each case runs on a fresh scene. Among the one-line cases: 54,999 on 05-15 falls under truck A's
// 55,000 of 05-01, 60,001 exceeds the 60,000 of 06-01, and correcting 04-01 to 60,500 passes both
// later values; on truck B, 12,001 and 11,999 on 05-10 break Z1's removal and mounting values of
// 12,000.
const RefusalCase kCases[] = {
    // Vehicles, readings, brand options
    {"InactiveVehicleWithMountedTire",
     [](SqlStore& db, const Scene& s) {
         // Truck A still carries M1 and M3, so saving it with its flag set to false is refused.
         db.saveVehicle(Vehicle{s.truckA, "1号車", "changed", "", false});
     },
     refused("タイヤが取り付け中の車両は使用終了にできません。先にタイヤを取り外してください。")},
    {"DeleteVehicleWithReadings", [](SqlStore& db, const Scene& s) { db.deleteVehicle(s.truckE); },
     refused("走行距離または取付履歴がある車両は削除できません。「使用終了」に変更してください。")},
    {"DeleteVehicleWithInstallations", [](SqlStore& db, const Scene& s) { db.deleteVehicle(s.truckA); },
     refused("走行距離または取付履歴がある車両は削除できません。「使用終了」に変更してください。")},
    {"ReadingBelowPrevious",
     [](SqlStore& db, const Scene& s) { addReading(db, s.truckA, "2024-05-15", 54999); },
     refused(kBelowPrevious)},
    {"ReadingAboveNext", [](SqlStore& db, const Scene& s) { addReading(db, s.truckA, "2024-05-15", 60001); },
     refused(kAboveNext)},
    {"CorrectionPastTheNextReading",
     [](SqlStore& db, const Scene& s) { addReading(db, s.truckA, "2024-04-01", 60500); },
     refused(kAboveNext)},
    {"NegativeReading", [](SqlStore& db, const Scene& s) { addReading(db, s.truckE, "2024-03-01", -1); },
     constraint(testing::Constraint::check, "CHECK constraint failed")},
    {"CorrectionAboveTheRemovalOfTheSameDay",
     [](SqlStore& db, const Scene& s) { addReading(db, s.truckB, "2024-05-10", 12001); },
     refused("修正値が同じタイヤの取り外し時メーターを超えています。")},
    {"CorrectionBelowTheMountingOfTheSameDay",
     [](SqlStore& db, const Scene& s) { addReading(db, s.truckB, "2024-05-10", 11999); },
     refused("修正値が同じタイヤの取付時メーターより小さくなっています。")},
    {"DeleteReadingInUse",
     [](SqlStore& db, const Scene& s) {
         // The 05-01 reading is the day of M2's removal at 55,000, and the expected message
         // refuses it as in use by tire history.
         db.deleteMeterRecord(testing::readingId(db, s.truckA, "2024-05-01"));
     },
     refused("タイヤ履歴で使用しているため削除できません。メーター値を修正すると、関連履歴も一緒に更新されま"
             "す。")},
    {"DeleteMissingReading", [](SqlStore& db, const Scene&) { db.deleteMeterRecord(9999); }, kAnyStateError},
    {"EmptyBrandOption", [](SqlStore& db, const Scene&) { db.saveTireBrandOption(" \t "); },
     refused("メーカー・銘柄を入力してください。")},

    // Tires, inspections, replacements
    {"DistanceOfMissingTire", [](SqlStore& db, const Scene&) { db.tireDistanceAt(9999, day("2024-06-01")); },
     kAnyStateError},
    {"DuplicateTireNumberInOtherCase",
     [](SqlStore& db, const Scene&) { db.saveTire(storedTire("\u00A0m1 ", 1, 0)); },
     constraint(testing::Constraint::unique, "UNIQUE constraint failed: tires.number")},
    {"ZeroReplacementDistance", [](SqlStore& db, const Scene&) { db.saveTire(storedTire("N1", 0, 0)); },
     constraint(testing::Constraint::check, "CHECK constraint failed")},
    {"NegativeInitialDistance", [](SqlStore& db, const Scene&) { db.saveTire(storedTire("N1", 1, -1)); },
     constraint(testing::Constraint::check, "CHECK constraint failed")},
    {"DeleteTireWithInstallations", [](SqlStore& db, const Scene& s) { db.deleteTire(s.m2); },
     refused("取付または購入履歴があるタイヤは削除できません。「廃棄済み」に変更してください。")},
    {"DeleteTireWithPurchases", [](SqlStore& db, const Scene& s) { db.deleteTire(s.p1); },
     refused("取付または購入履歴があるタイヤは削除できません。「廃棄済み」に変更してください。")},
    {"DeleteTireWithReplacementRecords", [](SqlStore& db, const Scene& s) { db.deleteTire(s.r1); },
     constraint(testing::Constraint::foreignKey, "FOREIGN KEY constraint failed")},
    {"NegativeTreadDepth",
     [](SqlStore& db, const Scene& s) { db.saveTreadInspection(s.s1, day("2024-06-01"), -0.5, ""); },
     constraint(testing::Constraint::check, "CHECK constraint failed")},
    {"InspectionOfMissingTire",
     [](SqlStore& db, const Scene&) { db.saveTreadInspection(9999, day("2024-06-01"), 5, ""); },
     kAnyStateError},
    {"ReplacementOfMissingTire",
     [](SqlStore& db, const Scene&) { db.saveReplacementRecord(9999, day("2024-06-01"), "摩耗", 1, 1, ""); },
     constraint(testing::Constraint::foreignKey, "FOREIGN KEY constraint failed")},

    // Mounting
    {"InstallDisposedTire",
     [](SqlStore& db, const Scene& s) {
         // D1 is disposed, so the mount is refused although truck A's spare position is free.
         db.install(day("2024-06-15"), 61000, TirePosition::spare, s.d1, s.truckA);
     },
     refused("廃棄済みタイヤは取り付けできません。")},
    {"InstallMountedTire",
     [](SqlStore& db, const Scene& s) {
         // M1 is still open on truck A, so mounting it on truck B on 06-15 overlaps.
         db.install(day("2024-06-15"), 13000, TirePosition::spare, s.m1, s.truckB);
     },
     refused(kAlreadyMounted)},
    {"InstallBeforeTheHistoryEnds",
     [](SqlStore& db, const Scene& s) {
         // M2 was on truck A until 05-01, so a mount dated 04-30 falls inside its closed period.
         db.install(day("2024-04-30"), 11000, TirePosition::spare, s.m2, s.truckB);
     },
     refused(kAlreadyMounted)},
    {"InstallWithAnotherValueThanTheDaysReading",
     [](SqlStore& db, const Scene& s) {
         // Truck A already reads 60,000 on 06-01, so a mount on that day at 60,100 contradicts it.
         db.install(day("2024-06-01"), 60100, TirePosition::spare, s.s1, s.truckA);
     },
     refused(kSameDayOtherReading)},
    {"InstallOnOccupiedPosition",
     [](SqlStore& db, const Scene& s) {
         // frontLeft of truck A is held by M1, so the second open row hits the unique index rather
         // than a StateError.
         db.install(day("2024-06-15"), 61000, TirePosition::frontLeft, s.s1, s.truckA);
     },
     constraint(testing::Constraint::unique, kOccupied)},
    {"InstallMissingTire",
     [](SqlStore& db, const Scene& s) {
         // A missing tire is refused by the store itself, while a missing vehicle in the next case
         // only reaches the foreign key.
         db.install(day("2024-06-15"), 61000, TirePosition::spare, 9999, s.truckA);
     },
     kAnyStateError},
    {"InstallOnMissingVehicle",
     [](SqlStore& db, const Scene& s) {
         db.install(day("2024-06-15"), 61000, TirePosition::spare, s.s1, 9999);
     },
     constraint(testing::Constraint::foreignKey, "FOREIGN KEY constraint failed")},

    // Moving
    {"MoveBeforeTheStart",
     [](SqlStore& db, const Scene& s) {
         // 03-31 lies before M1's mount on 04-01, so the move's source date is refused.
         db.move(day("2024-03-31"), s.m1Open, 50000, s.truckA, TirePosition::spare, 50000, "ローテーション");
     },
     refused(kBadMoveSource)},
    {"MoveBelowTheStartValue",
     [](SqlStore& db, const Scene& s) {
         // 49,999 is below M1's start value of 50,000.
         db.move(day("2024-06-15"), s.m1Open, 49999, s.truckA, TirePosition::spare, 49999, "ローテーション");
     },
     refused(kBadMoveSource)},
    {"MoveWithAnotherValueThanTheSourceReading",
     [](SqlStore& db, const Scene& s) {
         // Truck A's 06-01 reading is 60,000, so closing M1 there at 60,100 contradicts it.
         db.move(day("2024-06-01"), s.m1Open, 60100, s.truckA, TirePosition::spare, 60100, "ローテーション");
     },
     refused(kSameDayOtherReading)},
    {"MoveWithAnotherValueThanTheDestinationReading",
     [](SqlStore& db, const Scene& s) {
         // The source side at 56,000 on 05-10 fits between truck A's 55,000 and 60,000, but truck
         // B already reads 12,000 on 05-10, so the destination's 12,300 is refused.
         db.move(day("2024-05-10"), s.m1Open, 56000, s.truckB, TirePosition::spare, 12300, "車両移動");
     },
     refused(kSameDayOtherReading)},
    {"MoveWithinOneVehicleWithTwoValues",
     [](SqlStore& db, const Scene& s) {
         // Source and destination are the same truck on the same day, so 61,000 and 61,001 would
         // be two readings for one date.
         db.move(day("2024-06-15"), s.m1Open, 61000, s.truckA, TirePosition::spare, 61001, "ローテーション");
     },
     refused(kSameDayOtherReading)},
    {"MoveToOccupiedPosition",
     [](SqlStore& db, const Scene& s) {
         db.move(day("2024-06-15"), s.m1Open, 61000, s.truckA, TirePosition::rearLeftOuter, 61000,
                 "ローテーション");
     },
     constraint(testing::Constraint::unique, kOccupied)},
    {"MoveIntoAnOverlappingHistory",
     [](SqlStore& db, const Scene& s) {
         // The raw M1 period on truck B from 07-01 overlaps the open period this move would start
         // there on 06-15.
         db.move(day("2024-06-15"), s.m1Open, 61000, s.truckB, TirePosition::spare, 13000, "車両移動");
     },
     refused(kAlreadyMounted),
     [](SqlStore& db, const Scene& s) {
         // Inserted in SQL because it gives M1 a second period while it is still open on truck A;
         // the snapshot is taken after this, so the damaged state is what must survive.
         testing::insertRawInstallation(db,
                                        {s.m1, s.truckB, "spare", "2024-07-01", 14000, "2024-08-01", 15000});
     }},
    {"MoveClosedInstallation",
     [](SqlStore& db, const Scene& s) {
         // m2Closed ended on 05-01, so there is no open mounting to move.
         db.move(day("2024-06-15"), s.m2Closed, 61000, s.truckA, TirePosition::spare, 61000,
                 "ローテーション");
     },
     kAnyStateError},
    {"MoveMissingInstallation",
     [](SqlStore& db, const Scene& s) {
         db.move(day("2024-06-15"), 9999, 61000, s.truckA, TirePosition::spare, 61000, "ローテーション");
     },
     kAnyStateError},

    // Removing and pruning
    {"RemoveBeforeTheStart",
     [](SqlStore& db, const Scene& s) { db.remove(day("2024-03-31"), s.m1Open, 50000, "保管"); },
     refused("取り外し日は取付日以降にしてください。")},
    {"RemoveBelowTheStartValue",
     [](SqlStore& db, const Scene& s) { db.remove(day("2024-06-15"), s.m1Open, 49999, "保管"); },
     refused("取り外し時メーターは取付時以上にしてください。")},
    {"RemoveWithAnotherValueThanTheDaysReading",
     [](SqlStore& db, const Scene& s) { db.remove(day("2024-06-01"), s.m1Open, 60001, "保管"); },
     refused(kSameDayOtherReading)},
    {"RemoveClosedInstallation",
     [](SqlStore& db, const Scene& s) { db.remove(day("2024-06-15"), s.m2Closed, 61000, "保管"); },
     kAnyStateError},
    // Edits of rows another desk deleted since the dialog read them.
    {"EditDeletedVehicle",
     [](SqlStore& db, const Scene&) {
         // Saving with an id that has no row is refused with the row-gone message, and the dump
         // shows nothing was inserted either.
         db.saveVehicle(Vehicle{9999, "9号車", "品川 100 あ 99-99", "", true});
     },
     refused(kRowGoneMessage)},
    {"EditDeletedTire",
     [](SqlStore& db, const Scene&) {
         // A tire carrying an id with no row is refused the same way as the vehicle above.
         Tire gone = testing::newTire("GONE");
         gone.id = 9999;
         db.saveTire(gone);
     },
     refused(kRowGoneMessage)},
    {"DeleteMissingHistory", [](SqlStore& db, const Scene&) { db.deleteInstallationHistory(9999); },
     refused("削除する履歴が見つかりません。")},
    {"DeleteOpenHistory", [](SqlStore& db, const Scene& s) { db.deleteInstallationHistory(s.m1Open); },
     refused("使用中の取付は削除できません。先に保管庫へ移動してください。")},
};

// Lets gtest print a case by its name instead of the struct's bytes in failure messages.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, ChangesNothing) {
    const RefusalCase& c = GetParam();
    testing::TestStore store;
    // Each case builds its own store and scene, so no case sees another's writes.
    const Scene scene(store.db());
    // Damage is applied before the snapshot, so the damaged state itself is the baseline that must
    // stay unchanged.
    if (c.damage) {
        c.damage(store.db(), scene);
    }
    const std::string before = testing::dumpRegister(store->connection());

    // failureOf runs the write and reports what it threw as text, which the case's matcher checks.
    EXPECT_THAT(testing::failureOf([&] { c.call(store.db(), scene); }), c.failure);

    // The dump must match exactly, so a refusal that left a half-written reading or row behind
    // fails here.
    EXPECT_EQ(testing::dumpRegister(store->connection()), before);
}

// Test names come from the case names, which must therefore be unique and valid gtest identifiers.
INSTANTIATE_TEST_SUITE_P(EveryRefusal, Refusal, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace rolvane
