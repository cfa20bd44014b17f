/*
 * Tests drive the vehicles screen, its two dialogs and its two table models against a temporary
 * database through AppController. The fixture seeds vehicles, readings and tire installations
 * straight through the database and reloads the controller after each write, so widgets built
 * afterwards see current rows. Confirmation and DatePicker are reset around every test and
 * scripted with setNextAnswer or setNextPick, so actions that would ask the user run straight
 * through and record what they asked. Tests click buttons, send keys and input-method events, then
 * check both the widgets' texts and the controller's rows, with refusals read back from the
 * window's snackbar.
 */
#include "ui/vehicle_page/vehicle_page.h"

#include "app_controller.h"
#include "presentation/vehicle_form.h"
#include "support/temp_database.h"
#include "ui/common/confirmation.h"
#include "ui/common/date_picker.h"
#include "ui/common/empty_state.h"
#include "ui/common/form_dialog.h"
#include "ui/common/scroll_page.h"
#include "ui/common/snackbar.h"
#include "ui/vehicle_page/data_table.h"
#include "ui/vehicle_page/meter_dialog.h"
#include "ui/vehicle_page/meter_table_model.h"
#include "ui/vehicle_page/table_roles.h"
#include "ui/vehicle_page/toggle_switch.h"
#include "ui/vehicle_page/vehicle_dialog.h"
#include "ui/vehicle_page/vehicle_table_model.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace rolvane {
namespace {

// Month-end dates. 2024 is a leap year, so February ends on the 29th.
const Date kJanuary{2024, 1, 31};
const Date kFebruary{2024, 2, 29};

// An empty string means no snackbar is shown in the widget's window, which lets a test tell a
// silent accept from a refusal.
QString shownError(const QWidget* widget) {
    const Snackbar* snackbar = Snackbar::shownIn(widget->window());
    return snackbar ? snackbar->text() : QString();
}

// Separators are actions with empty text, so they appear as "" in the list, as the vehicle menu's
// expected entries show.
QStringList entryTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        texts << action->text();
    }
    return texts;
}

QString cell(const QAbstractItemModel& model, int row, int column, int role = Qt::DisplayRole) {
    return model.index(row, column).data(role).toString();
}

class VehiclePageTest : public ::testing::Test {
protected:
    // The scripted statics are cleared before the load. The first load finds an empty database.
    void SetUp() override {
        Confirmation::reset();
        DatePicker::reset();
        controller.load();
    }
    // Cleared again so that an unused scripted answer or a recorded request does not carry into
    // the next test.
    void TearDown() override {
        Confirmation::reset();
        DatePicker::reset();
    }

    // An ended vehicle is made by saving it in use and then re-saving the same id with active
    // false. The reload makes the new row visible to the controller.
    std::int64_t addVehicle(const std::string& unit, bool active = true) {
        const std::int64_t id = database->saveVehicle(Vehicle{std::nullopt, unit, "品川 " + unit, "", true});
        if (!active) {
            database->saveVehicle(Vehicle{id, unit, "品川 " + unit, "", false});
        }
        controller.load();
        return id;
    }
    void addReading(std::int64_t vehicleId, const Date& date, std::int64_t odometer, bool zero = false) {
        database->saveMeterRecord(MeterRecord{vehicleId, date, odometer, zero});
        controller.load();
    }
    // Mounts a new tire at the vehicle's reading of that date; returns the installation's id.
    std::int64_t mountTire(std::int64_t vehicleId, const Date& date, std::int64_t odometer,
                           const std::string& number) {
        Tire tire;
        tire.number = number;
        tire.managementStartDate = Date(2023, 1, 1);
        tire.replacementDistance = 100000;
        // The position is picked by how many installations are active across all vehicles: the
        // first mount takes kAllTirePositions[0], the second [1], and so on. at() throws once the
        // positions run out.
        const TirePosition position = kAllTirePositions.at(controller.activeInstallations().size());
        database->install(date, odometer, position, database->saveTire(tire), vehicleId);
        controller.load();
        // After the reload, the last active installation is taken to be the one just made.
        return controller.activeInstallations().back().id;
    }
    // Matches on the date alone across every vehicle and returns the first hit. It throws when no
    // reading has that date, so a test fails loudly rather than reading a dangling row.
    const MeterRow& readingOn(const Date& date) const {
        for (const MeterRow& row : controller.meterRows()) {
            if (row.recordDate == date.text()) {
                return row;
            }
        }
        throw std::runtime_error("no reading on " + date.text());
    }
    // The name must include the suffix, as in "1号車".
    const Vehicle& vehicleNamed(const std::string& unitName) const {
        for (const Vehicle& vehicle : controller.vehicles()) {
            if (vehicle.unitName == unitName) {
                return vehicle;
            }
        }
        throw std::runtime_error("no vehicle " + unitName);
    }

