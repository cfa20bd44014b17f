// Enumeration names and the stored date text.
#include "domain/errors.h"
#include "domain/records.h"
#include "support/failure_kind.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

using testing::failureOf;

// Each enumerator's name must look up the same enumerator, and each position needs a non-empty
// label. Names with a different case or spelling throw, which failureOf reports as ArgumentError.
TEST(StoredNames, LookupIsExactAndCaseSensitive) {
    for (TirePosition position : kAllTirePositions) {
        EXPECT_EQ(tirePositionByName(name(position)), position);
        EXPECT_FALSE(label(position).empty());
    }
    for (TireKind kind : kAllTireKinds) {
        EXPECT_EQ(tireKindByName(name(kind)), kind);
    }
    for (TireStatus status : kAllTireStatuses) {
        EXPECT_EQ(tireStatusByName(name(status)), status);
    }
    EXPECT_EQ(failureOf([] { tirePositionByName("frontleft"); }), "ArgumentError");
    EXPECT_EQ(failureOf([] { tireKindByName("Summer"); }), "ArgumentError");
    EXPECT_EQ(failureOf([] { tireStatusByName("in_use"); }), "ArgumentError");
}

// Years below 1000 are zero-padded to four digits. parse keeps the date from both datetime forms
// shown and rejects other separators, unpadded fields, other field orders, trailing text and
// non-ASCII digits.
TEST(DateText, WritesTenCharactersAndReadsThemBack) {
    EXPECT_EQ(Date(2024, 3, 5).text(), "2024-03-05");
    EXPECT_EQ(Date(987, 12, 31).text(), "0987-12-31");
    EXPECT_EQ(Date::parse("2024-03-05"), Date(2024, 3, 5));
    EXPECT_EQ(Date::parse("2024-03-05T13:45:10"), Date(2024, 3, 5));
    EXPECT_EQ(Date::parse("2024-03-05 23:59:59"), Date(2024, 3, 5));
    for (const char* bad : {"", "2024/03/05", "2024-3-5", "05-03-2024", "2024-03-05x", "２０２４-03-05"}) {
        EXPECT_EQ(failureOf([&] { Date::parse(bad); }), "FormatError") << bad;
    }
}

} // namespace
} // namespace rolvane
