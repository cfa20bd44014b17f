// The month-end readings sheet driven by the keyboard, the clipboard and its buttons, and its entry
// points on the vehicles screen.
#include "ui/vehicle_page/month_end_dialog.h"

#include "app_controller.h"
#include "presentation/month_end.h"
#include "support/database_dump.h"
#include "support/temp_database.h"
#include "ui/common/confirmation.h"
#include "ui/common/formats.h"
#include "ui/common/reminder_banner.h"
#include "ui/common/snackbar.h"
#include "ui/vehicle_page/data_table.h"
#include "ui/vehicle_page/month_end_model.h"
#include "ui/vehicle_page/month_end_table.h"
#include "ui/vehicle_page/vehicle_page.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// Month ends used for readings. kMonthEndDay is the sheet's third constructor argument, and with
// it the end of May counts as the newest passed month end.
const Date kApril{2024, 4, 30};
const Date kMay{2024, 5, 31};
const Date kMonthEndDay{2024, 6, 10};

// Returns the text of the snackbar in the widget's window, or an empty string when none is shown,
// so tests can compare against "" without a null check.
QString sheetError(const QWidget* widget) {
    const Snackbar* snackbar = Snackbar::shownIn(widget->window());
    return snackbar ? snackbar->text() : QString();
}

// 1号車 runs about 5,000 km a month; 2号車 is read at the end of May and a tire was mounted at that
// reading; 3号車 is read in April; 4号車 has no readings; 9号車 has left service.
class MonthEndDialogTest : public ::testing::Test {
protected:
    // Confirmation answers and clipboard text are reset so nothing leaks in from another test. 1号車
    // reads 45,000 and then 50,000, which is 5,000 km apart. The tire installation on kMay at
    // 12,000 gives 2号車 the May value that row 1 shows. load() must come last so the controller
    // sees every write.
    void SetUp() override {
        Confirmation::reset();
        QApplication::clipboard()->clear();
        one = addVehicle("1");
        two = addVehicle("2");
        three = addVehicle("3");
        four = addVehicle("4");
        // The last field is false, so 9号車 is inactive and gets no row. This is why the sheet has 4
        // rows, not 5.
        database->saveVehicle(Vehicle{std::nullopt, "9", "品川 9", "", false});
        save(one, Date(2024, 3, 31), 45000);
        save(one, kApril, 50000);
        save(two, kApril, 10000);
        save(three, kApril, 7000);
        Tire tire;
        tire.number = "T001";
        tire.managementStartDate = Date(2024, 1, 1);
        tire.replacementDistance = 100000;
        database->install(kMay, 12000, TirePosition::frontLeft, database->saveTire(tire), two);
        controller.load();
    }
    // Clears any answer a test queued but did not use.
    void TearDown() override { Confirmation::reset(); }

    std::int64_t addVehicle(const std::string& unit) {
        return database->saveVehicle(Vehicle{std::nullopt, unit, "品川 " + unit, "", true});
    }
    void save(std::int64_t vehicle, const Date& date, std::int64_t odometer) {
        database->saveMeterRecord(MeterRecord{vehicle, date, odometer, false});
    }
    // Linear search over the loaded rows, matching the vehicle id and the date's text form.
    // Returns nullopt when there is no reading, so callers that dereference it rely on the reading
    // existing.
    std::optional<MeterRow> readingOf(std::int64_t vehicle, const Date& date) const {
        for (const MeterRow& row : controller.meterRows()) {
            if (row.vehicleId == vehicle && row.recordDate == date.text()) {
                return row;
            }
        }
        return std::nullopt;
    }

