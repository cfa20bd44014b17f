// Pictures of the tire movement screen, a drag in progress and each of its dialogs, from a busy
// fleet, as PNG files in $ROLVANE_GALLERY_DIR: look at them after every change of the look.
#include "movement_fleet.h"
#include "support/ui/gallery.h"
#include "ui/common/formats.h"
#include "ui/movement_page/movement_page.h"
#include "ui/movement_page/position_target.h"
#include "ui/movement_page/storage_area.h"
#include "ui/movement_page/tire_chip.h"
#include "ui/movement_page/tire_mime.h"
#include "ui/movement_page/truck_diagram.h"
#include "ui/movement_page/vehicle_card.h"
#include "ui/movement_page/vehicle_grid.h"

#include <QApplication>
#include <QDialog>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace rolvane {

namespace {

using testing::saveGalleryImage;

// Shares one database across the whole suite: the busy fleet is written once, before any test
// runs, and every page a test makes reads the same loaded controller.
class MovementGallery : public testing::GalleryTest {
protected:
    // The base set-up runs first so that database() and controller() exist before the fleet goes
    // in; the controller loads only after that, so each page starts from the full fleet.
    static void SetUpTestSuite() {
        GalleryTest::SetUpTestSuite();
        testing::buildBusyFleet(database());
        controller().load();
    }

    // Makes a page at one window size and shows it, then waits 50 ms so layout and painting settle
    // before a grab; the caller owns the page, and it is destroyed at the end of each loop pass.
    std::unique_ptr<MovementPage> showPage(const QSize& size) {
        auto page = std::make_unique<MovementPage>(controller());
        page->resize(size);
        page->show();
        QTest::qWait(50);
        return page;
    }

