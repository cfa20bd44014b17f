#pragma once

// Display formats and the bridge between core values and Qt.
//
//   numberFormat(1234567) + "km"     -> "1,234,567km"
//   numberFormat(12.6)               -> "13"
//   dateFormat(Date(2024, 3, 5))     -> "2024/03/05"
//   toQString(tire.number)           // core texts are UTF-8 std::string
//   today()                          // the local date, read once by the caller and passed down

#include "domain/date.h"

#include <QDate>
#include <QString>

#include <concepts>
#include <cstdint>
#include <string>

namespace rolvane {

QString numberFormat(std::int64_t value);
QString numberFormat(double value);
template <std::integral T> QString numberFormat(T value) {
    return numberFormat(std::int64_t(value));
}
QString dateFormat(const Date& date);

inline QString toQString(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string toStdString(const QString& text) {
    return text.toStdString();
}

QDate toQDate(const Date& date);
Date fromQDate(const QDate& date);
Date today();

} // namespace rolvane
