/*
 * Tests the install, move and removal dialogs and the destination chooser on the movement screen,
 * using the small fleet the fixture builds. Each test opens a dialog by a drop or a chooser call,
 * fills its fields and calls confirm. It then reads the result back from the controller's
 * installation rows and from the screen's tire chips. A refusal shows as an error snackbar inside
 * the dialog, which stays open with the typed input still in it.
 */
#include "movement_screen_fixture.h"

#include "ui/common/date_picker.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/movement_page/tire_chip.h"
#include "ui/tire_history/destination_chooser.h"
#include "ui/tire_history/install_dialog.h"
#include "ui/tire_history/move_dialog.h"
#include "ui/tire_history/movement_fields.h"
#include "ui/tire_history/removal_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

namespace rolvane {
namespace {

class MovementDialogs : public MovementScreenTest {
protected:
    // Dereferences the board's vehicle without a check, so the id must be one the board shows.
    const Vehicle& vehicle(std::int64_t id) { return *page().actions().board()->vehicle(id); }
    // Hands the page's actions the same drag data a mouse drop carries. A stored tire dropped on a
    // wheel opens the install dialog, and a mounted tire opens the move dialog.
    void drop(std::int64_t tireId, std::int64_t vehicleId, TirePosition position) {
        page().actions().handleDrop(dragData(tireId), vehicle(vehicleId), position);
    }
    // The open installation at a place, from the controller.
    const InstallationRow* mountedAt(std::int64_t vehicleId, TirePosition position) {
        // Positions are compared by their name string, the form the installation rows keep them
        // in.
        for (const InstallationRow& row : m_controller.activeInstallations()) {
            if (row.vehicleId == vehicleId && row.position == name(position)) {
                return &row;
            }
        }
        // No open installation at that place: the wheel is free.
        return nullptr;
    }
    // The first row of the tire with an end date, in the controller's row order; rows without an
    // end date are still open and are skipped.
    const InstallationRow* lastClosedOf(std::int64_t tireId) {
        for (const InstallationRow& row : m_controller.installationRows()) {
            if (row.tireId == tireId && row.endDate) {
                return &row;
            }
        }
        return nullptr;
    }
    // Empty when no snackbar is shown in the dialog or the one shown is not an error, so comparing
    // with QString() means nothing was refused.
    static QString errorIn(QDialog* dialog) {
        const Snackbar* snackbar = Snackbar::shownIn(dialog);
        return snackbar && snackbar->isError() ? snackbar->text() : QString();
    }
};

// Each parameter is an odometer text that must be read as 12345.
class OdometerText : public MovementDialogs, public ::testing::WithParamInterface<const char*> {};

TEST_P(OdometerText, IsReadWithoutCommasAndSpaces) {
    drop(m_fleet.storedTire, m_fleet.third, TirePosition::frontLeft);
    auto* dialog = shown<InstallDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->odometerField()->setText(QString::fromUtf8(GetParam()));
    dialog->confirm();
    EXPECT_EQ(errorIn(dialog), QString());
    const InstallationRow* mounted = mountedAt(m_fleet.third, TirePosition::frontLeft);
    ASSERT_NE(mounted, nullptr);
    EXPECT_EQ(mounted->tireId, m_fleet.storedTire);
    // "12,345" loses its comma and " 12345 " its outer spaces; both become 12345.
    EXPECT_EQ(mounted->startOdometer, 12345);
    // An accepted install closes the dialog.
    EXPECT_EQ(shownDialog(), nullptr);
    // The screen shows the tire on its wheel now.
    EXPECT_EQ(chipOf(m_fleet.storedTire)->data().installation->id, mounted->id);
}

INSTANTIATE_TEST_SUITE_P(MovementDialogs, OdometerText, ::testing::Values("12,345", " 12345 "));

TEST_F(MovementDialogs, InstallRefusesANegativeReadingAndKeepsTheInput) {
    drop(m_fleet.storedTire, m_fleet.third, TirePosition::frontLeft);
    auto* dialog = shown<InstallDialog>();
    // The install dialog refuses a negative reading itself, before anything is stored.
    dialog->odometerField()->setText("-5");
    dialog->confirm();
    EXPECT_EQ(errorIn(dialog), "正しいメーター値を入力してください。");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->odometerField()->text(), "-5");
    // Nothing was mounted at 3号車's front left.
    EXPECT_EQ(mountedAt(m_fleet.third, TirePosition::frontLeft), nullptr);
}

// The move and removal dialogs take -5 as typed, and the refusal comes from the later rules. For
// the removal, T-002 was mounted at 10000, and -5 is below that reading.
TEST_F(MovementDialogs, MoveAndRemovalLeaveANegativeReadingToTheStore) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void(QDialog*)> fill;
        QString refusal;
    };
    const Case cases[] = {
        {"move", [this] { drop(m_fleet.frontLeftTire, m_fleet.first, TirePosition::rearLeftInner); },
         [](QDialog* dialog) { qobject_cast<MoveDialog*>(dialog)->sourceField()->setText("-5"); },
         "移動元の日付またはメーター値が不正です。"},
        {"removal", [this] { page().actions().dropOnStorage(dragData(m_fleet.frontLeftTire)); },
         [](QDialog* dialog) { qobject_cast<RemovalDialog*>(dialog)->odometerField()->setText("-5"); },
         "取り外し時メーターは取付時以上にしてください。"},
    };
    // closeDialogs at the end of each pass lets the next case open its dialog on a clear screen.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        // confirm is called through FormDialog, so one loop drives both dialog types; a failed
        // cast stops the case.
        auto* dialog = qobject_cast<FormDialog*>(shownDialog());
        ASSERT_NE(dialog, nullptr);
        c.fill(dialog);
        dialog->confirm();
        EXPECT_EQ(errorIn(dialog), c.refusal);
        EXPECT_TRUE(dialog->isVisible());
        // Refused: the tire stays where it was.
        ASSERT_NE(mountedAt(m_fleet.first, TirePosition::frontLeft), nullptr);
        EXPECT_EQ(mountedAt(m_fleet.first, TirePosition::frontLeft)->tireId, m_fleet.frontLeftTire);
        closeDialogs();
    }
}

