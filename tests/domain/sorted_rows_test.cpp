/*
 * Tests replaceSortedRows against a plain oracle, starting from a list kept sorted by before. The
 * rows the predicate marks stale are dropped and the fresh rows are added, and the result must
 * equal removing, appending and sorting the whole list again. The cases cover rows kept in place,
 * moved by their key, removed or added, and fresh rows handed over in any order.
 */
#include "domain/sorted_rows.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace rolvane {
namespace {

struct Row {
    int id;
    int key;
    bool operator==(const Row&) const = default;
};

// By key, then by id: a strict total order like the lists'.
bool before(const Row& a, const Row& b) {
    return a.key != b.key ? a.key < b.key : a.id < b.id;
}

TEST(ReplaceSortedRows, EndsAsIfTheWholeListWereSortedAgain) {
    const std::vector<Row> list{{1, 10}, {2, 20}, {3, 20}, {4, 30}, {5, 40}};
    struct Case {
        const char* name;
        std::set<int> staleIds;
        std::vector<Row> fresh;
    };
    const Case cases[] = {
        {"a row written again in its place", {3}, {{3, 20}}},
        {"a row whose key moves it", {2}, {{2, 35}}},
        {"a row that moves to the front", {5}, {{5, 1}}},
        {"a row that leaves", {4}, {}},
        {"a new row", {}, {{6, 25}}},
        {"neighbouring rows written again, one new", {2, 3}, {{3, 20}, {2, 20}, {7, 20}}},
        {"neighbouring rows crossing over", {2, 3}, {{2, 21}, {3, 19}}},
        {"every row gone and one back out of place", {1, 2, 3, 4, 5}, {{4, 5}}},
        {"new rows out of order among kept ones", {}, {{9, 35}, {8, 5}, {10, 20}, {11, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on its own copy of list, so no case sees another's changes.
        std::vector<Row> rows = list;
        replaceSortedRows(
            rows, [&](const Row& row) { return c.staleIds.count(row.id) != 0; }, c.fresh, before);

        // The expected list is built the slow way: keep the rows that are not stale, append every
        // fresh row, then sort it all by the same order.
        std::vector<Row> expected;
        for (const Row& row : list) {
            if (!c.staleIds.count(row.id)) {
                expected.push_back(row);
            }
        }
        expected.insert(expected.end(), c.fresh.begin(), c.fresh.end());
        std::sort(expected.begin(), expected.end(), before);
        EXPECT_EQ(rows, expected);
    }
}

} // namespace
} // namespace rolvane
