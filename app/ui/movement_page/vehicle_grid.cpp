#include "ui/movement_page/vehicle_grid.h"

#include "presentation/diagram_geometry.h"
#include "ui/common/column_grid_layout.h"
#include "ui/movement_page/vehicle_card.h"

namespace rolvane {

VehicleGrid::VehicleGrid(QWidget* parent)
    : QWidget(parent), m_layout(new ColumnGridLayout(this, int(diagram::kGridGap), [](int width, int) {
          return diagram::gridColumns(width);
      })) {
    setObjectName(QStringLiteral("vehicleGrid"));
}

int VehicleGrid::columns() const {
    return diagram::gridColumns(width());
}

void VehicleGrid::setCards(const QList<VehicleCard*>& cards) {
    const auto replacedInPlace = [&] {
        for (qsizetype i = 0; i < cards.size(); ++i) {
            if (cards[i] != m_cards[i] && m_cards.contains(cards[i])) {
                return false;
            }
        }
        return true;
    };
    if (cards.size() == m_cards.size() && replacedInPlace()) {
        // New cards take the cells of the ones they replace: the other cards are not laid out again.
        for (qsizetype i = 0; i < cards.size(); ++i) {
            if (cards[i] != m_cards[i]) {
                m_layout->replaceInPlace(m_cards[i], cards[i]);
            }
        }
        m_cards = cards;
        return;
    }
    // Empties the layout, cards no longer held included.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item;
    }
    m_cards = cards;
    for (VehicleCard* card : m_cards) {
        m_layout->addWidget(card);
    }
}

} // namespace rolvane
