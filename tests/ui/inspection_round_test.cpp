// The inspection round driven by the keyboard, the clipboard and its buttons; its printed check sheet
// read back from the PDF with pdftotext; and its ways in from the tires and the home screens.
#include "ui/inspection_round/inspection_round_dialog.h"

#include "app_controller.h"
#include "domain/tread_warnings.h"
#include "support/database_dump.h"
#include "support/store_builders.h"
#include "support/temp_database.h"
#include "ui/common/confirmation.h"
#include "ui/common/date_picker.h"
#include "ui/common/file_chooser.h"
#include "ui/common/formats.h"
#include "ui/common/print_dialogs.h"
#include "ui/common/reminder_banner.h"
#include "ui/common/snackbar.h"
#include "ui/home_page/home_page.h"
#include "ui/inspection_round/inspection_round_model.h"
#include "ui/inspection_round/inspection_round_table.h"
#include "ui/inspection_round/print_check_sheet_dialog.h"
#include "ui/tire_page/tire_page.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace rolvane {
namespace {

using testing::addReading;
using testing::day;

// The round's day, the same as the last reading of 1号車 (25,000 km).
const Date kRoundDay{2024, 6, 30};

// The text of the snackbar in the widget's window, or an empty string when none is shown.
QString roundError(const QWidget* widget) {
    const Snackbar* snackbar = Snackbar::shownIn(widget->window());
    return snackbar ? snackbar->text() : QString();
}

// What a poppler tool prints for a file.
// A PDF's text layer as Qt writes it names each glyph by the first character that maps to it: 車 reads
// as the Kangxi radical ⾞, ・ as the hyphenation point ‧, a space as a tab. Compared in compatibility
// form without white space (pdftotext -layout drops narrow spaces), as a PDF viewer's search compares.
QString compatible(const QString& text) {
    // NFKC folds the Kangxi radical back to 車 and full-width forms to plain ones. U+2027 then
    // becomes ・, and all white space goes, so "1 / 2" compares as "1/2".
    QString result = text.normalized(QString::NormalizationForm_KC);
    result.replace(QChar(0x2027), QChar(0x30FB));
    result.removeIf([](QChar c) { return c.isSpace(); });
    return result;
}

// Failures are EXPECTs, not ASSERTs, so a tool that fails still returns what it printed and the
// caller's checks report on it.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// 1号車 carries T001 (front left; 16.0 mm new, 14.0 mm at 10,000 km in March, 15,000 km now), T002
// and T003; 2号車 carries T004, inspected in this round already.
class InspectionRoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The dialog hooks keep answers in static state, so they are cleared before and after each
        // test to keep one test's answers from reaching the next.
        Confirmation::reset();
        FileChooser::reset();
        PrintDialogs::reset();
        // Emptied so that only what a test puts there can be pasted.
        QApplication::clipboard()->clear();
        AppDatabase& db = database.db();
        one = database->saveVehicle(Vehicle{std::nullopt, "1", "品川 1", "", true});
        two = database->saveVehicle(Vehicle{std::nullopt, "2", "品川 2", "", true});
        const struct {
            const char* number;
            std::int64_t vehicle;
            TirePosition position;
        } mounted[] = {{"T001", one, TirePosition::frontLeft},
                       {"T002", one, TirePosition::frontRight},
                       {"T003", one, TirePosition::rearLeftOuter},
                       {"T004", two, TirePosition::frontLeft}};
        for (const auto& wheel : mounted) {
            Tire tire = testing::newTire(wheel.number, 0);
            tire.initialTreadDepth = 16.0;
            tire.replacementTreadDepth = 3.0;
            tires.push_back(db.saveTire(tire));
            // Every tire is mounted on 2024-01-10: on 1号車 at 10,000 km, on 2号車 at 5,000 km.
            db.install(day("2024-01-10"), wheel.vehicle == one ? 10000 : 5000, wheel.position, tires.back(),
                       wheel.vehicle);
        }
        // At 25,000 km on the round's day, T001 has run 15,000 km since it was mounted.
        addReading(db, one, "2024-03-31", 20000);
        addReading(db, one, "2024-06-30", 25000);
        db.saveTreadInspection(tires[0], day("2024-03-31"), 14.0, "");
        // T004's inspection falls in this round's period, so the uninspected filter hides it.
        db.saveTreadInspection(tires[3], day("2024-06-20"), 12.0, "");
        // Loaded last, so the controller sees every row written above.
        controller.load();
    }
    void TearDown() override {
        Confirmation::reset();
        FileChooser::reset();
        PrintDialogs::reset();
    }

    // The round of kToday, shown and active; it opens on the first row's field.
    std::unique_ptr<InspectionRoundDialog> openRound() {
        // Made active and shown, so that key clicks reach the focused field, which opens on the
        // first row.
        auto dialog = std::make_unique<InspectionRoundDialog>(controller, kRoundDay, false, nullptr);
        dialog->resize(1100, 640);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        return dialog;
    }
    // The focused line edit, or null when focus is on anything else.
    static QLineEdit* field() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    static QString status(const InspectionRoundDialog& dialog, int row) {
        return dialog.model()->index(row, InspectionRoundModel::status).data().toString();
    }
    static QString value(const InspectionRoundDialog& dialog, int row) {
        return dialog.model()->index(row, InspectionRoundModel::value).data().toString();
    }
    static void type(const QString& text) {
        ASSERT_NE(field(), nullptr);
        // Selecting first means the typed text replaces the field's text instead of adding to it.
        field()->selectAll();
        QTest::keyClicks(field(), text);
    }
    // Full-width text arrives from the input method, not as key presses.
    static void commit(const QString& text) {
        ASSERT_NE(field(), nullptr);
        field()->selectAll();
        // A committed input-method event delivers the whole string at once, as a Japanese input
        // method does.
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(field(), &event);
    }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    // The tire's inspection on the round's day, or nothing. The index counts into `tires`, so 0 is
    // T001.
    std::optional<InspectionRow> inspectionOf(std::size_t tire) const {
        for (const InspectionRow& row : controller.treadInspections()) {
            if (row.tireId == tires.at(tire) && row.inspectionDate == kRoundDay.text()) {
                return row;
            }
        }
        return std::nullopt;
    }

    testing::TempDatabase database;
    AppController controller{database.db()};
    std::int64_t one = 0, two = 0;
    std::vector<std::int64_t> tires;
};