    // The sheet on the end of May, shown and active; it opens on the first row's field.
    std::unique_ptr<MonthEndDialog> openSheet() {
        // Waiting until the window is active makes the field focus real before any key is sent.
        auto dialog = std::make_unique<MonthEndDialog>(controller, kMay, kMonthEndDay, nullptr);
        dialog->resize(1100, 640);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }
    // Returns null when focus is on the table itself or on a button, not on a row's field.
    static QLineEdit* field() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    static QString status(const MonthEndDialog& dialog, int row) {
        return dialog.model()->index(row, MonthEndModel::status).data().toString();
    }
    // A failed ASSERT here returns only from this helper. The calling test goes on.
    static void type(const QString& text) {
        ASSERT_NE(field(), nullptr);
        QTest::keyClicks(field(), text);
    }
    // Full-width text arrives from the input method, not as key presses.
    static void commit(const QString& text) {
        ASSERT_NE(field(), nullptr);
        // Full-width digits are delivered as an input method commit, not as key presses.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(field(), &event);
    }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    testing::TempDatabase database;
    AppController controller{database.db()};
    std::int64_t one = 0, two = 0, three = 0, four = 0;
};

TEST_F(MonthEndDialogTest, OpensOnTheFirstRowsFieldWithARowPerActiveVehicle) {
    const auto dialog = openSheet();
    // Fatal mode aborts on the first inconsistency the tester finds in the model while this test
    // runs.
    QAbstractItemModelTester tester(dialog->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(dialog->model()->rowCount(), 4);
    EXPECT_EQ(dialog->monthLabel()->text(), "2024年5月末");
    EXPECT_FALSE(dialog->nextMonthButton()->isEnabled()) << "the end of May is the newest passed month end";
    EXPECT_TRUE(dialog->previousMonthButton()->isEnabled());
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->accessibleName(), "1号車 今回（km）");
    EXPECT_EQ(dialog->model()->index(1, MonthEndModel::value).data().toString(), "12,000");
    EXPECT_EQ(dialog->saveButton()->text(), "保存");
    // The save button stays disabled until a row has input.
    EXPECT_FALSE(dialog->saveButton()->isEnabled());
}

TEST_F(MonthEndDialogTest, ChecksWhileTypingAndMovesLikeASpreadsheet) {
    const auto dialog = openSheet();
    // 49,000 is below 1号車's April reading of 50,000, so it is refused while typing, and the
    // refusal shows in the status cell and in the field's description.
    type("49000");
    EXPECT_EQ(status(*dialog, 0), "前回のメーター値より小さい値は登録できません。");
    EXPECT_EQ(field()->accessibleDescription(), "前回のメーター値より小さい値は登録できません。");
    field()->selectAll();
    // Full-width ５５，０００ is accepted as 55,000, and the distance becomes 55,000 − 50,000 = 5,000
    // km.
    commit("５５，０００");
    EXPECT_EQ(status(*dialog, 0), "");
    EXPECT_EQ(dialog->model()->index(0, MonthEndModel::distance).data().toString(), "5,000 km");

    key(Qt::Key_Return);
    EXPECT_EQ(field()->accessibleName(), "2号車 今回（km）");
    EXPECT_EQ(dialog->model()->index(0, MonthEndModel::value).data().toString(), "55,000")
        << "a left field shows its value grouped";
    key(Qt::Key_Down);
    EXPECT_EQ(field()->accessibleName(), "3号車 今回（km）");
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    EXPECT_EQ(field()->accessibleName(), "1号車 今回（km）");
    // Back in the field, the full-width text is kept as typed, while the cell it left shows the
    // grouped value.
    EXPECT_EQ(field()->text(), "５５，０００");
}

TEST_F(MonthEndDialogTest, APastedColumnFillsDownwardFromTheCurrentRow) {
    const auto dialog = openSheet();
    key(Qt::Key_Down);
    // With focus on row 1, the four lines go to rows 1 to 3 and a fourth row that does not exist.
    // The blank line leaves row 2 empty, and "99" is dropped and counted in the error. Row 0 stays
    // untouched.
    QApplication::clipboard()->setText("12,100\r\n\r\n350\r\n99\r\n");

    key(Qt::Key_V, Qt::ControlModifier);

    const QAbstractItemModel& model = *dialog->model();
    EXPECT_EQ(model.index(0, MonthEndModel::value).data().toString(), "");
    EXPECT_EQ(model.index(1, MonthEndModel::value).data().toString(), "12,100");
    EXPECT_EQ(model.index(2, MonthEndModel::value).data().toString(), "");
    EXPECT_EQ(model.index(3, MonthEndModel::value).data().toString(), "350");
    EXPECT_EQ(sheetError(dialog.get()),
              "車両の行が足りないため、貼り付けた値のうち1件は入力されていません。");
    // Two rows now hold values, rows 1 and 3, and the button counts them.
    EXPECT_EQ(dialog->saveButton()->text(), "2台分を保存");
}