// 1号車's newest reading is 15000, from 2024-06-30, and 3号車 has none. An install therefore prefills
// "15000" or nothing. A move from 1号車 to 3号車 prefills only its source.
TEST_F(MovementDialogs, OdometerFieldsStartWithTheNewestReadingOrEmpty) {
    drop(m_fleet.storedTire, m_fleet.first, TirePosition::rearRightOuter);
    EXPECT_EQ(shown<InstallDialog>()->odometerField()->text(), "15000");
    closeDialogs();
    drop(m_fleet.storedTire, m_fleet.third, TirePosition::frontLeft);
    EXPECT_EQ(shown<InstallDialog>()->odometerField()->text(), "");
    closeDialogs();
    drop(m_fleet.frontLeftTire, m_fleet.third, TirePosition::frontLeft);
    auto* move = shown<MoveDialog>();
    EXPECT_EQ(move->sourceField()->text(), "15000");
    EXPECT_EQ(move->sourceField()->caption()->text(), "1号車の移動時メーター（km）");
    EXPECT_EQ(move->targetField()->text(), "");
    EXPECT_EQ(move->targetField()->caption()->text(), "3号車の取付時メーター（km）");
}

// A rotation within one vehicle has no target field. The single reading "15,200" closes the old
// installation and opens the new one at 15200, with the reason ローテーション.
TEST_F(MovementDialogs, ARotationSavesOneReadingForBothEnds) {
    drop(m_fleet.frontLeftTire, m_fleet.first, TirePosition::rearLeftInner);
    auto* dialog = shown<MoveDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->targetField(), nullptr);
    EXPECT_EQ(dialog->findChild<MoveSummary*>()->text(), "1号車・前左\n→ 1号車・後左内");
    dialog->sourceField()->setText("15,200");
    dialog->confirm();
    const InstallationRow* moved = mountedAt(m_fleet.first, TirePosition::rearLeftInner);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->tireId, m_fleet.frontLeftTire);
    EXPECT_EQ(moved->startOdometer, 15200);
    const InstallationRow* ended = lastClosedOf(m_fleet.frontLeftTire);
    ASSERT_NE(ended, nullptr);
    EXPECT_EQ(ended->endOdometer, 15200);
    EXPECT_EQ(ended->removalReason, "ローテーション");
}

