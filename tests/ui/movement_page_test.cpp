/*
 * Tests the tire movement screen through the fixture's small fleet of three vehicles: which dialog
 * each kind of drop opens, which targets light up, scrolling while dragging near an edge, column
 * layout, and that a refresh rebuilds only the cards and chips that changed. It also covers
 * tooltips and the look of a dragged chip. Drags are sent as window events by SyntheticDrag, and
 * dialogs are found among the page's children. Two tests build their own database to cover the
 * screen with no vehicles and with a large fleet built in parts.
 */
#include "movement_screen_fixture.h"

#include "support/store_builders.h"
#include "ui/common/buttons.h"
#include "ui/common/empty_state.h"
#include "ui/common/snackbar.h"
#include "ui/movement_page/drag_scroll_list.h"
#include "ui/movement_page/position_target.h"
#include "ui/movement_page/storage_area.h"
#include "ui/movement_page/tire_chip.h"
#include "ui/movement_page/tire_mime.h"
#include "ui/movement_page/tire_tooltip.h"
#include "ui/movement_page/truck_diagram.h"
#include "ui/movement_page/vehicle_card.h"
#include "ui/movement_page/vehicle_grid.h"
#include "ui/theme.h"
#include "ui/tire_history/destination_chooser.h"
#include "ui/tire_history/install_dialog.h"
#include "ui/tire_history/move_dialog.h"
#include "ui/tire_history/removal_dialog.h"
#include "ui/tire_history/tire_history_dialog.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHelpEvent>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <unordered_map>