    // A page that refreshes on every controller notification, as the shell does.
    struct ShownPage {
        // handle is declared after page, so it is destroyed first and the listener goes before the
        // page it refreshes.
        explicit ShownPage(AppController& controller)
            : page(controller), handle(controller.addListener([this] { page.refresh(); })) {}
        VehiclePage page;
        ListenerHandle handle;
    };

    // database must stay declared before controller: members are built in declaration order, and
    // controller's initializer calls database.db().
    testing::TempDatabase database;
    AppController controller{database.db()};
};

TEST_F(VehiclePageTest, WithoutVehiclesShowsBothEmptyStatesAndNoMeterEntry) {
    VehiclePage page(controller);
    EXPECT_TRUE(page.addVehicleButton()->isEnabled());
    EXPECT_FALSE(page.meterButton()->isEnabled());
    EXPECT_TRUE(page.vehicleEmptyState()->isVisibleTo(&page));
    EXPECT_FALSE(page.vehicleTable()->isVisibleTo(&page));
    EXPECT_EQ(page.vehicleEmptyState()->message(), "最初に車両を登録してください。");
    EXPECT_TRUE(page.meterEmptyState()->isVisibleTo(&page));
    EXPECT_EQ(page.meterEmptyState()->message(), "メーター記録はまだありません。");

    // A vehicle without readings: the meter section keeps its own empty state.
    addVehicle("1");
    // This page has no listener, so it has to be refreshed by hand to show the new vehicle.
    page.refresh();
    EXPECT_TRUE(page.meterButton()->isEnabled());
    EXPECT_TRUE(page.vehicleTable()->isVisibleTo(&page));
    EXPECT_FALSE(page.vehicleEmptyState()->isVisibleTo(&page));
    EXPECT_TRUE(page.meterEmptyState()->isVisibleTo(&page));
}

TEST_F(VehiclePageTest, TablesShowTheControllersRowsInItsNaturalOrder) {
    const std::int64_t two = addVehicle("2");
    addVehicle("10");
    addVehicle("3", false);
    addReading(two, kJanuary, 12345);
    addReading(two, kFebruary, 12345, true);
    VehiclePage page(controller);

    const QAbstractItemModel& vehicles = *page.vehicleTable()->model();
    // Units sort by number, 2 before 10 (a string order would put "10" first), with the ended 3号車
    // last.
    const QStringList expected[] = {
        {"2号車", "品川 2", "使用中"}, {"10号車", "品川 10", "使用中"}, {"3号車", "品川 3", "使用終了"}};
    ASSERT_EQ(vehicles.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ((QStringList{cell(vehicles, row, VehicleTableModel::unit),
                               cell(vehicles, row, VehicleTableModel::registration),
                               cell(vehicles, row, VehicleTableModel::status)}),
                  expected[row]);
        EXPECT_EQ(cell(vehicles, row, VehicleTableModel::menu, Qt::ToolTipRole), "編集・削除");
    }

    const QAbstractItemModel& readings = *page.meterTable()->model();
    ASSERT_EQ(readings.rowCount(), 2);
    // Newest first. The confirmed-zero reading shows its own status even though the odometer value
    // has not changed.
    const QStringList newestFirst[] = {{"2号車", "2024-02-29", "12,345 km", "走行0km確認済み", "なし"},
                                       {"2号車", "2024-01-31", "12,345 km", "通常", "なし"}};
    for (int row = 0; row < 2; ++row) {
        QStringList texts;
        for (int column = MeterTableModel::unit; column <= MeterTableModel::usage; ++column) {
            texts << cell(readings, row, column);
        }
        EXPECT_EQ(texts, newestFirst[row]);
    }
}