// The source is prefilled with 15000 and the target is empty, so the first confirm is refused.
// After 500 is typed as the target, the old period ends at 15000 and the new one starts at 500,
// with the reason 車両移動.
TEST_F(MovementDialogs, AMoveToAnotherVehicleSavesBothReadings) {
    drop(m_fleet.frontLeftTire, m_fleet.third, TirePosition::spare);
    auto* dialog = shown<MoveDialog>();
    ASSERT_NE(dialog, nullptr);
    dialog->confirm();
    EXPECT_EQ(errorIn(dialog), "移動元と移動先のメーター値を入力してください。");
    dialog->targetField()->setText("500");
    dialog->confirm();
    EXPECT_EQ(shownDialog(), nullptr);
    const InstallationRow* moved = mountedAt(m_fleet.third, TirePosition::spare);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->startOdometer, 500);
    EXPECT_EQ(lastClosedOf(m_fleet.frontLeftTire)->endOdometer, 15000);
    EXPECT_EQ(lastClosedOf(m_fleet.frontLeftTire)->removalReason, "車両移動");
}

// The reason combo opens on 季節交換 among 4 choices, and the date opens on today.
TEST_F(MovementDialogs, RemovalStoresTheTireWithTheChosenReason) {
    page().actions().dropOnStorage(dragData(m_fleet.rearLeftTire));
    auto* dialog = shown<RemovalDialog>();
    ASSERT_NE(dialog, nullptr);
    QComboBox* reason = dialog->reasonField()->combo();
    EXPECT_EQ(reason->currentText(), "季節交換");
    EXPECT_EQ(reason->count(), 4);
    EXPECT_EQ(dialog->dateRow()->date(), today());
    reason->setCurrentText("その他");
    dialog->confirm();
    EXPECT_EQ(lastClosedOf(m_fleet.rearLeftTire)->removalReason, "その他");
    // After the removal the chip has no installation, so it reads as stored.
    EXPECT_EQ(chipOf(m_fleet.rearLeftTire)->data().installation, std::nullopt);
}

