/*
 * Lays out one checkable chip per kTireFilters entry in a flowing row and keeps exactly one of
 * them checked, because setFilter recomputes the check state of every chip. A chip click calls
 * setFilter with its own filter. It emits filterChanged only when that filter differs from the one
 * chosen before, and a call to setFilter from code emits nothing.
 */
#include "ui/tire_page/tire_filter_chips.h"

#include "ui/common/flow_layout.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/theme.h"

#include <QKeyEvent>
#include <QPushButton>

namespace rolvane {

namespace {

// A chip chooses itself on Enter as well as on Space; a chosen chip shows a check mark.
class FilterChip : public QPushButton {
public:
    // The check mark follows the toggled signal, so it also appears and disappears when setFilter
    // changes the state.
    FilterChip(const QString& text, QWidget* parent) : QPushButton(text, parent) {
        setCheckable(true);
        setProperty("variant", QStringLiteral("filterChip"));
        setAccessibleName(text);
        setCursor(Qt::PointingHandCursor);
        connect(this, &QPushButton::toggled, this, [this](bool checked) {
            setIcon(checked ? materialIcon(QStringLiteral("check"), theme::onSecondaryContainer) : QIcon());
        });
    }

protected:
    // Return and Enter call click(), which toggles the chip and emits clicked just as Space does;
    // every other key keeps the default handling.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

TireFilterChips::TireFilterChips(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tireFilterChips"));
    setAccessibleName(QStringLiteral("絞り込み"));
    auto* flow = new FlowLayout(this, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (std::size_t index = 0; index < kTireFilters.size(); ++index) {
        const TireFilter filter = kTireFilters[index];
        auto* chip = new FilterChip(toQString(std::string(filterLabel(filter))), this);
        chip->setObjectName(QStringLiteral("filterChip%1").arg(int(filter)));
        // `changed` has to be worked out before setFilter, which overwrites m_filter.
        connect(chip, &QPushButton::clicked, this, [this, filter] {
            const bool changed = filter != m_filter;
            setFilter(filter);
            if (changed) {
                emit filterChanged(filter);
            }
        });
        m_chips[index] = chip;
        flow->addWidget(chip);
    }
    setFilter(TireFilter::all);
}

TireFilter TireFilterChips::filter() const {
    return m_filter;
}

void TireFilterChips::setFilter(TireFilter filter) {
    m_filter = filter;
    for (std::size_t index = 0; index < kTireFilters.size(); ++index) {
        // A click on the chosen chip has unchecked it: it stays chosen.
        m_chips[index]->setChecked(kTireFilters[index] == filter);
    }
}

// Chips are stored by their position in kTireFilters but looked up by the enum's value, so each
// filter's value must equal its position.
QAbstractButton* TireFilterChips::chip(TireFilter filter) const {
    return m_chips[std::size_t(filter)];
}

} // namespace rolvane
