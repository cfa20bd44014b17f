/*
 * Keeps vehicle cards in a ColumnGridLayout whose column count follows the grid's width, and
 * reserves height for cards not yet made. appendCards and setCards update the card list and the
 * count to come, then reserveRoom sets the minimum height; resizeEvent repeats it because columns
 * and card height change with width.
 */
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

void VehicleGrid::reserveRoom() {
    int height = 0;
    if (m_toCome > 0 && !m_cards.isEmpty()) {
        // Every card has the height the layout gives the first.
        const VehicleCard* card = m_cards.front();
        const int cardHeight = card->hasHeightForWidth()
                                   ? card->heightForWidth(int(diagram::cardWidth(width())))
                                   : card->sizeHint().height();
        const int perRow = columns();
        // Rows round up: 5 cards with 7 to come in 3 columns give (5 + 7 + 2) / 3 = 4 rows, so 4
        // card heights and 3 gaps.
        const int rows = (int(m_cards.size()) + m_toCome + perRow - 1) / perRow;
        height = rows * cardHeight + (rows - 1) * m_layout->spacing();
    }
    // With nothing to come the minimum is 0, and the layout alone sizes the grid.
    setMinimumHeight(height);
}

void VehicleGrid::resizeEvent(QResizeEvent*) {
    reserveRoom();
}

void VehicleGrid::appendCards(const QList<VehicleCard*>& cards, int toCome) {
    for (VehicleCard* card : cards) {
        m_layout->addWidget(card);
    }
    m_cards += cards;
    m_toCome = toCome;
    reserveRoom();
}

void VehicleGrid::setCards(const QList<VehicleCard*>& cards, int toCome) {
    m_toCome = toCome;
    const auto replacedInPlace = [&] {
        for (qsizetype i = 0; i < cards.size(); ++i) {
            // A held card moved to another index means reordering, which cannot be done cell by
            // cell, so the layout is rebuilt.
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
        reserveRoom();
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
    reserveRoom();
}

} // namespace rolvane
