// What one desk tells the others about a committed write, and what they make of it.
#include "domain/register_change.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// Every field set, including two lists joined with bitwise or, must come back equal from changeOf;
// an empty change comes back empty.
TEST(RegisterChange, AnAnnouncementNamesExactlyTheRowsOfTheChange) {
    RegisterChange change;
    change.lists = vehicleList | settingValues;
    change.tires = {3, 12};
    change.readingDays = {{7, Date(2024, 5, 31)}, {8, Date(2024, 6, 30)}};
    change.tireInstallations = {3};
    change.inspections = {{12, Date(2024, 2, 29)}};
    change.replacements = {41};
    change.inspectionDays = {Date(2024, 6, 1)};

    EXPECT_EQ(changeOf(announcementOf(change)), change);
    EXPECT_EQ(changeOf(announcementOf(RegisterChange{})), RegisterChange{});
}

// A thousand reading days exceed kMaxAnnouncementBytes, so the text names only whole lists: the
// reading days become readingList and the tire becomes tireList.
TEST(RegisterChange, ATooLongAnnouncementNamesTheWholeListsOfItsRows) {
    RegisterChange change;
    for (std::int64_t vehicle = 1; vehicle <= 1000; ++vehicle) {
        change.readingDays.insert({vehicle, Date(2024, 5, 31)});
    }
    change.tires = {5};

    const std::string text = announcementOf(change);

    EXPECT_LE(text.size(), kMaxAnnouncementBytes);
    RegisterChange whole;
    whole.lists = readingList | tireList;
    EXPECT_EQ(changeOf(text), whole);
}

// changeOf gives nullopt, never a partial change, for empty or unknown text, non-numeric or empty
// ids, bad dates and unknown keys.
TEST(RegisterChange, TextsThatAreNoAnnouncementNameNothing) {
    for (const char* text :
         {"", "hello", "L:x", "L:1;T:", "L:1;D:7@someday", "L:1;Q:4", "L:1;X:5", "L:1;Y:someday"}) {
        EXPECT_EQ(changeOf(text), std::nullopt) << text;
    }
}

} // namespace
} // namespace rolvane