namespace rolvane {
namespace {

using MovementPageTest = MovementScreenTest;

// What a drop opened: the dialog's kind, and for a move whether it is a rotation.
enum class Opened { nothing, install, rotation, vehicleMove, removal, other };

// qobject_cast returns null for a null dialog, so a null pointer falls through every check and
// ends as nothing; any other dialog kind ends as other.
Opened openedBy(QDialog* dialog) {
    if (qobject_cast<InstallDialog*>(dialog)) {
        return Opened::install;
    }
    if (auto* move = qobject_cast<MoveDialog*>(dialog)) {
        return move->isRotation() ? Opened::rotation : Opened::vehicleMove;
    }
    if (qobject_cast<RemovalDialog*>(dialog)) {
        return Opened::removal;
    }
    return dialog ? Opened::other : Opened::nothing;
}

// Each case drags one tire onto one target and drops it. A refused drop must open no dialog and
// also show no snackbar. The target is a function, so the widget is looked up only when its case
// runs, after the previous case's dialogs are closed.
TEST_F(MovementPageTest, DropRules) {
    struct Case {
        const char* name;
        std::int64_t tire;
        // Null: the storage strip.
        std::function<QWidget*()> target;
        Opened opened;
    };
    // Captures the vehicle id and position by value, so each case keeps its own pair.
    const auto slot = [this](std::int64_t vehicle, TirePosition position) {
        return [=, this]() -> QWidget* { return slotOf(vehicle, position); };
    };
    const auto strip = [this]() -> QWidget* { return page().storageArea(); };
    const Case cases[] = {
        {"stored chip on an empty slot", m_fleet.storedTire,
         slot(m_fleet.second, TirePosition::rearLeftOuter), Opened::install},
        {"mounted chip on an empty slot of its vehicle", m_fleet.frontLeftTire,
         slot(m_fleet.first, TirePosition::rearLeftInner), Opened::rotation},
        {"mounted chip on an empty slot of another vehicle", m_fleet.frontLeftTire,
         slot(m_fleet.third, TirePosition::spare), Opened::vehicleMove},
        {"stored chip on an occupied slot", m_fleet.storedTire, slot(m_fleet.first, TirePosition::frontLeft),
         Opened::nothing},
        {"mounted chip on another occupied slot", m_fleet.secondTruckTire,
         slot(m_fleet.first, TirePosition::rearLeftOuter), Opened::nothing},
        {"mounted chip on its own slot", m_fleet.frontLeftTire, slot(m_fleet.first, TirePosition::frontLeft),
         Opened::nothing},
        {"mounted chip on the strip", m_fleet.rearLeftTire, strip, Opened::removal},
        {"stored chip on the strip", m_fleet.storedTire, strip, Opened::nothing},
        {"chip on the list between the cards", m_fleet.frontLeftTire, [this] { return page().list(); },
         Opened::nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dragOnto(c.tire, c.target());
        EXPECT_EQ(openedBy(shownDialog()), c.opened);
        EXPECT_EQ(snackbarText(), QString());
        // Clears every dialog, so the next case starts with none shown.
        closeDialogs();
    }
}

TEST_F(MovementPageTest, OnlyAnEmptySlotTakesTheChipAndLightsUp) {
    PositionTarget* empty = slotOf(m_fleet.second, TirePosition::frontLeft);
    PositionTarget* occupied = slotOf(m_fleet.first, TirePosition::frontLeft);
    testing::SyntheticDrag drag(&page(), dragData(m_fleet.storedTire));

    // The empty slot accepts the stored chip and lights up.
    EXPECT_TRUE(drag.moveTo(empty));
    EXPECT_TRUE(empty->isHighlighted());
    // Over the occupied slot the list behind takes the movement; the slot keeps its look.
    EXPECT_TRUE(drag.moveTo(occupied));
    EXPECT_FALSE(occupied->isHighlighted());
    EXPECT_FALSE(empty->isHighlighted());
    // The strip accepts the drag and lights up even for a stored chip, although dropping one there
    // opens nothing.
    EXPECT_TRUE(drag.moveTo(page().storageArea()));
    EXPECT_TRUE(page().storageArea()->isHighlighted());
}

// Each move event inside the top band scrolls up one step of 24 px. Starting at 40, the first move
// gives 16; the second would give −8 and stops at 0.
TEST_F(MovementPageTest, DraggingNearTheTopScrollsUpOneStepPerMovement) {
    page().resize(1280, 500);
    QApplication::processEvents();
    QScrollBar* bar = page().scrollArea()->verticalScrollBar();
    // The range must exceed 60 so that the value 40 is not cut down before the test starts.
    ASSERT_GT(bar->maximum(), 60);
    bar->setValue(40);
    // The pointer just inside the list, grabbed so that the chip's top lies 50 px below the screen's.
    // In the margin beside the strip, where nothing but the list takes the chip.
    const QPoint pointer = page().list()->mapTo(&page(), QPoint(8, 4));
    const TireDragData data = dragData(m_fleet.storedTire);
    testing::SyntheticDrag drag(&page(), data, QPointF(10, pointer.y() - 50));
    // The same point in the list's own coordinates, used for every move.
    const QPoint local = page().list()->mapFrom(&page(), pointer);

    drag.moveTo(page().list(), local);
    EXPECT_EQ(bar->value(), 16);
    drag.moveTo(page().list(), local);
    EXPECT_EQ(bar->value(), 0);
    // At the list's start nothing moves.
    drag.moveTo(page().list(), local);
    EXPECT_EQ(bar->value(), 0);
}

// A pointer held still over an empty slot, with the chip's top in the bottom band, keeps the list
// scrolling without further move events.
TEST_F(MovementPageTest, APointerRestingInTheEdgeBandOverAnEmptySlotKeepsScrolling) {
    page().resize(1280, 400);
    QApplication::processEvents();
    QScrollBar* bar = page().scrollArea()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 100);
    PositionTarget* empty = slotOf(m_fleet.second, TirePosition::frontLeft);
    const QPoint pointer = empty->mapTo(&page(), empty->rect().center());
    // The slot's centre must lie inside the 400 px window, or the pointer could not reach it.
    ASSERT_LT(pointer.y(), 400);
    // Grabbed so that the chip's top lies 350 px below the screen's top, in the bottom band.
    testing::SyntheticDrag drag(&page(), dragData(m_fleet.storedTire), QPointF(10, pointer.y() - 350));

    EXPECT_TRUE(drag.moveTo(empty));
    QTest::qWait(200);
    // More than one 24 px step shows that scrolling went on during the wait, with no further move
    // events sent.
    EXPECT_GT(bar->value(), 24);

    // Out of the band the list stands still.
    drag.moveTo(page().list(), page().list()->mapFrom(&page(), QPoint(8, pointer.y() - 150)));
    const int rested = bar->value();
    QTest::qWait(150);
    EXPECT_EQ(bar->value(), rested);
}

// Calls handleDrop directly with an occupied position, which a real drag cannot reach. The result
// is an error snackbar naming the vehicle, the position and the tire already there, and no dialog.
TEST_F(MovementPageTest, AChosenOccupiedPositionIsReported) {
    page().actions().handleDrop(dragData(m_fleet.storedTire),
                                *page().actions().board()->vehicle(m_fleet.first),
                                TirePosition::rearLeftOuter);
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_EQ(snackbarText(), "1号車の後左外にはT-003が取り付けられています。先に空けてください。");
    EXPECT_TRUE(Snackbar::shownIn(page().window())->isError());
}

// Cards come in unit-name order and stored chips in tire-number order.
TEST_F(MovementPageTest, ShowsTheVehiclesInUseAndTheStoredTires) {
    EXPECT_EQ(page().vehicleCountChip()->text(), "登録車両 3台");
    EXPECT_EQ(page().storedCountChip()->text(), "保管 2本");
    QStringList cards;
    for (VehicleCard* card : page().vehicleGrid()->cards()) {
        cards << card->accessibleName();
    }
    EXPECT_EQ(cards, QStringList({"1号車", "2号車", "3号車"}));
    QStringList stored;
    for (TireChip* chip : page().storageArea()->chips()) {
        stored << chip->text();
    }
    EXPECT_EQ(stored, QStringList({"T-001", "T-005"}));
}

TEST_F(MovementPageTest, CardsShareTheWidthInColumnsByTheListWidth) {
    page().resize(1600, 2400);
    QApplication::processEvents();
    const int besideGrid = page().width() - page().vehicleGrid()->width();
    struct Case {
        int listWidth;
        int columns;
    };
    for (const Case& c : {Case{1450, 3}, Case{1449, 2}, Case{920, 2}, Case{919, 1}}) {
        SCOPED_TRACE(c.listWidth);
        page().resize(c.listWidth + besideGrid, 2400);
        QApplication::processEvents();
        ASSERT_EQ(page().vehicleGrid()->width(), c.listWidth);
        EXPECT_EQ(page().vehicleGrid()->columns(), c.columns);
        const double expected = (c.listWidth - 12.0 * (c.columns - 1)) / c.columns;
        for (VehicleCard* card : page().vehicleGrid()->cards()) {
            EXPECT_NEAR(card->width(), expected, 1.0);
        }
        // Only with more than one column does the second card sit to the right of the first.
        EXPECT_EQ(page().vehicleGrid()->cards()[1]->x() > 0, c.columns > 1);
    }
}

TEST_F(MovementPageTest, RefreshKeepsTheScrollOffset) {
    page().resize(1280, 500);
    QApplication::processEvents();
    QScrollBar* bar = page().scrollArea()->verticalScrollBar();
    bar->setValue(150);
    page().refresh();
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 150);
}

// A refresh builds again only the cards and the strip whose content changed; the others stay the
// same widgets (a large fleet has thousands of chips).
TEST_F(MovementPageTest, RefreshRebuildsOnlyWhatChanged) {
    // Returns a QPointer so that the test can both compare card identity and see whether a card
    // was deleted.
    const auto cardOf = [this](std::int64_t vehicleId) -> QPointer<VehicleCard> {
        for (VehicleCard* card : page().vehicleGrid()->cards()) {
            if (card->vehicleId() == vehicleId) {
                return card;
            }
        }
        return nullptr;
    };
    const QPointer<VehicleCard> first = cardOf(m_fleet.first);
    const QPointer<VehicleCard> second = cardOf(m_fleet.second);
    const QPointer<VehicleCard> third = cardOf(m_fleet.third);
    const QPointer<StorageArea> strip = page().storageArea();

    // A reload with no change in the data keeps every card and the strip.
    m_controller.load();
    EXPECT_EQ(cardOf(m_fleet.first), first);
    EXPECT_EQ(cardOf(m_fleet.second), second);
    EXPECT_EQ(page().storageArea(), strip);

    // Taking T-004 off 2号車 empties that slot in its card and puts the tire into the strip.
    const QPointer<TireChip> leaving = chipOf(m_fleet.secondTruckTire);
    m_database->remove({2024, 7, 1}, testing::openInstallationOf(m_database.db(), m_fleet.secondTruckTire),
                       30000, "保管");
    m_controller.load();
    EXPECT_EQ(cardOf(m_fleet.first), first);
    EXPECT_EQ(cardOf(m_fleet.second), second);
    EXPECT_EQ(cardOf(m_fleet.third), third);
    QApplication::processEvents();
    // The emptied slot takes the empty form of its name, loses its description and accepts drops
    // again.
    PositionTarget* emptied = slotOf(m_fleet.second, TirePosition::frontRight);
    EXPECT_FALSE(emptied->isOccupied());
    EXPECT_EQ(emptied->accessibleName(), QStringLiteral("2号車・前右 空き"));
    EXPECT_TRUE(emptied->accessibleDescription().isEmpty());
    EXPECT_TRUE(emptied->acceptDrops());
    // The strip keeps its chips and puts T-004's among them, in number and Tab order.
    EXPECT_EQ(page().storageArea(), strip);
    // The strip now holds three chips, with T-004 in the middle because chips are ordered by tire
    // number. Each chip is to the left of the next and directly before it in the Tab chain.
    const QList<TireChip*> stored = strip->chips();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored.at(1)->data().tire.id, m_fleet.secondTruckTire);
    for (qsizetype i = 0; i + 1 < stored.size(); ++i) {
        EXPECT_LT(stored.at(i)->data().tire.number, stored.at(i + 1)->data().tire.number) << i;
        EXPECT_EQ(stored.at(i)->nextInFocusChain(), stored.at(i + 1)) << i;
        EXPECT_LT(stored.at(i)->x(), stored.at(i + 1)->x()) << i;
    }
    // The departed chip is only gone once deferred deletions have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(leaving.isNull()) << "the chip of the tire that left is deleted";

