#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace rolvane {

// A calendar date without time of day. Stored as "yyyy-MM-dd", so text order is date order.
class Date {
public:
    constexpr Date() = default;
    constexpr Date(int year, int month, int day) : m_year(year), m_month(month), m_day(day) {}

    // Reads "yyyy-MM-dd", optionally followed by a time of day ("T" or " " then the time), which is
    // dropped. Out-of-range days and months roll over as a calendar would. Throws FormatError.
    static Date parse(std::string_view text);
    static Date fromDayNumber(long days);

    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }

    // Days since 1970-01-01.
    long dayNumber() const;
    std::string text() const;

    Date addDays(long days) const { return fromDayNumber(dayNumber() + days); }
    Date firstOfMonth() const { return {m_year, m_month, 1}; }
    Date lastOfMonth() const;
    // The first day of the month `months` after this date's month (negative goes back).
    Date firstOfMonthPlus(int months) const;
    // Months from this date's month to other's month: (year difference) * 12 + month difference.
    int monthsUntil(const Date& other) const;

    static int daysInMonth(int year, int month);

    auto operator<=>(const Date&) const = default;

private:
    int m_year = 1970;
    int m_month = 1;
    int m_day = 1;
};

} // namespace rolvane
