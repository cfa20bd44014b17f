// The engines' statements as the store runs them: values by place and by name, and a statement that
// has finished stays finished.
#include "support/test_store.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

TEST(Connection, ReadsEachTypeByPlaceAndByName) {
    testing::TestStore store;
    // The ? is bound by place to the integer 7; the other columns are literals of each type.
    const auto statement = store->connection().prepare(
        "SELECT ? AS whole, 2.5 AS real_number, 'タイヤ' AS words, NULL AS empty_value", {std::int64_t(7)});
    ASSERT_TRUE(statement->step());
    EXPECT_EQ(statement->column(0), Value(std::int64_t(7)));
    EXPECT_EQ(statement->column(1), Value(2.5));
    EXPECT_EQ(statement->column(2), Value(std::string("タイヤ")));
    // SQL NULL reads as a default-constructed Value.
    EXPECT_EQ(statement->column(3), Value());

    // RowReader looks up the current row's values by column name.
    RowReader row(statement->row());
    EXPECT_EQ(row.requireInt("whole"), 7);
    EXPECT_EQ(row.optionalNumber("real_number"), 2.5);
    EXPECT_EQ(row.requireText("words"), "タイヤ");
    EXPECT_EQ(row.optionalText("empty_value"), std::nullopt);
    // A column that does not exist gives nullopt from the optional getters, and place() reports it
    // as -1.
    EXPECT_EQ(row.optionalInt("missing"), std::nullopt);
    EXPECT_EQ(statement->row().place("missing"), -1);
    // The query yields one row, so the second step reports the end.
    EXPECT_FALSE(statement->step());
}

TEST(Connection, AFinishedStatementDoesNotRunAgain) {
    testing::TestStore store;
    sql::Connection& db = store->connection();
    const auto insert = db.prepare("INSERT INTO tire_brand_options (name) VALUES (?)", {std::string("ACME")});
    // An INSERT yields no row, so step returns false at once.
    EXPECT_FALSE(insert->step());
    // Stepping again does not insert a second time: changes stays at 1 and the table holds one
    // row.
    EXPECT_FALSE(insert->step());
    EXPECT_EQ(insert->changes(), 1);
    EXPECT_EQ(sql::firstInt(db, "SELECT COUNT(*) FROM tire_brand_options"), 1);
}

} // namespace
} // namespace rolvane
