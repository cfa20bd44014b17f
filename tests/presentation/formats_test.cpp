/*
 * Checks the display formats. formatNumber groups thousands with commas for any integer type and
 * rounds reals to whole numbers, formatDate pads to year/month/day with slashes, and fullDateText
 * and japaneseDateText write Japanese dates with and without the weekday.
 */
#include "presentation/formats.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace rolvane {

TEST(FormatNumber, GroupsThousandsAndKeepsTheSign) {
    // The smallest int64 cannot be negated without overflow, yet its digits still come out fully
    // grouped.
    const std::vector<std::pair<std::int64_t, std::string>> cases{
        {1234567, "1,234,567"},
        {0, "0"},
        {-1500, "-1,500"},
        {999, "999"},
        {1000, "1,000"},
        {-999, "-999"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(formatNumber(value), expected) << value;
    }
}

TEST(FormatNumber, RoundsRealsToWholeNumbers) {
    // 1234.5 rounds up to 1,235 and −1500.6 to −1,501, while −0.4 prints as 0 with no minus sign.
    const std::vector<std::pair<double, std::string>> cases{
        {1234.5, "1,235"}, {1234.49, "1,234"}, {-1500.6, "-1,501"}, {-0.4, "0"}, {8333.333, "8,333"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(formatNumber(value), expected) << value;
    }
}

TEST(FormatNumber, AcceptsEveryIntegerType) {
    EXPECT_EQ(formatNumber(12000), "12,000");
    EXPECT_EQ(formatNumber(std::size_t(5000)), "5,000");
    EXPECT_EQ(formatNumber(-7LL), "-7");
}

TEST(FormatDate, IsYearSlashMonthSlashDayZeroPadded) {
    EXPECT_EQ(formatDate(Date(2024, 3, 5)), "2024/03/05");
    EXPECT_EQ(formatDate(Date(1999, 12, 31)), "1999/12/31");
}

TEST(FullDateText, NamesTheWeekday) {
    // The weekday comes out right both before 1970 and as far ahead as 2100.
    EXPECT_EQ(fullDateText(Date(2024, 3, 5)), "2024年3月5日（火）");
    EXPECT_EQ(fullDateText(Date(2024, 3, 10)), "2024年3月10日（日）");
    EXPECT_EQ(fullDateText(Date(1969, 12, 31)), "1969年12月31日（水）");
    EXPECT_EQ(fullDateText(Date(2100, 1, 1)), "2100年1月1日（金）");
    EXPECT_EQ(japaneseDateText(Date(2024, 12, 31)), "2024年12月31日");
}

} // namespace rolvane