TEST_F(InspectionRoundTest, WalksTheTruckRowByRowAndChecksWhileTyping) {
    const auto dialog = openRound();
    QAbstractItemModelTester tester(dialog->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(dialog->model()->rowCount(), 4);
    EXPECT_EQ(dialog->model()->index(0, InspectionRoundModel::previous).data().toString(),
              "2024/03/31・14.0mm");
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->accessibleName(), "1号車 前左 T001 今回（mm）");
    // The error shows in the status column and also as the field's accessible description, so a
    // screen reader hears it.
    type("abc");
    EXPECT_EQ(status(*dialog, 0), "正しい残り溝を入力してください。");
    EXPECT_EQ(field()->accessibleDescription(), "正しい残り溝を入力してください。");
    // Full-width digits with a full-width comma as the decimal sign are accepted as 13.5.
    commit("１３，５");
    EXPECT_EQ(status(*dialog, 0), "");

    key(Qt::Key_Return);
    EXPECT_EQ(field()->accessibleName(), "1号車 前右 T002 今回（mm）");
    key(Qt::Key_Down);
    EXPECT_EQ(field()->accessibleName(), "1号車 後左外 T003 今回（mm）");
    key(Qt::Key_Down);
    EXPECT_EQ(field()->accessibleName(), "2号車 前左 T004 今回（mm）");
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    // The value keeps the form it was typed in. Converting it is left to the save.
    EXPECT_EQ(field()->text(), "１３，５");
    EXPECT_EQ(dialog->saveButton()->text(), "1本を保存");

    // A single Tab leaves the table, and Shift+Tab comes back to the row that was left.
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog->printButton()) << "the table is one Tab stop";
    key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_NE(field(), nullptr);
    EXPECT_EQ(field()->accessibleName(), "1号車 前左 T001 今回（mm）");
}

