// Writes of tires and replacement records, and deleting a tire.
#include "support/failure_kind.h"
#include "support/register_dump.h"
#include "support/store_builders.h"
#include "support/test_store.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

using testing::addTire;
using testing::day;

// Checks the store's tire writes by reading back what it stored. A batch save keeps every tire or
// none of them. A single save trims the text fields and then updates the same row when given its
// id. Deleting a tire also deletes that tire's tread inspections. A replacement record keeps its
// reason untrimmed and does not change the tire rows. Each test starts from a fresh TestStore and
// seeds rows with the support builders.
TEST(SaveTires, SavesAllOrNone) {
    testing::TestStore store;
    addTire(store.db(), "T001");
    // This register dump is the reference that the refused batch must leave exactly as it was.
    const std::string before = testing::dumpRegister(store->connection());
    // The third repeats a stored number in another case: the first two go back out with it.
    EXPECT_THAT(
        testing::failureOf([&] {
            // "t001" differs from the stored "T001" only in case, so the number's uniqueness
            // ignores case, and the refusal also undoes N1 and N2, which came first in the batch.
            store->saveTires({testing::newTire("N1"), testing::newTire("N2"), testing::newTire("t001")});
        }),
        testing::refusedByConstraint(testing::Constraint::unique, "UNIQUE constraint failed: tires.number"));
    EXPECT_EQ(testing::dumpRegister(store->connection()), before);

    // The same two numbers now succeed because nothing of the refused batch stayed, and " N2 " is
    // stored as "N2".
    store->saveTires({testing::newTire("N1"), testing::newTire(" N2 ")});
    // There are three tires: T001 from before, plus N1 and N2. By number they read N1, N2, T001,
    // so index 1 is N2.
    ASSERT_EQ(store->tires().size(), 3u);
    EXPECT_EQ(store->tires()[1].number, "N2"); // ordered by number
}

TEST(SaveTire, InsertsTrimmedAndUpdatesById) {
    testing::TestStore store;
    Tire tire = testing::newTire(" T001 ", std::nullopt);
    // U+3000, the ideographic space, is trimmed like an ASCII space, as the expected "ACME X1"
    // shows.
    tire.brand = "\u3000ACME X1 ";
    tire.size = " 245/70R19.5";
    tire.kind = TireKind::winter;
    tire.purchaseDate = Date(2023, 12, 24);
    tire.purchaseAmount = 45000;
    tire.nextUnitPrice = 48000;
    tire.initialTreadDepth = 14.5;
    tire.replacementTreadDepth = 4;
    tire.notes = " 新品 ";
    const std::int64_t id = store->saveTire(tire);

    // Only the number, brand, size and notes come back changed. Kind, dates, amounts and tread
    // depths are stored exactly as given.
    Tire expected = tire;
    expected.id = id;
    expected.number = "T001";
    expected.brand = "ACME X1";
    expected.size = "245/70R19.5";
    expected.notes = "新品";
    ASSERT_EQ(store->tires().size(), 1u);
    EXPECT_EQ(store->tires()[0], expected);

    expected.number = "T001b";
    expected.brand = "";
    expected.purchaseDate = std::nullopt;
    expected.initialTreadDepth = std::nullopt;
    expected.status = TireStatus::disposed;
    // Saving with the id set updates that row and returns the same id. The cleared brand and the
    // fields set to nullopt replace the old values instead of being skipped.
    EXPECT_EQ(store->saveTire(expected), id);
    ASSERT_EQ(store->tires().size(), 1u);
    EXPECT_EQ(store->tires()[0], expected);
}

TEST(DeleteTire, TakesItsInspectionsWithIt) {
    testing::TestStore store;
    const std::int64_t kept = addTire(store.db(), "K1");
    const std::int64_t gone = addTire(store.db(), "G1");
    // Two inspections go on the tire to be deleted and one on the kept tire, so the check can tell
    // a delete of that tire's inspections from a delete of all of them.
    store->saveTreadInspection(gone, day("2024-05-01"), 9.0, "");
    store->saveTreadInspection(gone, day("2024-06-01"), 8.5, "");
    store->saveTreadInspection(kept, day("2024-06-01"), 7.0, "");

    store->deleteTire(gone);

    ASSERT_EQ(store->tires().size(), 1u);
    const auto inspections = store->treadInspections();
    ASSERT_EQ(inspections.size(), 1u);
    EXPECT_EQ(inspections[0].tireId, kept);
}

TEST(SaveReplacementRecord, KeepsTheReasonAsGivenAndLeavesTheTireAlone) {
    testing::TestStore store;
    const std::int64_t tire = addTire(store.db(), "T1");
    const auto before = store->tires();

    // The reason " 摩耗 " keeps its spaces, while the notes " 済 " come back trimmed. The actual
    // distance is left unset and the planned distance is 50000.
    const std::int64_t id =
        store->saveReplacementRecord(tire, day("2024-05-01"), " 摩耗 ", std::nullopt, 50000, " 済 ");

    const auto rows = store->replacementRecords();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, id);
    EXPECT_EQ(rows[0].reason, " 摩耗 ");
    EXPECT_EQ(rows[0].notes, "済");
    EXPECT_EQ(rows[0].replacementDate, "2024-05-01");
    EXPECT_EQ(rows[0].actualDistance, std::nullopt);
    EXPECT_EQ(rows[0].plannedDistance, 50000);
    // Saving the record leaves the tire's status and every other tire field untouched.
    EXPECT_EQ(store->tires(), before);
}

} // namespace
} // namespace rolvane