    // Mounting it again puts a chip into the same slot, in view and named.
    m_database->install({2024, 7, 2}, 30000, TirePosition::frontRight, m_fleet.secondTruckTire,
                        m_fleet.second);
    m_controller.load();
    QApplication::processEvents();
    EXPECT_EQ(cardOf(m_fleet.second), second);
    // The slot is full again: its chip lies inside the slot, is visible, and drops are no longer
    // accepted.
    ASSERT_TRUE(emptied->isOccupied());
    EXPECT_TRUE(emptied->chip()->isVisible());
    EXPECT_TRUE(emptied->rect().contains(emptied->chip()->geometry()));
    EXPECT_EQ(emptied->accessibleName(), QStringLiteral("2号車・前右 T-004"));
    EXPECT_FALSE(emptied->acceptDrops());

    // A new reading of 1号車 changes only the distance in its tires' texts: the chips stay.
    const QPointer<TireChip> chip = chipOf(m_fleet.frontLeftTire);
    const QString details = chip->details();
    const QString summary = chip->accessibleDescription();
    m_database->saveMeterRecord({m_fleet.first, {2024, 7, 31}, 17000, false});
    m_controller.load();
    EXPECT_EQ(cardOf(m_fleet.first), first);
    EXPECT_EQ(chipOf(m_fleet.frontLeftTire), chip);
    EXPECT_NE(chip->details(), details);
    EXPECT_NE(chip->accessibleDescription(), summary);
    EXPECT_EQ(slotOf(m_fleet.first, TirePosition::frontLeft)->accessibleDescription(),
              chip->accessibleDescription());