TEST_F(InspectionRoundTest, APastedColumnFillsDownwardFromTheCurrentRow) {
    const auto dialog = openRound();
    key(Qt::Key_Down);
    // Four lines are pasted starting from row 1. They fill rows 1 to 3, and the fourth (10) has no
    // row left.
    QApplication::clipboard()->setText("12.5\r\n１３\r\n11,5\r\n10\r\n");

    key(Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(value(*dialog, 0), "");
    EXPECT_EQ(value(*dialog, 1), "12.5");
    EXPECT_EQ(value(*dialog, 2), "１３");
    EXPECT_EQ(value(*dialog, 3), "11,5");
    EXPECT_EQ(roundError(dialog.get()),
              "タイヤの行が足りないため、貼り付けた値のうち1件は入力されていません。");
    EXPECT_EQ(dialog->saveButton()->text(), "3本を保存");
}

TEST_F(InspectionRoundTest, WarnedRowsAskOnceThenEveryRowIsSavedInOneWrite) {
    TirePage page(controller);
    int notifications = 0;
    // The page refreshes inside the listener, so the save's notification is what redraws the tires
    // screen.
    const ListenerHandle listener = controller.addListener([&] {
        ++notifications;
        page.refresh();
    });
    const auto dialog = openRound();
    // 14.5 mm is deeper than the 14.0 mm of March, so the row is warned, not refused.
    type("14.5");
    EXPECT_EQ(status(*dialog, 0), "前回の点検より溝が深くなっています。入力を確認してください。");
    EXPECT_EQ(dialog->model()->index(0, InspectionRoundModel::status).data(SheetModel::toneRole).toInt(),
              int(RowTone::warning));
    key(Qt::Key_Return);
    type("12");
    key(Qt::Key_Return);
    type("13");
    // A dump of the whole store, so that after the "no" answer it can be shown that nothing at all
    // was written.
    const std::string before = testing::dumpDatabase(database->db());

    Confirmation::setNextAnswer(false);
    dialog->saveButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    ASSERT_TRUE(Confirmation::lastQuestion());
    EXPECT_EQ(Confirmation::lastQuestion()->title, "残り溝の確認");
    EXPECT_EQ(Confirmation::lastQuestion()->confirmText, "このまま保存");
    EXPECT_TRUE(Confirmation::lastQuestion()->text.endsWith(
        "・1号車 前左 T001　14.5mm：前回の点検より溝が深くなっています。入力を確認してください。"));
    EXPECT_EQ(field()->accessibleName(), "1号車 前左 T001 今回（mm）") << "back on the warned row";
    EXPECT_EQ(testing::dumpDatabase(database->db()), before);

    // One notification for three rows shows they were saved in one write.
    Confirmation::setNextAnswer(true);
    dialog->saveButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(inspectionOf(0)->treadDepth, 14.5);
    // 25,000 km on the round's day minus the 10,000 km at mounting.
    EXPECT_EQ(inspectionOf(0)->tireDistance, 15000);
    EXPECT_EQ(inspectionOf(1)->treadDepth, 12.0);
    EXPECT_EQ(inspectionOf(2)->treadDepth, 13.0);
    EXPECT_FALSE(inspectionOf(3)) << "an empty row is not written";
    EXPECT_EQ(controller.treadInspections(), database->treadInspections());
    // The warned depth was still saved, and it makes T001 count among the tires needing a check.
    EXPECT_TRUE(
        tiresNeedingCheck(controller.tires(), controller.treadInspections(), controller.replacementRecords())
            .count(tires[0]))
        << "the tires screen marks the warned tire 要確認";
}

TEST_F(InspectionRoundTest, RefusedRowsAreMarkedAndNothingIsWritten) {
    const auto dialog = openRound();
    // 17.5 mm is 1.5 mm deeper than the 16.0 mm at management start, so it cannot be stored.
    type("17.5");
    EXPECT_EQ(status(*dialog, 0), "管理開始時の溝（16.0mm）より1.0mmを超えて深い値は登録できません。");
    key(Qt::Key_Return);
    type("12");
    const std::string before = testing::dumpDatabase(database->db());

    dialog->saveButton()->click();
    EXPECT_EQ(roundError(dialog.get()),
              "保存できない値があります（1本）。状態欄のメッセージを確認してください。");
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(field()->accessibleName(), "1号車 前左 T001 今回（mm）") << "the first refused row is open";
    EXPECT_EQ(testing::dumpDatabase(database->db()), before);

    // Another program moves T002's management start past the round meanwhile: only the store sees it.
    type("13");
    // Written straight to the store, and the controller is not reloaded, so the dialog's own
    // checks still pass.
    Tire moved = *database->tire(tires[1]);
    moved.managementStartDate = Date(2024, 7, 1);
    database->saveTire(moved);
    const std::string changed = testing::dumpDatabase(database->db());
    // The store refuses T002, its row shows why, focus goes to it, and the store is left as
    // changed, with T001's row not written either.
    dialog->saveButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(status(*dialog, 1), "管理開始日より前の点検は登録できません。");
    EXPECT_EQ(field()->accessibleName(), "1号車 前右 T002 今回（mm）");
    EXPECT_EQ(testing::dumpDatabase(database->db()), changed);
}

TEST_F(InspectionRoundTest, FiltersHideRowsButTheirInputIsSavedAndARefusedOneIsShown) {
    const auto dialog = openRound();
    type("13");
    // Ticking the box hides T004. Ticking it again shows all rows before the vehicle filter is
    // used.
    dialog->uninspectedBox()->click();
    EXPECT_EQ(dialog->model()->rowCount(), 3) << "T004 was inspected in this round";
    dialog->uninspectedBox()->click();
    dialog->vehicleBox()->setCurrentIndex(dialog->vehicleBox()->findText("2号車"));
    ASSERT_EQ(dialog->model()->rowCount(), 1);
    dialog->table()->editRow(0);
    type("abc");
    EXPECT_EQ(dialog->saveButton()->text(), "1本を保存") << "a row that is no number is not counted";
    dialog->vehicleBox()->setCurrentIndex(dialog->vehicleBox()->findText("1号車"));
    EXPECT_EQ(dialog->model()->rowCount(), 3);

    // The refused T004 row was hidden by the vehicle filter, so saving resets the filter and
    // focuses that row.
    dialog->saveButton()->click();
    EXPECT_EQ(dialog->vehicleBox()->currentText(), "すべての車両")
        << "the refused row is hidden: all are shown";
    EXPECT_EQ(field()->accessibleName(), "2号車 前左 T004 今回（mm）");

    // The corrected row and T001's earlier input are then saved together.
    type("11");
    dialog->saveButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(inspectionOf(0)->treadDepth, 13.0);
    EXPECT_EQ(inspectionOf(3)->treadDepth, 11.0);
}

TEST_F(InspectionRoundTest, AnotherDateKeepsWhatWasTypedAndClosingAsks) {
    const auto dialog = openRound();
    type("13");
    // The next date pick returns this date without a picker being shown. It is cleared at the end
    // of the test.
    DatePicker::setNextPick(Date(2024, 6, 29));
    dialog->dateRow()->click();
    EXPECT_EQ(dialog->dateRow()->date(), Date(2024, 6, 29));
    EXPECT_EQ(value(*dialog, 0), "13");

    // Closing with typed input asks first. A "no" keeps the dialog open.
    Confirmation::setNextAnswer(false);
    dialog->cancelButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Confirmation::lastQuestion()->title, "入力を破棄しますか？");
    Confirmation::setNextAnswer(true);
    dialog->cancelButton()->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    DatePicker::reset();
}

