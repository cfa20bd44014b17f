/*
 * Holds the tire rows and works out card texts inside data() from the tire, the lookup, the
 * forecasts, the tread warnings and the age settings. setTires resets the model and replaces the
 * rows, the lookup and the forecasts together. setTiresNeedingCheck and setAgeLimit change state
 * without telling any view, so their effect appears with the next reset. indexOfTire maps an id
 * back to its row, so a caller can restore the current card after a reset.
 */
#include "ui/tire_page/tire_list_model.h"

#include "ui/common/formats.h"

#include <algorithm>

namespace rolvane {

TireListModel::TireListModel(QObject* parent) : QAbstractListModel(parent) {}

void TireListModel::setTires(std::vector<Tire> tires, TireLookup lookup, TireForecasts forecasts) {
    beginResetModel();
    m_tires = std::move(tires);
    m_lookup = std::move(lookup);
    m_forecasts = std::move(forecasts);
    endResetModel();
}

void TireListModel::setTiresNeedingCheck(std::unordered_map<std::int64_t, TreadWarning> warnings) {
    m_needingCheck = std::move(warnings);
}

// A tire without an id never matches a warning.
QString TireListModel::checkText(const Tire& tire) const {
    const auto found = tire.id ? m_needingCheck.find(*tire.id) : m_needingCheck.end();
    return found == m_needingCheck.end() ? QString()
                                         : toQString(std::string(treadWarningText(found->second)));
}

void TireListModel::setAgeLimit(const Date& today, int limitYears) {
    m_today = today;
    m_ageLimitYears = limitYears;
}

// An empty optional from tireAgeText becomes an empty string, which the card treats as no age
// chip.
QString TireListModel::ageText(const Tire& tire) const {
    return toQString(tireAgeText(tire, m_today, m_ageLimitYears).value_or(std::string()));
}

int TireListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_tires.size());
}

QVariant TireListModel::data(const QModelIndex& index, int role) const {
    // checkIndex rejects invalid indexes, rows out of range and child indexes.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const Tire& tire = m_tires[std::size_t(index.row())];
    if (role == TireIdRole) {
        return tire.id ? QVariant(qint64(*tire.id)) : QVariant();
    }
    if (role == Qt::DisplayRole) {
        return toQString(tire.number);
    }
    if (role == NeedsCheckRole) {
        return checkText(tire);
    }
    if (role == AgeRole) {
        return ageText(tire);
    }
    if (role == ForecastRole) {
        return toQString(m_forecasts.line(tire).value_or(std::string()));
    }
    // This early return keeps roles that need no card from paying for tireCard, which is rebuilt
    // on each call for each role.
    if (role != BadgeRole && role != BrandAndSizeRole && role != LocationRole && role != TreadRole &&
        role != Qt::AccessibleTextRole) {
        return {};
    }
    const TireCard card = tireCard(tire, m_lookup);
    switch (role) {
    case BadgeRole:
        return toQString(card.badge);
    case BrandAndSizeRole:
        return toQString(card.brandAndSize);
    case LocationRole:
        return toQString(card.location);
    case TreadRole:
        return toQString(card.tread);
    default:
        // A screen reader announces the whole card.
        QStringList parts{toQString(card.number), toQString(card.brandAndSize), toQString(card.location),
                          toQString(card.tread)};
        // The parts are joined in this order: number, brand and size, location, tread, then the
        // forecast, the check mark with its warning, and the age, each of the last three only when
        // present.
        if (const auto forecast = m_forecasts.line(tire)) {
            parts.append(toQString(*forecast));
        }
        if (const QString check = checkText(tire); !check.isEmpty()) {
            parts.append(QString::fromUtf8(kNeedsCheckMark) + QStringLiteral("：") + check);
        }
        if (const QString age = ageText(tire); !age.isEmpty()) {
            parts.append(age);
        }
        return parts.join(QStringLiteral("、"));
    }
}

const Tire& TireListModel::tire(const QModelIndex& index) const {
    // at() throws std::out_of_range for a row outside the list; an invalid index has row -1, and
    // converting it gives a huge size_t.
    return m_tires.at(std::size_t(index.row()));
}

QModelIndex TireListModel::indexOfTire(std::optional<std::int64_t> id) const {
    if (!id) {
        return {};
    }
    // The optionals are compared, so a tire without an id never matches an id that is set; the
    // first matching row is returned.
    const auto found =
        std::find_if(m_tires.begin(), m_tires.end(), [&](const Tire& tire) { return tire.id == id; });
    return found == m_tires.end() ? QModelIndex() : index(int(found - m_tires.begin()));
}

} // namespace rolvane