    // Another registration number makes the card anew, in the old one's place.
    Vehicle changed = *std::find_if(m_controller.vehicles().begin(), m_controller.vehicles().end(),
                                    [&](const Vehicle& v) { return v.id == m_fleet.third; });
    changed.registrationNumber = "品川 100 さ 99-99";
    const QRect thirdPlace = third->geometry();
    // No load() call is made here; the card is already replaced when saveVehicle returns.
    m_controller.saveVehicle(changed);
    EXPECT_NE(cardOf(m_fleet.third), third);
    QApplication::processEvents();
    EXPECT_TRUE(cardOf(m_fleet.third)->isVisible());
    EXPECT_EQ(cardOf(m_fleet.third)->geometry(), thirdPlace) << "the new card takes the old one's place";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(third.isNull()) << "a replaced card is deleted";
}

// Renaming 1号車 to 5号車 moves its card to the end. The layout count of 3 shows that the old card's
// cell was taken out rather than left empty.
TEST_F(MovementPageTest, ARenamedVehicleMovesItsCardAndEveryCardKeepsOneCell) {
    Vehicle renamed = m_controller.vehicles().front();
    ASSERT_EQ(renamed.id, m_fleet.first);
    renamed.unitName = "5号車";
    m_database->saveVehicle(renamed);
    m_controller.load();
    QApplication::processEvents();

    QStringList names;
    for (VehicleCard* card : page().vehicleGrid()->cards()) {
        names << card->accessibleName();
        EXPECT_TRUE(card->isVisible());
    }
    EXPECT_EQ(names, QStringList({"2号車", "3号車", "5号車"}));
    EXPECT_EQ(page().vehicleGrid()->layout()->count(), 3);
    const auto& cards = page().vehicleGrid()->cards();
    EXPECT_LT(cards[0]->x(), cards[1]->x()) << "two columns at this width";
    EXPECT_GT(cards[2]->y(), cards[0]->y());
}

