// Every movement without a mouse: slots are buttons, an empty one offers the stored tires, an
// occupied one opens its tire's history, which takes a mounted tire off into storage.
#include "movement_screen_fixture.h"

#include "ui/common/fields.h"
#include "ui/movement_page/position_target.h"
#include "ui/movement_page/stored_tire_chooser.h"
#include "ui/movement_page/tire_chip.h"
#include "ui/tire_history/install_dialog.h"
#include "ui/tire_history/removal_dialog.h"
#include "ui/tire_history/tire_history_dialog.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace rolvane {
namespace {

using MovementKeyboard = MovementScreenTest;

// Slots take Tab focus and are named with the vehicle and position, followed by the tire number or
// 空き.
TEST_F(MovementKeyboard, SlotsAreNamedButtonsAndChipsSayWhereTheTireIs) {
    PositionTarget* empty = slotOf(m_fleet.first, TirePosition::frontRight);
    PositionTarget* occupied = slotOf(m_fleet.first, TirePosition::frontLeft);
    EXPECT_TRUE(empty->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(empty->accessibleName(), "1号車・前右 空き");
    EXPECT_EQ(occupied->accessibleName(), "1号車・前左 T-002");
    // The slot is the Tab stop of a mounted tire.
    EXPECT_EQ(occupied->chip()->focusPolicy(), Qt::NoFocus);
    // A screen reader sees each slot as a button with a press action.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(empty);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    ASSERT_NE(button->actionInterface(), nullptr);
    EXPECT_TRUE(button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

    TireChip* mounted = chipOf(m_fleet.frontLeftTire);
    EXPECT_EQ(mounted->accessibleName(), "T-002 1号車・前左");
    // The chip's description starts with the total distance used and leaves out the history label.
    EXPECT_TRUE(mounted->accessibleDescription().startsWith("累計使用距離: "));
    EXPECT_FALSE(mounted->accessibleDescription().contains("移動・取付履歴"));
    EXPECT_EQ(chipOf(m_fleet.storedTire)->accessibleName(), "T-001 保管中");
}

TEST(TireChipSize, FitsTheWholeNumberAtAnyFontSize) {
    for (const char* number : {"T00002", "T000123", "SW-101", "A"}) {
        Tire tire;
        tire.number = number;
        TireChip chip(ChipContent{{tire, std::nullopt}, "", ""});
        for (qreal points = 8.0; points <= 13.0; points += 0.1) {
            QFont font = chip.font();
            font.setPointSizeF(points);
            chip.setFont(font);
            EXPECT_EQ(chip.shownNumber(chip.sizeHint().width()).toStdString(), number) << points;
        }
    }
}

TEST_F(MovementKeyboard, AnEmptySlotOffersTheStoredTiresAndLeadsToTheInstall) {
    PositionTarget* slot = slotOf(m_fleet.first, TirePosition::frontRight);
    slot->setFocus();
    QTest::keyClick(slot, Qt::Key_Space);
    auto* chooser = shown<StoredTireChooser>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), "1号車・前右に取り付けるタイヤ");
    // The two stored tires are T-001, never mounted, and T-005, back from the spare. Focus starts
    // on the list.
    ASSERT_EQ(chooser->list()->count(), 2);
    EXPECT_EQ(chooser->list()->item(0)->text(), "T-001　11R22.5　残り溝未測定");
    EXPECT_EQ(chooser->focusWidget(), chooser->list());

    // Row 1 is T-005, which the install dialog's title confirms.
    chooser->list()->setCurrentRow(1);
    QTest::keyClick(chooser->list(), Qt::Key_Return);
    auto* install = shown<InstallDialog>();
    ASSERT_NE(install, nullptr);
    EXPECT_EQ(install->windowTitle(), "T-005を1号車へ取り付け");
    install->confirm();
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_EQ(slotOf(m_fleet.first, TirePosition::frontRight)->accessibleName(), "1号車・前右 T-005");

    // A screen reader's press does the same; without stored tires it says so.
    install = nullptr;
    QAccessible::queryAccessibleInterface(slotOf(m_fleet.second, TirePosition::frontLeft))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_NE(shown<StoredTireChooser>(), nullptr);
    shown<StoredTireChooser>()->confirm();
    shown<InstallDialog>()->confirm();
    PositionTarget* last = slotOf(m_fleet.second, TirePosition::rearLeftOuter);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Return);
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_EQ(snackbarText(), "保管中のタイヤはありません。");
}

TEST_F(MovementKeyboard, AnOccupiedSlotOpensTheHistoryThatTakesTheTireOff) {
    PositionTarget* slot = slotOf(m_fleet.first, TirePosition::frontLeft);
    slot->setFocus();
    QTest::keyClick(slot, Qt::Key_Return);
    auto* history = shown<TireHistoryDialog>();
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->windowTitle(), "T-002の履歴・使用距離");
    // The removal button is enabled only for a mounted tire, as the stored T-001's history shows
    // at the end.
    ASSERT_TRUE(history->removalButton()->isEnabled());
    EXPECT_EQ(history->removalButton()->text(), "保管庫へ移動");

    history->removalButton()->click();
    auto* removal = shown<RemovalDialog>();
    ASSERT_NE(removal, nullptr);
    EXPECT_EQ(removal->windowTitle(), "T-002を保管庫へ移動");
    removal->confirm();
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_EQ(chipOf(m_fleet.frontLeftTire)->accessibleName(), "T-002 保管中");

    page().actions().showTireDetails(*page().actions().board()->tire(m_fleet.storedTire));
    EXPECT_FALSE(shown<TireHistoryDialog>()->removalButton()->isEnabled());
}

} // namespace
} // namespace rolvane