TEST_F(VehiclePageTest, ModelsStayConsistentThroughResets) {
    const std::int64_t one = addVehicle("1");
    addReading(one, kJanuary, 1000);
    mountTire(one, kJanuary, 1000, "T001");
    mountTire(one, kJanuary, 1000, "T002");
    VehicleTableModel vehicles;
    MeterTableModel readings;
    // Fatal mode aborts at the first break of the item-model contract. Setting empty rows between
    // two full sets checks a reset to zero rows and back.
    QAbstractItemModelTester vehicleTester(&vehicles, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester meterTester(&readings, QAbstractItemModelTester::FailureReportingMode::Fatal);
    vehicles.setVehicles(controller.vehicles());
    readings.setRows(controller.meterRows());
    readings.setRows({});
    readings.setRows(controller.meterRows());

    // Both mounts used the January reading, so its usage cell lists both tire numbers and their
    // count.
    EXPECT_EQ(cell(readings, 0, MeterTableModel::usage), "T001,T002（2件）");
    EXPECT_EQ(cell(readings, 0, MeterTableModel::usage, Qt::ToolTipRole),
              "この記録を修正すると関連履歴も一緒に更新されます。");
    // The raw-value role carries the plain number, while the display role formats it as "1,000
    // km".
    EXPECT_EQ(readings.index(0, MeterTableModel::odometer).data(table_roles::rawValue).toLongLong(), 1000);
    EXPECT_EQ(readings.headerData(MeterTableModel::usage, Qt::Horizontal).toString(), "関連するタイヤ履歴");
    EXPECT_EQ(vehicles.headerData(VehicleTableModel::menu, Qt::Horizontal).toString(), "操作");
}

TEST_F(VehiclePageTest, UnitFieldOpensWithoutTheSuffixAndTakesOnlyDigits) {
    // Each case gives the stored name, what the field opens with, what is typed and what the field
    // must hold after. For "a-1b", only the digits 1 and 1... only "1" gets through, giving "51".
    const struct {
        std::string stored;
        QString field;
        QString typed;
        QString after;
    } cases[] = {
        {"12号車", "12", "", "12"},
        // An older unit name that is not a number: refused until it is replaced by digits.
        {"A号車", "A", "7", "7"},
        {"5号車", "5", "a-1b", "51"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const Vehicle vehicle{database->saveVehicle(Vehicle{std::nullopt, c.stored, "品川", "", true}),
                              c.stored, "品川", "", true};
        controller.load();
        VehicleDialog dialog(controller, vehicle, nullptr);
        dialog.show();
        EXPECT_EQ(dialog.unitEdit()->text(), c.field);
        if (!c.typed.isEmpty()) {
            // Only the non-numeric name is confirmed first, to show that it is refused while
            // unchanged.
            if (c.field == "A") {
                dialog.confirmButton()->click();
                EXPECT_EQ(shownError(&dialog), kVehicleFormMessage);
                EXPECT_TRUE(dialog.isVisible());
            }
            // Moves the cursor to the end without selecting, so typing adds to the text instead of
            // replacing the selection the dialog opens with.
            dialog.unitEdit()->end(false);
            QTest::keyClicks(dialog.unitEdit(), c.typed);
        }
        EXPECT_EQ(dialog.unitEdit()->text(), c.after);
        // What an input method commits goes through the same filter: full-width digits are not 0-9.
        // (The dialog opens on this field with its text selected; the commit goes after it.)
        dialog.unitEdit()->end(false);
        QInputMethodEvent commit;
        // A full-width digit and 号, neither of which is 0-9, so the committed text must leave the
        // field unchanged.
        commit.setCommitString(QStringLiteral("２号"));
        QApplication::sendEvent(dialog.unitEdit(), &commit);
        EXPECT_EQ(dialog.unitEdit()->text(), c.after);
        dialog.confirmButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The same id under the new name shows that the dialog updated the vehicle rather than
        // adding one.
        EXPECT_EQ(vehicleNamed(c.after.toStdString() + "号車").id, vehicle.id);
    }
}

TEST_F(VehiclePageTest, VehicleDialogRefusesIncompleteFields) {
    const struct {
        QString unit;
        QString registration;
    } cases[] = {{"", "品川 1"}, {"1", ""}, {"1", "   "}, {"1", "\u3000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit.toStdString() + "/" + c.registration.toStdString());
        VehicleDialog dialog(controller, std::nullopt, nullptr);
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), "車両登録");
        // A new vehicle has no in-use switch; only editing offers one.
        EXPECT_EQ(dialog.activeSwitch(), nullptr);
        QTest::keyClicks(dialog.unitEdit(), c.unit);
        dialog.registrationEdit()->setText(c.registration);
        dialog.confirmButton()->click();
        EXPECT_EQ(shownError(&dialog), kVehicleFormMessage);
        EXPECT_TRUE(dialog.isVisible());
        // A refusal keeps what was typed, so the user can correct it in place.
        EXPECT_EQ(dialog.registrationEdit()->text(), c.registration);
    }
    EXPECT_TRUE(controller.vehicles().empty());
}

TEST_F(VehiclePageTest, NewVehicleIsSavedInUse) {
    VehicleDialog dialog(controller, std::nullopt, nullptr);
    dialog.show();
    // The leading zero is kept: the saved name becomes "01号車", not "1号車".
    QTest::keyClicks(dialog.unitEdit(), "01");
    dialog.registrationEdit()->setText("品川 100 あ 12-34");
    dialog.notesEdit()->setText("冷凍車");
    dialog.confirmButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(controller.vehicles().size(), 1u);
    const Vehicle& saved = controller.vehicles().front();
    EXPECT_EQ(saved.unitName, "01号車");
    EXPECT_EQ(saved.registrationNumber, "品川 100 あ 12-34");
    EXPECT_EQ(saved.notes, "冷凍車");
    EXPECT_TRUE(saved.active);
}

TEST_F(VehiclePageTest, EndingUseOfAVehicleWithAMountedTireIsRefusedUntilItIsRemoved) {
    const std::int64_t one = addVehicle("1");
    const std::int64_t installation = mountTire(one, kJanuary, 1000, "T001");
    VehicleDialog dialog(controller, vehicleNamed("1号車"), nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "車両を編集");
    EXPECT_EQ(dialog.activeTitle()->text(), "使用中");
    dialog.activeSwitch()->click();
    EXPECT_EQ(dialog.activeTitle()->text(), "使用終了");
    // The switch's accessible name stays "使用中" while its checked state reports the change, so
    // assistive tools read it as a switch that is off.
    EXPECT_EQ(dialog.activeSwitch()->accessibleName(), "使用中");
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(dialog.activeSwitch())->state().checked);

    dialog.confirmButton()->click();
    EXPECT_EQ(shownError(&dialog),
              "タイヤが取り付け中の車両は使用終了にできません。先にタイヤを取り外してください。");
    EXPECT_TRUE(dialog.isVisible());
    // The switch stays off after the refusal, so the second confirm below submits the end of use
    // without a new click.
    EXPECT_FALSE(dialog.activeSwitch()->isChecked());
    EXPECT_TRUE(vehicleNamed("1号車").active);

    // The tire comes off in February at 2000 km. The reload lets the still-open dialog's next
    // confirm see the vehicle with no mounted tire.
    database->remove(kFebruary, installation, 2000, "");
    controller.load();
    dialog.confirmButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(vehicleNamed("1号車").active);
}