TEST_F(MovementPageTest, ClickingAChipOpensItsHistory) {
    QTest::mouseClick(chipOf(m_fleet.frontLeftTire), Qt::LeftButton);
    auto* dialog = shown<TireHistoryDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "T-002の履歴・使用距離");
}

// The tooltip is found among the top-level widgets by its Qt class name; its width must not exceed
// kTooltipMaxWidth even with 80 wide characters added to the text.
TEST_F(MovementPageTest, ChipTooltipIsTheDetailsAtMost440Wide) {
    // A brand long enough to need wrapping.
    TireChip* chip = chipOf(m_fleet.storedTire);
    const QString longDetails = chip->details() + "\n" + QString(80, QChar(u'長'));
    const QString html = tireTooltipHtml(longDetails, QToolTip::font());
    showTireTooltip(chip->mapToGlobal(QPoint(5, 5)), longDetails, chip);
    QWidget* tooltip = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            tooltip = widget;
        }
    }
    ASSERT_NE(tooltip, nullptr);
    EXPECT_LE(tooltip->width(), kTooltipMaxWidth);
    EXPECT_TRUE(html.contains("T-001  保管中"));
    QToolTip::hideText();
}

TEST_F(MovementPageTest, TheToolTipComesUpAfter250ms) {
    theme::TooltipDelayStyle style;
    EXPECT_EQ(style.styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
}

// While dragged, the chip has an opacity effect of 0.3 and a drag copy about 1.08 times its width;
// when the drag ends, the effect is removed and the open-hand cursor is kept.
TEST_F(MovementPageTest, ADraggedChipFadesAndItsCopyIsLarger) {
    TireChip* chip = chipOf(m_fleet.storedTire);
    chip->setDragged(true);
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(chip->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 0.3);
    const QPixmap copy = chip->dragPixmap();
    EXPECT_NEAR(copy.deviceIndependentSize().width(), chip->width() * 1.08, 1.0);
    chip->setDragged(false);
    EXPECT_EQ(chip->graphicsEffect(), nullptr);
    EXPECT_EQ(chip->cursor().shape(), Qt::OpenHandCursor);
}

// Built without the fixture because it needs a database with a tire but no vehicles: no grid is
// made, the empty state shows, and the strip still holds the tire.
TEST(MovementPageEmpty, WithoutVehiclesInUseTheStripStaysAndTheEmptyStateShows) {
    testing::TempDatabase database;
    testing::addTire(database.db(), "T-001", {2024, 1, 1});
    AppController controller(database.db());
    controller.load();
    MovementPage page(controller);
    EXPECT_EQ(page.vehicleCountChip()->text(), "登録車両 0台");
    EXPECT_EQ(page.vehicleGrid(), nullptr);
    ASSERT_NE(page.findChild<EmptyState*>(), nullptr);
    EXPECT_EQ(page.findChild<EmptyState*>()->message(), "先に「車両・距離」で車両を登録してください。");
    EXPECT_EQ(page.storageArea()->chips().size(), 1);
}

// A large fleet opens with the cards a screen can show and makes the rest once control is back in
// the event loop, each after the cards above it in the Tab order; the grid keeps the height of all.
TEST(MovementPageLarge, MakesTheFirstCardsAndChipsAtOnceAndTheRestAfterInTabOrder) {
    // Thirty vehicles and sixty tires give more than the first batch of cards and chips that are
    // made at once.
    testing::TempDatabase database;
    for (int unit = 1; unit <= 30; ++unit) {
        testing::addVehicle(database.db(), std::to_string(unit) + "号車");
    }
    for (int tire = 1; tire <= 60; ++tire) {
        testing::addTire(database.db(), "S" + std::to_string(100 + tire));
    }
    AppController controller(database.db());
    controller.load();
    MovementPage page(controller);
    page.resize(1280, 720);
    page.show();
    VehicleGrid* grid = page.vehicleGrid();
    EXPECT_EQ(grid->cards().size(), MovementPage::kCardsAtOnce);
    // Runs only the pending layout requests, not other posted events, so the grid's height is
    // measured while only the first cards exist.
    QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int fullHeight = grid->height();
    EXPECT_EQ(page.storageArea()->chips().size(), StorageArea::kChipsAtOnce);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->cards().size() == 30; }));
    // Once the layouts have taken the last cards in, the grid is as high as it was at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid->height() == fullHeight; })) << grid->height();
    const QList<VehicleCard*> cards = grid->cards();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.storageArea()->isComplete(); }));
    const QList<TireChip*> chips = page.storageArea()->chips();
    ASSERT_EQ(chips.size(), 60);

    // Walks the focus chain from the page all the way back round to it, recording each widget's
    // place in the Tab order.
    std::unordered_map<const QWidget*, int> tabPlace;
    int place = 0;
    for (QWidget* widget = page.nextInFocusChain(); widget != &page; widget = widget->nextInFocusChain()) {
        tabPlace.emplace(widget, place++);
    }
    int previous = -1;
    // The chips come first in the Tab order and in their own order; each card's first slot then
    // follows all chips and the card before it.
    for (TireChip* chip : chips) {
        ASSERT_TRUE(tabPlace.contains(chip)) << chip->data().tire.number;
        EXPECT_GT(tabPlace[chip], previous) << chip->data().tire.number;
        previous = tabPlace[chip];
    }
    for (VehicleCard* card : cards) {
        const auto* firstSlot = card->diagram()->findChild<PositionTarget*>();
        ASSERT_TRUE(tabPlace.contains(firstSlot)) << card->accessibleName().toStdString();
        EXPECT_GT(tabPlace[firstSlot], previous) << card->accessibleName().toStdString();
        previous = tabPlace[firstSlot];
    }
}

} // namespace
} // namespace rolvane
