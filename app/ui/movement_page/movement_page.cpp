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

namespace {

// More cards than a screen shows at once, and every card of a small fleet: those open complete.
constexpr int kDiagramsAtOnce = 12;
// The rest a few at a time, so that input is answered in between.
constexpr int kDiagramsPerTurn = 8;

} // namespace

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
    m_list->column()->addStretch();
    refresh();
}

QScrollArea* MovementPage::scrollArea() const {
    return m_list->scrollArea();
}

VehicleGrid* MovementPage::vehicleGrid() const {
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
    if (m_storage && (m_storage->content() == content || m_storage->takeContent(content))) {
        return;
    }
    auto* storage = new StorageArea(m_actions, std::move(content));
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
    QList<VehicleCard*> cards;
    for (const Vehicle* vehicle : m_actions.board()->activeVehicles()) {
        VehicleCardContent content = m_actions.board()->cardContent(*vehicle);
        const auto kept = previous.find(vehicle->id.value_or(-1));
        if (kept != previous.end() && kept->second->content().vehicle == content.vehicle) {
            // A change of wheel or a reading changes a few slots: the card keeps its other widgets.
            if (!(kept->second->content() == content)) {
                kept->second->setContent(std::move(content));
            }
            cards.append(kept->second);
            previous.erase(kept);
        } else {
            cards.append(new VehicleCard(m_actions, std::move(content), m_grid));
        }
    }
    m_grid->setCards(cards);
    for (const auto& [id, card] : previous) {
        retire(card);
    }
    m_grid->setVisible(!cards.isEmpty());
    m_noVehicles->setVisible(cards.isEmpty());
    makeDiagrams(kDiagramsAtOnce);
}

void MovementPage::makeDiagrams(int count) {
    const QList<VehicleCard*> cards = m_grid->cards();
    auto next = cards.begin();
    for (; next != cards.end() && count > 0; ++next) {
        if (!(*next)->hasDiagram()) {
            (*next)->diagram();
            --count;
        }
    }
    const bool more = std::any_of(next, cards.end(), [](VehicleCard* card) { return !card->hasDiagram(); });
    if (more && !m_diagramsQueued) {
        m_diagramsQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_diagramsQueued = false;
            makeDiagrams(kDiagramsPerTurn);
        });
    }
}

} // namespace rolvane