// Each picker's first date comes from a different source. The install uses the tire's management
// start, 2024-01-01. The move uses T-002's installation start, 2024-01-10, and the removal uses
// T-004's, 2024-06-30. Every case ends at 2100-01-01.
TEST_F(MovementDialogs, DatePickersStartAtTheirFirstSelectableDate) {
    struct Case {
        const char* name;
        std::function<void()> open;
        Date first;
    };
    const Case cases[] = {
        {"install: the management start",
         [this] { drop(m_fleet.storedTire, m_fleet.third, TirePosition::frontLeft); },
         {2024, 1, 1}},
        {"move: the installation's start",
         [this] { drop(m_fleet.frontLeftTire, m_fleet.third, TirePosition::frontLeft); },
         {2024, 1, 10}},
        {"removal: the installation's start",
         [this] { page().actions().dropOnStorage(dragData(m_fleet.secondTruckTire)); },
         {2024, 6, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        DateRow* row = shownDialog()->findChild<DateRow*>();
        const Date shownBefore = row->date();
        // With no next pick the picker acts as cancelled, so the row's date must not change.
        DatePicker::setNextPick(std::nullopt);
        row->pick();
        ASSERT_TRUE(DatePicker::lastRequest().has_value());
        EXPECT_EQ(DatePicker::lastRequest()->first, c.first);
        EXPECT_EQ(DatePicker::lastRequest()->last, (Date{2100, 1, 1}));
        // A cancelled picker keeps the date shown.
        EXPECT_EQ(row->date(), shownBefore);
        closeDialogs();
    }
}

TEST_F(MovementDialogs, ChooserStartsAtTheFirstFreePositionOfTheFirstVehicle) {
    // T-004 is on 2号車 前右; the chooser does not start there.
    page().actions().chooseDestination(dragData(m_fleet.secondTruckTire));
    auto* chooser = shown<DestinationChooser>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), "T-004の移動先");
    // 9号車 is not in use, so only the three vehicles in use are offered.
    EXPECT_EQ(chooser->vehicleField()->combo()->currentText(), "1号車");
    EXPECT_EQ(chooser->vehicleField()->combo()->count(), 3);
    // 1号車 前左 holds T-002.
    EXPECT_EQ(chooser->positionField()->combo()->currentText(), "前右（空き）");
    // All 8 positions are listed, including taken ones, and the chooser starts on a free one.
    EXPECT_EQ(chooser->positionField()->combo()->count(), 8);

    // Choosing 3号車's rear right outer and confirming hands over to the move dialog for that place.
    chooser->vehicleField()->combo()->setCurrentText("3号車");
    chooser->positionField()->combo()->setCurrentText("後右外（空き）");
    chooser->confirm();
    auto* move = shown<MoveDialog>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->findChild<MoveSummary*>()->text(), "2号車・前右\n→ 3号車・後右外");
}

TEST_F(MovementDialogs, ChooserShowsEachPositionsStateAndOffersOnlyFreeOnes) {
    page().actions().chooseDestination(dragData(m_fleet.frontLeftTire));
    auto* chooser = shown<DestinationChooser>();
    ASSERT_NE(chooser, nullptr);
    QComboBox* positions = chooser->positionField()->combo();
    const auto* items = qobject_cast<const QStandardItemModel*>(positions->model());
    ASSERT_NE(items, nullptr);
    const struct {
        int index;
        QString text;
        bool enabled;
    } firstTruck[] = {
        {0, "前左（T-002 取付中）", false}, {1, "前右（空き）", true},   {2, "後左外（T-003 取付中）", false},
        {6, "予備（空き）", true},          {7, "その他（空き）", true},
    };
    // Taken positions show the mounted tire's number and are disabled, so only free ones can be
    // chosen.
    for (const auto& c : firstTruck) {
        EXPECT_EQ(positions->itemText(c.index), c.text);
        EXPECT_EQ(items->item(c.index)->isEnabled(), c.enabled) << c.text.toStdString();
    }
    // On 2号車 the front right is taken and the front left free: the choice moves off a taken place.
    positions->setCurrentIndex(1);
    chooser->vehicleField()->combo()->setCurrentText("2号車");
    EXPECT_EQ(positions->itemText(0), "前左（空き）");
    EXPECT_EQ(positions->itemText(1), "前右（T-004 取付中）");
    EXPECT_EQ(positions->currentIndex(), 0);
    EXPECT_TRUE(chooser->confirmButton()->isEnabled());
}

// The database has no vehicles at all, so the chooser does not open and the page shows a snackbar
// instead.
TEST(MovementDialogsWithoutVehicles, ChooserAsksForAVehicleInUse) {
    testing::TempDatabase database;
    const std::int64_t tireId = testing::addTire(database.db(), "T-001", {2024, 1, 1});
    AppController controller(database.db());
    controller.load();
    MovementPage page(controller);
    page.show();
    page.actions().chooseDestination(*page.actions().board()->dragData(tireId, std::nullopt));
    EXPECT_EQ(page.findChild<QDialog*>(), nullptr);
    EXPECT_EQ(Snackbar::shownIn(&page)->text(), "使用中の車両を登録してください。");
}

} // namespace
} // namespace rolvane
