#pragma once

#include "presentation/tire_forecast.h"

#include <QWidget>

#include <array>

class QAbstractButton;

namespace rolvane {

// The row of filter chips above the tire list; exactly one is chosen, "すべて" at first. Each chip is a
// checkable button that Tab reaches (unlike the buttons of an exclusive group) and Space or Enter
// chooses.
class TireFilterChips : public QWidget {
    Q_OBJECT
public:
    explicit TireFilterChips(QWidget* parent = nullptr);

    TireFilter filter() const;
    void setFilter(TireFilter filter);
    QAbstractButton* chip(TireFilter filter) const;

signals:
    void filterChanged(TireFilter filter);

private:
    std::array<QAbstractButton*, kTireFilters.size()> m_chips{};
    TireFilter m_filter = TireFilter::all;
};

} // namespace rolvane