    // Walks the cards in grid order and the positions in kAllTirePositions order, skipping
    // occupied slots and the other and spare positions; returns null when every wheel is taken.
    static PositionTarget* firstEmptyWheel(MovementPage& page) {
        for (VehicleCard* card : page.vehicleGrid()->cards()) {
            for (const TirePosition position : kAllTirePositions) {
                PositionTarget* slot = card->diagram()->slotAt(position);
                if (!slot->isOccupied() && position != TirePosition::other &&
                    position != TirePosition::spare) {
                    return slot;
                }
            }
        }
        return nullptr;
    }
};

// Two landscape sizes and one portrait size; each picture test runs once per entry, and the table
// is built on first use.
const QList<QSize>& movementSizes() {
    static const QList<QSize> table{{1280, 720}, {1050, 720}, {700, 900}};
    return table;
}

// For example, "movement" at 1280×720 gives "movement-1280x720".
QString sized(const QString& name, const QSize& size) {
    return QStringLiteral("%1-%2x%3").arg(name).arg(size.width()).arg(size.height());
}

TEST_F(MovementGallery, Screen) {
    for (const QSize& size : movementSizes()) {
        const auto page = showPage(size);
        saveGalleryImage(page->grab().toImage(), sized(QStringLiteral("movement"), size));
    }
}

// Fakes a drag by sending enter and move events to the page's window, which routes them to the
// widget under the pointer; no platform drag loop runs.
TEST_F(MovementGallery, DragInProgress) {
    for (const QSize& size : movementSizes()) {
        const auto page = showPage(size);
        TireChip* chip = page->storageArea()->chips().front();
        PositionTarget* target = firstEmptyWheel(*page);
        ASSERT_NE(target, nullptr);
        // Brings the slot into view with 120 px of room above and below, so the pointer lands
        // inside the visible list.
        page->scrollArea()->ensureWidgetVisible(target, 0, 120);
        QTest::qWait(20);
        // The grab point within the chip, scaled by dragScale, is the offset that goes into the
        // mime data; the same scaled offset places the copy drawn below, so the copy sits under
        // the pointer just as it was grabbed.
        const QPointF grab(18, 14);
        const std::unique_ptr<QMimeData> mime(createTireMimeData(chip->data(), grab * TireChip::dragScale));
        // A point a little off the slot's centre, mapped into page coordinates; these serve as
        // window coordinates because the page is its own top-level window.
        const QPoint pointer = target->mapTo(page.get(), target->rect().center() + QPoint(6, 4));
        QDragEnterEvent enter(pointer, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page->windowHandle(), &enter);
        QDragMoveEvent move(pointer, Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(page->windowHandle(), &move);
        // Fades the source chip as a real drag would, so the picture shows the chip's look while
        // it is being dragged.
        chip->setDragged(true);
        QTest::qWait(250);
        // The highlight shows that the move event reached the slot and was taken.
        EXPECT_TRUE(target->isHighlighted());

        // The copy under the pointer is drawn by the platform; it is laid over the picture here.
        QImage picture = page->grab().toImage();
        QPainter painter(&picture);
        painter.drawPixmap(QPointF(pointer) - grab * TireChip::dragScale, chip->dragPixmap());
        painter.end();
        saveGalleryImage(picture, sized(QStringLiteral("movement-drag"), size));
        // Ends the drag, so the page leaves its drag state before it is destroyed at the end of
        // the pass.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(page->windowHandle(), &leave);
    }
}

// The name is used both as the trace label and as the picture's file name; open makes the page
// show one dialog.
struct DialogScene {
    QString name;
    std::function<void(MovementPage&)> open;
};

// Each scene opens one dialog on a single 1280×720 page. The test grabs the last visible dialog,
// rejects it, and deletes it before the next scene, so an earlier dialog is never picked up.
TEST_F(MovementGallery, Dialogs) {
    // These helpers read the board at each call. firstVehicle and secondVehicle need at least two
    // active vehicles.
    const auto firstVehicle = [](MovementPage& page) { return *page.actions().board()->activeVehicles()[0]; };
    const auto secondVehicle = [](MovementPage& page) {
        return *page.actions().board()->activeVehicles()[1];
    };
    const auto storedTire = [](MovementPage& page) {
        return TireDragData{*page.actions().board()->storedTires().front(), std::nullopt};
    };
    // The tire on the first active vehicle's front-left wheel, together with its installation row;
    // this needs that wheel to be occupied.
    const auto mountedTire = [](MovementPage& page) {
        const MovementBoard& board = *page.actions().board();
        const Vehicle& vehicle = *board.activeVehicles()[0];
        const InstallationRow* row = board.installation(vehicle.id.value(), TirePosition::frontLeft);
        return TireDragData{*board.tire(row->tireId), *row};
    };
    const std::vector<DialogScene> scenes{
        {"movement-dialog-chooser",
         [&](MovementPage& page) { page.actions().chooseDestination(mountedTire(page)); }},
        {"movement-dialog-stored-tires",
         [&](MovementPage& page) {
             page.actions().chooseStoredTire(secondVehicle(page), TirePosition::other);
         }},
        {"movement-dialog-install",
         [&](MovementPage& page) {
             // A stored tire dropped on a vehicle asks to install it.
             page.actions().handleDrop(storedTire(page), firstVehicle(page), TirePosition::other);
         }},
        {"movement-dialog-rotation",
         [&](MovementPage& page) {
             // A mounted tire dropped on its own vehicle gives the rotation form of the move
             // dialog.
             page.actions().handleDrop(mountedTire(page), firstVehicle(page), TirePosition::other);
         }},
        {"movement-dialog-move",
         [&](MovementPage& page) {
             // The same tire dropped on another vehicle gives the move between vehicles.
             page.actions().handleDrop(mountedTire(page), secondVehicle(page), TirePosition::other);
         }},
        {"movement-dialog-removal",
         [&](MovementPage& page) { page.actions().dropOnStorage(mountedTire(page)); }},
        {"movement-dialog-history",
         [&](MovementPage& page) {
             // Keeps the last stored tire that has finished installation rows; the busy fleet must
             // hold at least one.
             const MovementBoard& board = *page.actions().board();
             const Tire* returned = nullptr;
             for (const Tire* tire : board.storedTires()) {
                 if (!board.finishedRowsOf(tire->id.value()).empty()) {
                     returned = tire;
                 }
             }
             page.actions().showTireDetails(*returned);
         }},
        {"movement-dialog-history-mounted",
         [&](MovementPage& page) { page.actions().showTireDetails(mountedTire(page).tire); }},
        {"movement-dialog-delete-history",
         [&](MovementPage& page) {
             // Opens the delete dialog for every stored tire with finished rows; when there are
             // several, the search below keeps the last visible one.
             const MovementBoard& board = *page.actions().board();
             for (const Tire* tire : board.storedTires()) {
                 if (!board.finishedRowsOf(tire->id.value()).empty()) {
                     page.actions().showDeleteHistory(*tire);
                 }
             }
         }},
    };
    const auto page = showPage({1280, 720});
    for (const DialogScene& scene : scenes) {
        SCOPED_TRACE(scene.name.toStdString());
        scene.open(*page);
        QTest::qWait(30);
        QDialog* dialog = nullptr;
        // The last visible dialog in findChildren order is taken as the one just opened.
        for (QDialog* candidate : page->findChildren<QDialog*>()) {
            if (candidate->isVisible()) {
                dialog = candidate;
            }
        }
        ASSERT_NE(dialog, nullptr);
        saveGalleryImage(dialog->grab().toImage(), scene.name);
        dialog->reject();
        // Runs the deleteLater calls so that rejected dialogs leave the page's children before the
        // next search.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

} // namespace rolvane
