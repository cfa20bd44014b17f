/*
 * Builds the tire movement screen: a header with counts of vehicles in use and stored tires, above
 * a drag-scrolling list that holds a body made of the storage strip and a vehicle grid. Drops and
 * chip clicks go through the shared LayoutContext to the page's actions object. Each refresh
 * builds a new board from the controller, hands it to both the actions and the context, and then
 * replaces the whole body. The context's board must therefore be set before the body is built.
 */
#include "ui/vehicle_layout_page/vehicle_layout_page.h"

#include "app_controller.h"
#include "domain/movement_texts.h"
#include "ui/common/buttons.h"
#include "ui/common/empty_state.h"
#include "ui/common/formats.h"
#include "ui/common/page_header.h"
#include "ui/theme.h"
#include "ui/vehicle_layout_page/drag_scroll_list.h"
#include "ui/vehicle_layout_page/storage_area.h"
#include "ui/vehicle_layout_page/vehicle_card.h"
#include "ui/vehicle_layout_page/vehicle_grid.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace rolvane {

VehicleLayoutPage::VehicleLayoutPage(AppController& controller, QWidget* parent)
    : Screen(controller, parent), m_actions(controller, this),
      m_vehicleCount(new Chip(QStringLiteral("local_shipping"), {})),
      m_storedCount(new Chip(QStringLiteral("inventory_2"), {})), m_list(new DragScrollList(this, this)) {
    setObjectName(QStringLiteral("vehicleLayoutPage"));
    setAccessibleName(QStringLiteral("タイヤ移動"));
    setAutoFillBackground(true);
    m_vehicleCount->setObjectName(QStringLiteral("vehicleCountChip"));
    m_storedCount->setObjectName(QStringLiteral("storedCountChip"));
    m_context.dropOnPosition = [this](const TireDragData& data, const Vehicle& vehicle,
                                      TirePosition position) {
        m_actions.handleDrop(data, vehicle, position);
    };
    m_context.dropOnStorage = [this](const TireDragData& data) { m_actions.dropOnStorage(data); };
    m_context.openHistory = [this](const Tire& tire) { m_actions.showTireDetails(tire); };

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
    // The stretch stays last because refresh inserts each new body at index 0, above it.
    m_list->column()->addStretch();
    // The context callbacks are already set here, so the first body's chips and drop targets can
    // use them.
    refresh();
}

QScrollArea* VehicleLayoutPage::scrollArea() const {
    return m_list->scrollArea();
}

void VehicleLayoutPage::refresh() {
    const auto board = std::make_shared<const MovementBoard>(
        controller().vehicles(), controller().tires(), controller().activeInstallations(),
        controller().installationRows(), controller().meterRows());
    // The actions and the context get the same board, so a drop is judged on the board the chips
    // were drawn from.
    m_actions.setBoard(board);
    m_context.board = board;
    m_vehicleCount->setText(toQString(activeVehicleCountText(board->activeVehicles().size())));
    m_storedCount->setText(toQString(storedTireCountText(board->storedTires().size())));

    if (m_body) {
        // Taken out at once, deleted once control is back in the event loop.
        m_body->hide();
        // Detaching the old body takes it out of the column layout at once, so only the new body
        // occupies the list.
        m_body->setParent(nullptr);
        m_body->deleteLater();
    }
    m_body = createBody();
    m_list->column()->insertWidget(0, m_body);
}

QWidget* VehicleLayoutPage::createBody() {
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("movementBody"));
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(theme::sectionSpacing);
    m_storage = new StorageArea(m_context, body);
    column->addWidget(m_storage);
    // Reset here so it stays null when there are no vehicles and otherwise points into this body
    // only.
    m_grid = nullptr;
    const auto& vehicles = m_context.board->activeVehicles();
    if (vehicles.empty()) {
        column->addWidget(new EmptyState(
            QStringLiteral("inbox"), QStringLiteral("先に「車両・距離」で車両を登録してください。"), body));
        return body;
    }
    m_grid = new VehicleGrid(body);
    for (const Vehicle* vehicle : vehicles) {
        m_grid->addCard(new VehicleCard(m_context, *vehicle, m_grid));
    }
    column->addWidget(m_grid);
    return body;
}

} // namespace rolvane