TEST_F(VehiclePageTest, VehicleRowMenuEditsAndDeletes) {
    const std::int64_t one = addVehicle("1");
    addVehicle("2");
    addReading(one, kJanuary, 1000);
    ShownPage shown(controller);
    VehiclePage& page = shown.page;
    const std::unique_ptr<QMenu> menu(page.createVehicleMenu(0));
    EXPECT_EQ(entryTexts(*menu), (QStringList{"編集", "削除", "", "走行距離グラフ"}));

    // The edit entry opens the filled-in dialog.
    QString title;
    QString unit;
    // A zero-delay timer runs once the triggered action's modal dialog has started its event loop.
    // It records the dialog and rejects it, so trigger() returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<VehicleDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        unit = dialog->unitEdit()->text();
        dialog->reject();
    });
    menu->actions().at(0)->trigger();
    EXPECT_EQ(title, "車両を編集");
    EXPECT_EQ(unit, "1");

    // 1号車 has a reading: refused after the confirmation, and the row stays.
    Confirmation::setNextAnswer(true);
    menu->actions().at(1)->trigger();
    const Question asked{"1号車を削除しますか？", kVehicleDeleteText, "削除", true};
    EXPECT_EQ(Confirmation::lastQuestion(), asked);
    EXPECT_EQ(shownError(&page),
              "走行距離または取付履歴がある車両は削除できません。「使用終了」に変更してください。");
    EXPECT_EQ(page.vehicleTable()->model()->rowCount(), 2);

    // 2号車 has nothing: "キャンセル" keeps it, "削除" removes it.
    const std::unique_ptr<QMenu> second(page.createVehicleMenu(1));
    Confirmation::setNextAnswer(false);
    second->actions().at(1)->trigger();
    EXPECT_EQ(page.vehicleTable()->model()->rowCount(), 2);
    Confirmation::setNextAnswer(true);
    second->actions().at(1)->trigger();
    EXPECT_EQ(page.vehicleTable()->model()->rowCount(), 1);
    EXPECT_EQ(cell(*page.vehicleTable()->model(), 0, VehicleTableModel::unit), "1号車");
}

