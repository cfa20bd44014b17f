#include "ui/vehicle_layout_page/vehicle_grid.h"

#include "domain/diagram_geometry.h"
#include "ui/vehicle_layout_page/vehicle_card.h"

#include <QGridLayout>
#include <QResizeEvent>

namespace rolvane {

VehicleGrid::VehicleGrid(QWidget* parent) : QWidget(parent), m_layout(new QGridLayout(this)) {
    setObjectName(QStringLiteral("vehicleGrid"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(int(diagram::kGridGap));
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
                delete m_layout->replaceWidget(m_cards[i], cards[i]);
            }
        }
        m_cards = cards;
        return;
    }
    m_cards = cards;
    arrange(m_columns);
}

void VehicleGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int columns = diagram::gridColumns(event->size().width());
    if (columns != m_columns) {
        arrange(columns);
    }
}

void VehicleGrid::arrange(int columns) {
    // Empties the layout, cards no longer held included.
    while (QLayoutItem* item = m_layout->takeAt(0)) {
        delete item;
    }
    for (int column = 0; column < 3; ++column) {
        // Equal stretch and cards that ignore their own width give every column the same share.
        m_layout->setColumnStretch(column, column < columns ? 1 : 0);
    }
    m_columns = columns;
    for (int index = 0; index < m_cards.size(); ++index) {
        m_layout->addWidget(m_cards[index], index / columns, index % columns, Qt::AlignTop);
    }
}

} // namespace rolvane