TEST_F(InspectionRoundTest, ThePrintedSheetCarriesEveryRowsFiguresAndEmbedsItsFonts) {
    const auto dialog = openRound();
    testing::TempDir folder;
    const QString perVehicle = QString::fromStdString(folder.file("vehicles.pdf"));
    PrintCheckSheetDialog print(dialog->model()->sheet(), dialog->model()->shownRows(), kRoundDay,
                                dialog.get());
    // The per-vehicle layout is the default choice.
    EXPECT_TRUE(print.perVehicleButton()->isChecked());
    // The file chooser's next answer is this path, so the PDF is written where pdftotext can read
    // it back.
    FileChooser::setNextPath(perVehicle);
    print.pdfButton()->click();
    EXPECT_EQ(FileChooser::lastTitle(), "PDFに保存");
    EXPECT_EQ(print.result(), QDialog::Accepted);

    // -layout keeps the page layout, the final "-" sends the text to standard output, and each
    // page ends with a form feed.
    const QString pages =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), perVehicle, QStringLiteral("-")});
    const QString text = compatible(pages);
    for (const char* expected :
         {"タイヤ点検表　1号車", "品川 1", "点検日", "点検者", "位置", "タイヤ番号", "前回", "交換基準",
          "今回（mm）", "後左外", "T003", "14.0mm（2024/03/31）", "3.0mm", "印刷日 2024/06/30", "1 / 2",
          "タイヤ点検表　2号車", "12.0mm（2024/06/20）", "2 / 2"}) {
        EXPECT_TRUE(text.contains(compatible(QString::fromUtf8(expected)))) << expected;
    }
    // T001 of 1号車 comes before T004 of 2号車.
    EXPECT_LT(text.indexOf(QStringLiteral("T001")), text.indexOf(QStringLiteral("T004")));
    EXPECT_EQ(pages.count(QLatin1Char('\f')), 2) << "one page per vehicle";
    // Empty lines are dropped. The first two lines are the headings, so fonts[2] is the first
    // font.
    const QStringList fonts =
        run(QStringLiteral("pdffonts"), {perVehicle}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GT(fonts.size(), 2);
    EXPECT_TRUE(fonts[2].contains(QStringLiteral("NotoSansCJK"))) << fonts[2].toStdString();
    // Below the two heading lines: name, type, encoding, then "emb sub uni object ID".
    for (qsizetype line = 2; line < fonts.size(); ++line) {
        const QStringList columns = fonts[line].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The column is counted from the end, because a font type such as "CID TrueType" contains
        // spaces. The fifth field from the end is "emb".
        EXPECT_EQ(columns.at(columns.size() - 5), "yes") << "embedded: " << fonts[line].toStdString();
    }

    // The compact list through the printer (a PDF file stands in for it) and the preview.
    const QString printed = QString::fromStdString(folder.file("printed.pdf"));
    const QString previewed = QString::fromStdString(folder.file("preview.pdf"));
    PrintCheckSheetDialog list(dialog->model()->sheet(), dialog->model()->shownRows(), kRoundDay,
                               dialog.get());
    list.fleetListButton()->click();
    // Preview and printer each answer with a file path, so both outputs can be read back below.
    PrintDialogs::setNextAnswer(previewed);
    list.previewButton()->click();
    EXPECT_EQ(PrintDialogs::lastAsked(), PrintDialogs::Kind::preview);
    PrintDialogs::setNextAnswer(printed);
    list.printButton()->click();
    EXPECT_EQ(PrintDialogs::lastAsked(), PrintDialogs::Kind::printer);
    EXPECT_EQ(list.result(), QDialog::Accepted);
    for (const QString& file : {printed, previewed}) {
        const QString raw =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        const QString page = compatible(raw);
        EXPECT_TRUE(page.contains(compatible(QStringLiteral("タイヤ点検表（一覧）"))));
        EXPECT_TRUE(page.contains(compatible(QStringLiteral("2台・4本"))));
        EXPECT_TRUE(page.contains(compatible(QStringLiteral("1 / 1"))));
        // One form feed: the whole list fits on one page.
        EXPECT_EQ(raw.count(QLatin1Char('\f')), 1);
    }
}