TEST_F(VehiclePageTest, MeterDialogReadsTheOdometerText) {
    const std::int64_t one = addVehicle("1");
    const struct {
        QString typed;
        std::optional<std::int64_t> saved;
    } cases[] = {{"", std::nullopt},
                 {"-5", std::nullopt},
                 {"12.5", std::nullopt},
                 {"1万", std::nullopt},
                 {"12,345", 12345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        MeterDialog dialog(controller, std::nullopt, kJanuary, nullptr);
        dialog.show();
        dialog.odometerEdit()->setText(c.typed);
        dialog.confirmButton()->click();
        if (c.saved) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(readingOn(kJanuary).odometer, *c.saved);
            EXPECT_EQ(readingOn(kJanuary).vehicleId, one);
        } else {
            EXPECT_EQ(shownError(&dialog), "0以上のメーター値を入力してください。");
            EXPECT_TRUE(dialog.isVisible());
            // The accepted case comes last, so the store must still be empty after every refused
            // one.
            EXPECT_TRUE(controller.meterRows().empty());
        }
    }
}

TEST_F(VehiclePageTest, NewReadingOffersEveryVehicleAndAPickableDate) {
    addVehicle("1", false);
    addVehicle("2");
    addVehicle("3");
    MeterDialog dialog(controller, std::nullopt, kJanuary, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "メーター入力");
    EXPECT_EQ(dialog.confirmButton()->text(), "保存");
    EXPECT_EQ(dialog.usageNotice(), nullptr);
    ASSERT_EQ(dialog.vehicleCombo()->count(), 3);
    // All three vehicles are offered, the ended 1号車 last, and the first in-use vehicle is
    // preselected.
    EXPECT_EQ(dialog.vehicleCombo()->itemText(2), "1号車");
    EXPECT_EQ(dialog.vehicleCombo()->currentText(), "2号車");
    EXPECT_TRUE(dialog.vehicleCombo()->isEnabled());

    // Index 1 is 3号車, which the saved reading must carry.
    dialog.vehicleCombo()->setCurrentIndex(1);
    DatePicker::setNextPick(kFebruary);
    dialog.dateRow()->click();
    // The picker is asked with the dialog's starting date and the bounds 2000-01-01 to 2100-01-01.
    const DatePicker::Request asked{kJanuary, Date(2000, 1, 1), Date(2100, 1, 1)};
    EXPECT_EQ(DatePicker::lastRequest(), asked);
    QTest::keyClicks(dialog.odometerEdit(), "0");
    // A 0 reading is saved with confirmedZero set only because this box is ticked.
    dialog.confirmedZeroCheck()->click();
    dialog.confirmButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const MeterRow& saved = readingOn(kFebruary);
    EXPECT_EQ(saved.unitName, "3号車");
    EXPECT_TRUE(saved.confirmedZero);
}