TEST_F(MonthEndDialogTest, SavesEveryFilledRowInOneWriteAndTheScreenShowsThem) {
    VehiclePage page(controller);
    int notifications = 0;
    // The listener refreshes the page, so the final row-count check sees what was written. A count
    // of one means all rows were saved in a single write.
    const ListenerHandle listener = controller.addListener([&] {
        ++notifications;
        page.refresh();
    });
    const auto dialog = openSheet();
    type("55,000");
    key(Qt::Key_Return);
    // The second Return passes row 1 unchanged, so only rows 0, 2 and 3 get values.
    key(Qt::Key_Return);
    commit("７５００");
    key(Qt::Key_Return);
    type("320");
    EXPECT_EQ(dialog->saveButton()->text(), "3台分を保存");

    dialog->saveButton()->click();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(readingOf(one, kMay)->odometer, 55000);
    EXPECT_EQ(readingOf(three, kMay)->odometer, 7500);
    EXPECT_EQ(readingOf(four, kMay)->odometer, 320);
    EXPECT_EQ(readingOf(two, kMay)->odometer, 12000) << "an unchanged row is not written";
    EXPECT_EQ(page.meterTable()->model()->rowCount(), int(controller.meterRows().size()));
}

TEST_F(MonthEndDialogTest, CorrectionsAskOnceAndMoveTheHistory) {
    const auto dialog = openSheet();
    key(Qt::Key_Down);
    field()->selectAll();
    // 12,500 changes the May reading at which T001 was mounted, so the status reports that the
    // history moves too and names the tire in its tooltip.
    type("12500");
    EXPECT_EQ(status(*dialog, 1), "履歴と一緒に更新");
    EXPECT_TRUE(
        dialog->model()->index(1, MonthEndModel::status).data(Qt::ToolTipRole).toString().contains("T001"));

    // Declining keeps the sheet open and writes nothing. The question lists the row as old value →
    // new value.
    Confirmation::setNextAnswer(false);
    dialog->saveButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(readingOf(two, kMay)->odometer, 12000);
    ASSERT_TRUE(Confirmation::lastQuestion());
    EXPECT_EQ(Confirmation::lastQuestion()->title, "履歴と一緒に更新しますか？");
    EXPECT_TRUE(Confirmation::lastQuestion()->text.endsWith("・2号車（T001）　12,000 km → 12,500 km"));

    Confirmation::setNextAnswer(true);
    dialog->saveButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Accepting moves the installation's start odometer to the corrected value.
    EXPECT_EQ(controller.activeInstallations().front().startOdometer, 12500);
}

TEST_F(MonthEndDialogTest, RefusedRowsAreMarkedAndNothingIsWritten) {
    const auto dialog = openSheet();
    type("49000");
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    type("7100");
    key(Qt::Key_Down);
    type("500");
    // The dump taken before saving proves that one refused row, 1号車 at 49,000, stops the valid
    // rows from being written too.
    const std::string before = testing::dumpDatabase(database->db());

    dialog->saveButton()->click();
    EXPECT_EQ(sheetError(dialog.get()),
              "保存できない値があります（1台）。状態欄のメッセージを確認してください。");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(field()->accessibleName(), "1号車 今回（km）") << "the first refused row is open";
    EXPECT_EQ(testing::dumpDatabase(database->db()), before);

    // Another program reads 4号車 lower in June meanwhile: only the store sees it.
    field()->selectAll();
    type("51000");
    // This June reading of 400 is written behind the sheet's back. 4号車's 500 now exceeds its next
    // reading, and only the save itself finds this out.
    save(four, Date(2024, 6, 30), 400);
    const std::string changed = testing::dumpDatabase(database->db());
    dialog->saveButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(status(*dialog, 3), "次回のメーター値より大きい値は登録できません。");
    EXPECT_EQ(field()->accessibleName(), "4号車 今回（km）");
    // The comparison is with the dump taken after the June write, so the save added nothing.
    EXPECT_EQ(testing::dumpDatabase(database->db()), changed);
}

