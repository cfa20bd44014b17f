#pragma once

#include "domain/date.h"

#include <concepts>
#include <cstdint>
#include <string>

namespace rolvane {

// The display forms every screen and text function shares. Numbers: "#,##0" as in ja_JP (thousands
// grouped with ",", no fraction digits, a minus sign kept); reals are rounded half away from zero
// first. Dates: "yyyy/MM/dd". Display only; never parsed back.
std::string formatNumber(std::int64_t value);
std::string formatNumber(double value);
// Any other integer type (int, qint64, size_t) without an ambiguous conversion.
template <std::integral T> std::string formatNumber(T value) {
    return formatNumber(std::int64_t(value));
}
std::string formatDate(const Date& date);

// The date as it is said: "2024年3月5日".
std::string japaneseDateText(const Date& date);
// With its weekday: "2024年3月5日（火）".
std::string fullDateText(const Date& date);

std::string monthText(int month);          // "4月"
std::string averageMonthsText(int months); // "6か月"

} // namespace rolvane
