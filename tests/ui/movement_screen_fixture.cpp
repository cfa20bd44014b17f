/*
 * Drives the movement screen the way Qt delivers a real drag. SyntheticDrag sends enter, move and
 * drop events to the page's native window with the tire's mime data. MovementScreenTest writes the
 * small fleet into a fresh database for each test, then loads a controller and shows a 1280×720
 * page. A listener refreshes that page whenever the controller reports a change. Its helpers find
 * slots, chips and the newest visible dialog by searching the page's widgets.
 */
#include "movement_screen_fixture.h"

#include "ui/common/confirmation.h"
#include "ui/common/date_picker.h"
#include "ui/common/snackbar.h"
#include "ui/movement_page/position_target.h"
#include "ui/movement_page/storage_area.h"
#include "ui/movement_page/tire_chip.h"
#include "ui/movement_page/tire_mime.h"
#include "ui/movement_page/truck_diagram.h"
#include "ui/movement_page/vehicle_card.h"
#include "ui/movement_page/vehicle_grid.h"

#include <QApplication>
#include <QDropEvent>
#include <QScrollArea>
#include <QWindow>

namespace rolvane {

namespace testing {

// windowHandle is null until the widget's native window exists, so the widget must already be
// shown; the drag owns its mime data.
SyntheticDrag::SyntheticDrag(QWidget* window, const TireDragData& data, QPointF grabOffset)
    : m_window(window->windowHandle()), m_mime(createTireMimeData(data, grabOffset)) {}

// Sends a leave only if the drag is still over the window; after a drop there is nothing to leave.
SyntheticDrag::~SyntheticDrag() {
    if (m_inside) {
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(m_window, &leave);
    }
}

// The point is mapped into window coordinates. The enter event goes out only on the first move;
// each move's acceptance tells whether the widget under the pointer takes the chip.
bool SyntheticDrag::moveTo(QWidget* widget, std::optional<QPoint> local) {
    m_position = widget->mapTo(widget->window(), local.value_or(widget->rect().center()));
    if (!m_inside) {
        QDragEnterEvent enter(m_position, Qt::MoveAction, m_mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &enter);
        m_inside = true;
    }
    QDragMoveEvent move(m_position, Qt::MoveAction, m_mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &move);
    return move.isAccepted();
}

// Drops at the last position given to moveTo, so moveTo must be called first.
bool SyntheticDrag::drop() {
    QDropEvent drop(m_position, Qt::MoveAction, m_mime.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window, &drop);
    m_inside = false;
    return drop.isAccepted();
}

} // namespace testing

namespace {

AppController& loaded(AppController& controller) {
    controller.load();
    return controller;
}

} // namespace

// m_database is declared first, so it is built first; the fleet is written into it before the
// controller loads, and the refresh listener is added only once the page exists.
MovementScreenTest::MovementScreenTest()
    : m_fleet(testing::buildSmallFleet(m_database.db())), m_controller(m_database.db()) {
    loaded(m_controller);
    m_page = std::make_unique<MovementPage>(m_controller);
    m_refresh = m_controller.addListener([this] { m_page->refresh(); });
    m_page->resize(1280, 720);
    m_page->show();
    QApplication::processEvents();
}

// Resets Confirmation and DatePicker after each test, so whatever one test set on them does not
// carry into the next.
MovementScreenTest::~MovementScreenTest() {
    Confirmation::reset();
    DatePicker::reset();
}

PositionTarget* MovementScreenTest::slotOf(std::int64_t vehicleId, TirePosition position) const {
    for (VehicleCard* card : m_page->vehicleGrid()->cards()) {
        if (card->vehicleId() == vehicleId) {
            return card->diagram()->slotAt(position);
        }
    }
    return nullptr;
}

TireChip* MovementScreenTest::chipOf(std::int64_t tireId) const {
    for (TireChip* chip : m_page->findChildren<TireChip*>()) {
        if (chip->data().tire.id == tireId) {
            return chip;
        }
    }
    return nullptr;
}

// A mounted tire carries its installation id in the drag data; a stored tire carries none.
TireDragData MovementScreenTest::dragData(std::int64_t tireId) const {
    const InstallationRow* mounted = m_page->actions().board()->installationOf(tireId);
    return *m_page->actions().board()->dragData(tireId, mounted ? std::optional(mounted->id) : std::nullopt);
}

// Scrolls only targets inside the list's content; the strip is outside the scroll area and needs
// no scrolling.
bool MovementScreenTest::dragOnto(std::int64_t tireId, QWidget* target) {
    // The pointer can only reach what the list shows.
    if (m_page->scrollArea()->widget()->isAncestorOf(target)) {
        m_page->scrollArea()->ensureWidgetVisible(target);
    }
    testing::SyntheticDrag drag(m_page.get(), dragData(tireId));
    drag.moveTo(target);
    return drag.drop();
}

// Keeps the last visible dialog in findChildren order.
QDialog* MovementScreenTest::shownDialog() const {
    QDialog* newest = nullptr;
    for (QDialog* dialog : m_page->findChildren<QDialog*>()) {
        if (dialog->isVisible()) {
            newest = dialog;
        }
    }
    return newest;
}

// Rejects dialogs until none are visible, then runs their deferred deletion.
void MovementScreenTest::closeDialogs() {
    while (QDialog* dialog = shownDialog()) {
        dialog->reject();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString MovementScreenTest::snackbarText() const {
    const Snackbar* snackbar = Snackbar::shownIn(m_page->window());
    return snackbar ? snackbar->text() : QString();
}

} // namespace rolvane
