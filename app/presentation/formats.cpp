/*
 * Turns numbers and dates into the display texts the screens share; the real-number form rounds
 * and then reuses the integer form's grouping, and the weekday form builds on the Japanese date.
 */
#include "presentation/formats.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace rolvane {

std::string formatNumber(std::int64_t value) {
    // Work on the magnitude as unsigned so that the smallest int64 keeps its digits.
    const bool negative = value < 0;
    std::uint64_t magnitude = negative ? 0 - std::uint64_t(value) : std::uint64_t(value);
    std::string digits;
    int count = 0;
    do {
        // A comma goes in before every third digit counted from the right once a further digit
        // follows: 1234567 gives "1,234,567", while 123 stays "123".
        if (count > 0 && count % 3 == 0) {
            digits.insert(digits.begin(), ',');
        }
        digits.insert(digits.begin(), char('0' + magnitude % 10));
        magnitude /= 10;
        ++count;
    } while (magnitude > 0);
    return negative ? "-" + digits : digits;
}

std::string formatNumber(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    // Magnitudes at or above this bound, which lies just under the int64 maximum, and infinities
    // show as ∞ instead of reaching llround.
    constexpr double limit = 9.2e18;
    if (std::abs(value) >= limit) {
        return value < 0 ? "-∞" : "∞";
    }
    const std::int64_t rounded = std::llround(value);
    // -0.4 rounds to 0, which shows without a sign.
    return formatNumber(rounded);
}

std::string formatDate(const Date& date) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d", date.year(), date.month(), date.day());
    return buffer;
}

std::string japaneseDateText(const Date& date) {
    return std::to_string(date.year()) + "年" + std::to_string(date.month()) + "月" +
           std::to_string(date.day()) + "日";
}

std::string fullDateText(const Date& date) {
    static constexpr const char* kWeekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
    // Day 0 of the count, 1970-01-01, was a Thursday.
    const long sundayBased = ((date.dayNumber() + 4) % 7 + 7) % 7;
    return japaneseDateText(date) + "（" + kWeekdays[sundayBased] + "）";
}

std::string monthText(int month) {
    return std::to_string(month) + "月";
}

std::string averageMonthsText(int months) {
    return std::to_string(months) + "か月";
}

} // namespace rolvane