TEST_F(MonthEndDialogTest, TabReachesTheZeroTickThenLeavesTheTable) {
    const auto dialog = openSheet();
    // 50,000 equals the April reading, so the distance is 0 km and the status asks for a tick.
    type("50000");
    EXPECT_EQ(status(*dialog, 0), "走行0kmです。確認済みならチェック");
    // Tab moves from the field to the status column of the table, where Space sets the tick.
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->table());
    EXPECT_EQ(dialog->table()->currentIndex().column(), int(MonthEndModel::status));
    key(Qt::Key_Space);
    EXPECT_EQ(status(*dialog, 0), "走行0km確認済み");
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->cancelButton());
    // Shift+Tab returns to the table, and two Downs from row 0 reach 3号車's field.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->accessibleName(), "3号車 今回（km）");
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->cancelButton()) << "3号車 offers no tick";

    dialog->saveButton()->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);
    // The tick is saved as the reading's confirmedZero flag.
    EXPECT_TRUE(readingOf(one, kMay)->confirmedZero);
}

TEST_F(MonthEndDialogTest, AnotherMonthOrClosingAsksBeforeInputIsLost) {
    const auto dialog = openSheet();
    type("52000");
    // Each refused question keeps both the month and the typed input.
    Confirmation::setNextAnswer(false);
    dialog->previousMonthButton()->click();
    EXPECT_EQ(dialog->monthLabel()->text(), "2024年5月末");
    Confirmation::setNextAnswer(false);
    dialog->cancelButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Confirmation::lastQuestion()->title, "入力を破棄しますか？");

    // Accepting discards the input and shows April, where 1号車 holds 50,000 and a later month is
    // again reachable.
    Confirmation::setNextAnswer(true);
    dialog->previousMonthButton()->click();
    EXPECT_EQ(dialog->monthLabel()->text(), "2024年4月末");
    EXPECT_EQ(dialog->model()->index(0, MonthEndModel::value).data().toString(), "50,000");
    EXPECT_TRUE(dialog->nextMonthButton()->isEnabled());
    // After the switch the cancel button closes the sheet as Rejected.
    dialog->cancelButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
}

TEST(MonthEndEntry, ButtonNeedsAnActiveVehicleAndTheBannerCountsTheMissing) {
    testing::TempDatabase database;
    AppController controller(database.db());
    const Date monthEnd = latestMonthEnd(today());
    const std::int64_t ended = database->saveVehicle(Vehicle{std::nullopt, "8", "r", "", true});
    // Saving again with the returned id as the first field marks 8号車 inactive. With no active
    // vehicle, the button is disabled and the banner is hidden.
    database->saveVehicle(Vehicle{ended, "8", "r", "", false});
    controller.load();
    VehiclePage page(controller);
    EXPECT_FALSE(page.monthEndButton()->isEnabled());
    EXPECT_FALSE(page.monthEndBanner()->isVisibleTo(&page));

    const std::int64_t one = database->saveVehicle(Vehicle{std::nullopt, "1", "r", "", true});
    database->saveVehicle(Vehicle{std::nullopt, "2", "r", "", true});
    controller.load();
    page.refresh();
    EXPECT_TRUE(page.monthEndButton()->isEnabled());
    EXPECT_EQ(page.monthEndButton()->text(), "月末メーター一括入力");
    EXPECT_TRUE(page.monthEndBanner()->isVisibleTo(&page));
    // Both active vehicles lack a reading at the latest month end, so the banner counts 2.
    EXPECT_EQ(page.monthEndBanner()->label()->text(),
              QString::fromStdString(monthEndTitle(monthEnd)) + "のメーターが未入力の車両があります（2台）");

    // A reading for 1号車 at that month end takes it out of the count, leaving 1.
    database->saveMeterRecord(MeterRecord{one, monthEnd, 100, false});
    controller.load();
    page.refresh();
    EXPECT_TRUE(page.monthEndBanner()->label()->text().endsWith("（1台）"));
}

} // namespace
} // namespace rolvane