TEST_F(VehiclePageTest, CorrectionKeepsVehicleAndDateFixed) {
    addVehicle("1");
    const std::int64_t two = addVehicle("2");
    addReading(two, kJanuary, 12345);
    // kFebruary is passed as the default date, but a correction keeps the reading's own January
    // date.
    MeterDialog dialog(controller, readingOn(kJanuary), kFebruary, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "メーター記録を編集");
    EXPECT_EQ(dialog.vehicleCombo()->currentText(), "2号車");
    EXPECT_FALSE(dialog.vehicleCombo()->isEnabled());
    EXPECT_EQ(dialog.dateRow()->date(), kJanuary);
    EXPECT_FALSE(dialog.dateRow()->isPickable());
    EXPECT_EQ(dialog.odometerEdit()->text(), "12345");

    // The fixed date row does not open the picker, so no request is recorded.
    dialog.dateRow()->click();
    EXPECT_EQ(DatePicker::lastRequest(), std::nullopt);
    dialog.odometerEdit()->setText("12,400");
    dialog.confirmButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(controller.meterRows().size(), 1u);
    EXPECT_EQ(readingOn(kJanuary).odometer, 12400);
    EXPECT_EQ(readingOn(kJanuary).vehicleId, two);
}

TEST_F(VehiclePageTest, CorrectingAUsedReadingMovesTheInstallations) {
    const std::int64_t one = addVehicle("1");
    addReading(one, kJanuary, 1000);
    mountTire(one, kJanuary, 1000, "T001");
    mountTire(one, kJanuary, 1000, "T002");
    MeterDialog dialog(controller, readingOn(kJanuary), kFebruary, nullptr);
    dialog.show();
    ASSERT_NE(dialog.usageNotice(), nullptr);
    EXPECT_TRUE(dialog.usageNotice()->accessibleName().startsWith("この値はタイヤ T001,T002 の取付"));
    EXPECT_EQ(dialog.confirmButton()->text(), "履歴と一緒に更新");
    // Moving the used reading from 1000 to 1500 must move the start odometer of both installations
    // made at it.
    dialog.odometerEdit()->setText("1500");
    dialog.confirmButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    for (const InstallationRow& installation : controller.activeInstallations()) {
        EXPECT_EQ(installation.startOdometer, 1500);
    }
}

TEST_F(VehiclePageTest, StoreRefusalsKeepTheMeterDialogOpen) {
    const std::int64_t one = addVehicle("1");
    addReading(one, kJanuary, 5000);
    // The new February reading lies between 5000 in January and 9000 in March. 4999 and 9001 each
    // cross one neighbour by 1 km.
    addReading(one, Date(2024, 3, 31), 9000);
    const struct {
        QString typed;
        QString refusal;
    } cases[] = {{"4999", "前回のメーター値より小さい値は登録できません。"},
                 {"9001", "次回のメーター値より大きい値は登録できません。"}};
    for (const auto& c : cases) {
        MeterDialog dialog(controller, std::nullopt, kFebruary, nullptr);
        dialog.show();
        QTest::keyClicks(dialog.odometerEdit(), c.typed);
        dialog.confirmButton()->click();
        EXPECT_EQ(shownError(&dialog), c.refusal);
        EXPECT_TRUE(dialog.isVisible());
        // The typed text is kept after a refusal, and no reading is added.
        EXPECT_EQ(dialog.odometerEdit()->text(), c.typed);
    }
    EXPECT_EQ(controller.meterRows().size(), 2u);
}

TEST_F(VehiclePageTest, MeterRowMenuFollowsTheUsage) {
    const std::int64_t one = addVehicle("1");
    addReading(one, kJanuary, 1000);
    addReading(one, kFebruary, 12345);
    mountTire(one, kJanuary, 1000, "T001");
    ShownPage shown(controller);
    VehiclePage& page = shown.page;
    // Newest first: February is free, January is used.
    const std::unique_ptr<QMenu> free(page.createMeterMenu(0));
    const std::unique_ptr<QMenu> used(page.createMeterMenu(1));
    EXPECT_EQ(entryTexts(*free), (QStringList{"編集", "削除"}));
    EXPECT_TRUE(free->actions().at(1)->isEnabled());
    EXPECT_EQ(entryTexts(*used), (QStringList{"履歴と一緒に修正", "削除不可（履歴で使用中）"}));
    EXPECT_FALSE(used->actions().at(1)->isEnabled());

    Confirmation::setNextAnswer(true);
    free->actions().at(1)->trigger();
    // The question's detail line names the vehicle, the date and the formatted odometer.
    const Question asked{"メーター記録を削除しますか？", "1号車・2024-02-29・12,345 km", "削除", true};
    EXPECT_EQ(Confirmation::lastQuestion(), asked);
    EXPECT_EQ(page.meterTable()->model()->rowCount(), 1);
    EXPECT_EQ(cell(*page.meterTable()->model(), 0, MeterTableModel::date), "2024-01-31");
}

