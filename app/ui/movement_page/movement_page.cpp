/*
 * Builds the tire movement screen: a header with vehicle and stored-tire count chips, above a
 * DragScrollList holding the storage strip and either the vehicle grid or an empty-state note.
 * refresh() reloads the board, updates the counts, then the storage strip, then the vehicle cards,
 * reusing widgets whose content still fits. Cards past the first batch are made later,
 * kCardsPerTurn per zero-delay timer turn. m_cardsToCome holds their content in order, and
 * m_cardsQueued keeps at most one turn pending.
 */
#include "ui/movement_page/movement_page.h"

#include "app_controller.h"
#include "presentation/movement_texts.h"
#include "ui/common/buttons.h"
#include "ui/common/empty_state.h"
#include "ui/common/formats.h"
#include "ui/common/page_header.h"
#include "ui/common/retire.h"
#include "ui/movement_page/drag_scroll_list.h"
#include "ui/movement_page/storage_area.h"
#include "ui/movement_page/vehicle_card.h"
#include "ui/movement_page/vehicle_grid.h"
#include "ui/theme.h"

#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_map>

namespace rolvane {

MovementPage::MovementPage(AppController& controller, QWidget* parent)
    : Screen(controller, parent), m_actions(controller, this),
      m_vehicleCount(new Chip(QStringLiteral("local_shipping"), {})),
      m_storedCount(new Chip(QStringLiteral("inventory_2"), {})), m_list(new DragScrollList(this, this)),
      m_grid(new VehicleGrid),
      m_noVehicles(new EmptyState(QStringLiteral("inbox"),
                                  QStringLiteral("先に「車両・距離」で車両を登録してください。"))) {
    setObjectName(QStringLiteral("vehicleLayoutPage"));
    setAccessibleName(QStringLiteral("タイヤ移動"));
    setAutoFillBackground(true);
    m_vehicleCount->setObjectName(QStringLiteral("vehicleCountChip"));
    m_storedCount->setObjectName(QStringLiteral("storedCountChip"));

    auto* header =
        new PageHeader(QStringLiteral("車両図からタイヤを移動"),
                       QStringLiteral("ドラッグで移動、クリックで移動履歴と使用距離を確認できます。"),
                       {m_vehicleCount, m_storedCount}, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* headerHolder = new QVBoxLayout;
    headerHolder->setContentsMargins(theme::pageMargin, theme::pageMargin, theme::pageMargin, 12);
    headerHolder->addWidget(header);
    layout->addLayout(headerHolder);
    // Stretch 1 gives the list all the height below the header.
    layout->addWidget(m_list, 1);
    m_list->column()->setContentsMargins(theme::pageMargin, 4, theme::pageMargin, theme::pageMargin);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("movementBody"));
    m_body = new QVBoxLayout(body);
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(theme::sectionSpacing);
    m_body->addWidget(m_grid);
    m_body->addWidget(m_noVehicles);
    m_list->column()->addWidget(body);
    // The trailing stretch keeps the body at the top when it is shorter than the view.
    m_list->column()->addStretch();
    // Must come after m_body exists, since it inserts the storage strip into it.
    refresh();
}

QScrollArea* MovementPage::scrollArea() const {
    return m_list->scrollArea();
}

VehicleGrid* MovementPage::vehicleGrid() const {
    // After a refresh with no active vehicles, the grid holds no cards, so this yields null.
    return m_grid->cards().isEmpty() ? nullptr : m_grid;
}

void MovementPage::refresh() {
    m_actions.loadBoard();
    const auto& board = m_actions.board();
    m_vehicleCount->setText(toQString(activeVehicleCountText(board->activeVehicles().size())));
    m_storedCount->setText(toQString(storedTireCountText(board->storedTires().size())));
    refreshStorage();
    refreshVehicles();
}

void MovementPage::refreshStorage() {
    std::vector<ChipContent> content = m_actions.board()->storageContent();
    // Unchanged content keeps the strip as it is. Otherwise takeContent may rework it in place.
    // Only when that declines is a whole new strip built.
    if (m_storage && (m_storage->content() == content || m_storage->takeContent(content))) {
        return;
    }
    auto* storage = new StorageArea(m_actions, std::move(content));
    // Index 0 puts the strip above the grid. The old strip is retired only after the new one is in
    // place.
    m_body->insertWidget(0, storage);
    if (m_storage) {
        retire(m_storage);
    }
    m_storage = storage;
}

void MovementPage::refreshVehicles() {
    std::unordered_map<std::int64_t, VehicleCard*> previous;
    for (VehicleCard* card : m_grid->cards()) {
        previous.emplace(card->vehicleId(), card);
    }
    // The card shown for the same vehicle (name and number alike), which can take its new content.
    const auto keptCard = [&](const VehicleCardContent& content) -> VehicleCard* {
        // Vehicles without an id look up key -1. A card is kept only if its vehicle compares
        // equal, so a renamed vehicle gets a new card.
        const auto kept = previous.find(content.vehicle.id.value_or(-1));
        return kept != previous.end() && kept->second->content().vehicle == content.vehicle ? kept->second
                                                                                            : nullptr;
    };
    std::vector<VehicleCardContent> contents;
    // Starts at kCardsAtOnce and grows to cover the last reusable card, so each kept card is
    // placed now rather than retired. With 30 vehicles and a kept card at index 19, made becomes
    // 20. With none kept it stays 12, and with 5 vehicles the min below cuts it to 5.
    std::size_t made = kCardsAtOnce;
    for (const Vehicle* vehicle : m_actions.board()->activeVehicles()) {
        contents.push_back(m_actions.board()->cardContent(*vehicle));
        if (keptCard(contents.back())) {
            // Cards are made in order: every card up to the last one kept is made now.
            made = std::max(made, contents.size());
        }
    }
    made = std::min(made, contents.size());

    QList<VehicleCard*> cards;
    for (std::size_t i = 0; i < made; ++i) {
        if (VehicleCard* kept = keptCard(contents[i])) {
            // A change of wheel or a reading changes a few slots: the card keeps its other widgets.
            if (!(kept->content() == contents[i])) {
                kept->setContent(std::move(contents[i]));
            }
            cards.append(kept);
            // Erasing leaves in `previous` exactly the cards that no vehicle reused, which are
            // retired below.
            previous.erase(kept->vehicleId());
        } else {
            cards.append(new VehicleCard(m_actions, std::move(contents[i]), m_grid));
        }
    }
    // Only the content past `made` is kept; the earlier entries were moved into cards.
    m_cardsToCome.assign(std::make_move_iterator(contents.begin() + qsizetype(made)),
                         std::make_move_iterator(contents.end()));
    m_grid->setCards(cards, int(m_cardsToCome.size()));
    for (const auto& [id, card] : previous) {
        retire(card);
    }
    m_grid->setVisible(!contents.empty());
    m_noVehicles->setVisible(contents.empty());
    // Starts the timer turns for any cards beyond `made`.
    queueCards();
}

void MovementPage::makeCards(int count) {
    // Clipped to what is left, so a turn near the end makes fewer than `count`.
    const std::size_t made = std::min(std::size_t(count), m_cardsToCome.size());
    QList<VehicleCard*> cards;
    for (std::size_t i = 0; i < made; ++i) {
        cards.append(new VehicleCard(m_actions, std::move(m_cardsToCome[i]), m_grid));
    }
    // Removing the made entries from the front keeps index 0 the next card to come.
    m_cardsToCome.erase(m_cardsToCome.begin(), m_cardsToCome.begin() + qsizetype(made));
    m_grid->appendCards(cards, int(m_cardsToCome.size()));
    queueCards();
}

void MovementPage::queueCards() {
    // Returns when nothing is left, or when a turn is already pending, so turns never pile up.
    if (m_cardsToCome.empty() || m_cardsQueued) {
        return;
    }
    m_cardsQueued = true;
    // A 0 ms single shot runs after the events already queued. The flag is cleared first so that
    // makeCards' own queueCards can schedule the next turn; `this` as context drops the call if
    // the page is gone.
    QTimer::singleShot(0, this, [this] {
        m_cardsQueued = false;
        makeCards(kCardsPerTurn);
    });
}

} // namespace rolvane
