/*
 * Thin wrappers that format core numbers and dates through the presentation formatters and convert
 * between Date and QDate field by field.
 */
#include "ui/common/formats.h"

#include "presentation/formats.h"

namespace rolvane {

QString numberFormat(std::int64_t value) {
    return toQString(formatNumber(value));
}
QString numberFormat(double value) {
    return toQString(formatNumber(value));
}
QString dateFormat(const Date& date) {
    return toQString(formatDate(date));
}

QDate toQDate(const Date& date) {
    return QDate(date.year(), date.month(), date.day());
}
Date fromQDate(const QDate& date) {
    return Date(date.year(), date.month(), date.day());
}
Date today() {
    // Reads the system's local date on each call.
    return fromQDate(QDate::currentDate());
}

} // namespace rolvane