TEST_F(InspectionRoundTest, TheTiresScreenOpensTheRound) {
    TirePage page(controller);
    auto* button = page.findChild<QPushButton*>(QStringLiteral("inspectionRoundButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->accessibleName(), "点検一括入力");
    bool opened = false;
    // The timer runs once the round's modal loop is running, since the click does not return until
    // the dialog closes.
    QTimer::singleShot(0, [&] {
        auto* round = qobject_cast<InspectionRoundDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(round, nullptr);
        opened = true;
        // Opened from the tires screen, the round starts without the uninspected filter.
        EXPECT_FALSE(round->uninspectedBox()->isChecked());
        round->reject();
    });
    button->click();
    EXPECT_TRUE(opened);
}

TEST_F(InspectionRoundTest, TheHomeScreenCountsOverdueTiresOnceEverythingIsRead) {
    // Only the start lists are read, so the inspections are not known yet and the banner stays
    // hidden.
    AppController starting(database.db());
    starting.loadStartLists();
    HomePage early(starting);
    EXPECT_FALSE(early.inspectionBanner()->isVisibleTo(&early)) << "the inspections are not read yet";

    HomePage page(controller);
    ASSERT_TRUE(page.inspectionBanner()->isVisibleTo(&page));
    // Every mounted tire's newest inspection (or mounting) lies in 2024, long before today.
    EXPECT_EQ(page.inspectionBanner()->label()->text(),
              "点検の間隔（3か月）を過ぎた取付中のタイヤがあります（4本）");
    EXPECT_EQ(page.inspectionBanner()->openButton()->text(), "点検一括入力");
    bool opened = false;
    QTimer::singleShot(0, [&] {
        auto* round = qobject_cast<InspectionRoundDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(round, nullptr);
        opened = true;
        // Opened from the banner, the round starts with only uninspected tires shown.
        EXPECT_TRUE(round->uninspectedBox()->isChecked());
        round->reject();
    });
    page.inspectionBanner()->openButton()->click();
    EXPECT_TRUE(opened);

    // A longer interval changes the banner's text once the page is refreshed.
    controller.setSetting(Setting::inspectionIntervalMonths, 6);
    page.refresh();
    EXPECT_TRUE(page.inspectionBanner()->label()->text().startsWith("点検の間隔（6か月）"));
}

} // namespace
} // namespace rolvane
