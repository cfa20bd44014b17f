/*
 * Converts calendar dates to and from "yyyy-MM-dd" text and a day count since 1970-01-01, using
 * std::chrono's civil calendar. parse checks only the fixed shape, then builds the first of the
 * month and adds the days, which is how out-of-range months and days roll over. Month arithmetic
 * works on one index, year*12 + month-1.
 */
#include "domain/date.h"

#include "domain/errors.h"

#include <chrono>
#include <cstdio>

namespace rolvane {

namespace {

bool isDigits(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return !text.empty();
}

int toInt(std::string_view digits) {
    int value = 0;
    for (char c : digits) {
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

Date Date::parse(std::string_view text) {
    // Only the shape is checked here, not the ranges, so "2024-13-40" passes and rolls over below.
    const bool shapeOk = text.size() >= 10 && text[4] == '-' && text[7] == '-' &&
                         isDigits(text.substr(0, 4)) && isDigits(text.substr(5, 2)) &&
                         isDigits(text.substr(8, 2)) &&
                         (text.size() == 10 || text[10] == 'T' || text[10] == ' ');
    if (!shapeOk) {
        throw FormatError("Invalid date format: " + std::string(text));
    }
    const int year = toInt(text.substr(0, 4));
    const int month = toInt(text.substr(5, 2));
    const int day = toInt(text.substr(8, 2));
    // Roll over like a calendar: month 13 is January of the next year, day 0 the last of the previous month.
    const int monthIndex = year * 12 + (month - 1);
    // Month 13 of 2024 gives index 2024*12+12, which is January 2025. Day 0 of March 2024 gives 1
    // March minus one day, which is 29 February.
    const Date first(monthIndex / 12, monthIndex % 12 + 1, 1);
    return first.addDays(day - 1);
}

Date Date::fromDayNumber(long days) {
    const std::chrono::year_month_day ymd{std::chrono::sys_days{std::chrono::days{days}}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

long Date::dayNumber() const {
    const std::chrono::year_month_day ymd{std::chrono::year{m_year}, std::chrono::month{unsigned(m_month)},
                                          std::chrono::day{unsigned(m_day)}};
    return std::chrono::sys_days{ymd}.time_since_epoch().count();
}

std::string Date::text() const {
    char buffer[32];
    // The year is zero-padded to four digits so that text order stays date order for years below
    // 1000.
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", m_year, m_month, m_day);
    return buffer;
}

int Date::daysInMonth(int year, int month) {
    const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                                std::chrono::month{unsigned(month)} / std::chrono::last};
    return int(unsigned(last.day()));
}

Date Date::lastOfMonth() const {
    return {m_year, m_month, daysInMonth(m_year, m_month)};
}

Date Date::firstOfMonthPlus(int months) const {
    const int index = m_year * 12 + (m_month - 1) + months;
    // This is floor division for negative indexes. Index -1 gives year (-12)/12 = -1 and month 12,
    // where plain division would give year 0 and month 0.
    const int year = index >= 0 ? index / 12 : (index - 11) / 12;
    return {year, index - year * 12 + 1, 1};
}

int Date::monthsUntil(const Date& other) const {
    // Days are ignored: 31 January to 1 February counts as 1.
    return (other.m_year - m_year) * 12 + (other.m_month - m_month);
}

} // namespace rolvane
