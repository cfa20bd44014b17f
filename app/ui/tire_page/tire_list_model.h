#pragma once

#include "domain/records.h"
#include "domain/tread_warnings.h"
#include "presentation/tire_forecast.h"
#include "presentation/tire_register.h"

#include <QAbstractListModel>

#include <cstdint>
#include <optional>
#include <vector>

namespace rolvane {

// The tires that pass the register's search, one row each, with the texts of their cards. Texts
// are worked out when a row is asked for, so only the cards in view cost anything.
class TireListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        // Qt::DisplayRole is the tire number.
        BadgeRole = Qt::UserRole + 1,
        BrandAndSizeRole,
        LocationRole,
        TreadRole,
        // The replacement forecast of a mounted tire; empty for any other.
        ForecastRole,
        // The tire's id (qint64).
        TireIdRole,
        // The warning text of the tire's latest tread reading; empty when it looks right.
        NeedsCheckRole,
        // "購入から6年" on an old tire; empty on any other.
        AgeRole,
    };

    explicit TireListModel(QObject* parent = nullptr);

    void setTires(std::vector<Tire> tires, TireLookup lookup, TireForecasts forecasts = {});
    // The tires marked "要確認", shown from the next setTires on; kept until set again.
    void setTiresNeedingCheck(std::unordered_map<std::int64_t, TreadWarning> warnings);
    // The day and the age limit that mark old tires, shown from the next setTires on.
    void setAgeLimit(const Date& today, int limitYears);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const Tire& tire(const QModelIndex& index) const;
    const TireLookup& lookup() const { return m_lookup; }
    // The row of the tire with this id, or an invalid index.
    QModelIndex indexOfTire(std::optional<std::int64_t> id) const;

private:
    QString checkText(const Tire& tire) const;
    QString ageText(const Tire& tire) const;

    std::vector<Tire> m_tires;
    TireLookup m_lookup;
    std::unordered_map<std::int64_t, TreadWarning> m_needingCheck;
    TireForecasts m_forecasts;
    Date m_today;
    int m_ageLimitYears = definitionOf(Setting::tireAgeLimitYears).defaultValue;
};

} // namespace rolvane