TEST_F(VehiclePageTest, MenuOpensFromTheMenuCellAndTheKeyboard) {
    const std::int64_t one = addVehicle("1");
    addReading(one, kJanuary, 1000);
    VehiclePage page(controller);
    page.resize(1000, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    DataTable* table = page.meterTable();
    const QRect menuCell = table->visualRect(table->model()->index(0, MeterTableModel::menu));
    // A click on the menu cell opens the row's menu as the active popup.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, menuCell.center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entryTexts(*menu), (QStringList{"編集", "削除"}));
    menu->close();
    // Lets the closed popup go away before the keyboard path is tried, so the next
    // activePopupWidget is the new menu.
    QApplication::processEvents();

    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, MeterTableModel::unit));
    // The menu key on the current row opens the same menu, checked by its object name.
    QTest::keyClick(table, Qt::Key_Menu);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "meterMenu");
    menu->close();
}

TEST_F(VehiclePageTest, PageDestroyedWhileItsDialogRunsTakesTheDialogAlong) {
    addVehicle("1");
    // Both the add-vehicle and the meter buttons run the same check through a member-function
    // pointer.
    for (QPushButton* (VehiclePage::*button)() const :
         {&VehiclePage::addVehicleButton, &VehiclePage::meterButton}) {
        auto* page = new VehiclePage(controller);
        QPointer<QWidget> dialog;
        // The timer fires while the dialog's modal loop runs and deletes the page under it. The
        // QPointer then shows whether the dialog went with it.
        QTimer::singleShot(0, [&] {
            dialog = qobject_cast<FormDialog*>(QApplication::activeModalWidget());
            ASSERT_FALSE(dialog.isNull());
            delete page;
        });
        (page->*button)()->click();
        EXPECT_TRUE(dialog.isNull());
    }
}

TEST_F(VehiclePageTest, PageFollowsTheKeysAndKeepsItsOffsetsThroughRefresh) {
    const std::int64_t one = addVehicle("1");
    // 48 month-end readings from January 2020 to December 2023, at 1000 to 5700 km, make the page
    // taller than the window.
    for (int month = 0; month < 48; ++month) {
        database->saveMeterRecord(MeterRecord{one, Date(2020, 1, 1).firstOfMonthPlus(month).lastOfMonth(),
                                              1000 + month * 100, false});
    }
    controller.load();
    VehiclePage page(controller);
    page.resize(520, 600);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QScrollBar* vertical = page.scrollPage()->verticalScrollBar();
    QScrollBar* sideways = page.meterTable()->horizontalScrollBar();
    ASSERT_GT(vertical->maximum(), 1000);
    ASSERT_GT(sideways->maximum(), 0) << "the readings table should be wider than the page";
    // Keys move through the rows, and the page follows the current row.
    DataTable* table = page.meterTable();
    table->setFocus();
    // Row 47 is the last row, the oldest reading since rows run newest first. The page must scroll
    // so that the current row lies inside its visible rect.
    table->setCurrentIndex(table->model()->index(47, MeterTableModel::unit));
    const QPoint current = table->viewport()->mapTo(&page, table->visualRect(table->currentIndex()).center());
    EXPECT_TRUE(page.rect().contains(current));

    // Both offsets are set before the refresh. A new 49th reading must not move either scroll bar.
    vertical->setValue(1000);
    sideways->setValue(sideways->maximum());
    const int sidewaysOffset = sideways->value();

    addReading(one, Date(2024, 1, 31), 99999);
    page.refresh();
    QApplication::processEvents();
    EXPECT_EQ(page.meterTable()->model()->rowCount(), 49);
    EXPECT_EQ(vertical->value(), 1000);
    EXPECT_EQ(sideways->value(), sidewaysOffset);
}

} // namespace
} // namespace rolvane
