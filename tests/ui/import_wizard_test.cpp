/*
 * Drives the import wizard on small CSV files written to a temporary folder. Each test loads a
 * file and waits for loaded, moves to the columns page, waits for previewed, then clicks import
 * and waits for the dialog to finish. The fixture stores tire T900 before the controller loads, so
 * a row naming it (even as t900) is skipped rather than added. Further tests cover a file that is
 * no spreadsheet, a re-read in an encoding that does not fit, a read cancelled midway, and the
 * accessible names of the controls.
 */
#include "ui/settings_page/import_wizard.h"

#include "app_controller.h"
#include "support/store_builders.h"
#include "support/temp_database.h"
#include "ui/common/snackbar.h"
#include "ui/settings_page/import_file_page.h"
#include "ui/settings_page/import_preview_model.h"
#include "ui/settings_page/work_panel.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <fstream>

namespace rolvane {
namespace {

// Rows that leave the management start empty take this day, as the check on row 3 below shows.
const Date kToday(2026, 12, 15);

class ImportWizardTest : public ::testing::Test {
protected:
    // The tire is stored before load(), so the controller knows it when the preview sorts rows
    // into added, skipped and refused.
    ImportWizardTest() : controller(database.db()) {
        testing::addTire(database.db(), "T900");
        controller.load();
    }

    // Written in binary mode, so the bytes reach the file unchanged, with no newline conversion.
    std::string writeFile(const char* name, const std::string& content) {
        const std::string path = folder.file(name);
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    // The spy is made before loadFile(), so a loaded signal sent during the call is still counted.
    // The wait gives up after five seconds.
    static void load(ImportWizard& wizard, const std::string& path) {
        QSignalSpy loaded(&wizard, &ImportWizard::loaded);
        wizard.loadFile(QString::fromStdString(path));
        ASSERT_TRUE(loaded.wait(5000));
    }

    // From the columns page to the checked rows.
    static void checkRows(ImportWizard& wizard) {
        QSignalSpy previewed(&wizard, &ImportWizard::previewed);
        wizard.nextButton()->click();
        ASSERT_TRUE(previewed.wait(5000));
    }

    // The rows are written once their records are made on the worker thread.
    static void importRows(ImportWizard& wizard) {
        // Waits for QDialog::finished, because the wizard closes only once the rows are written.
        QSignalSpy finished(&wizard, &QDialog::finished);
        wizard.nextButton()->click();
        ASSERT_TRUE(finished.wait(5000));
    }

    testing::TempDatabase database;
    testing::TempDir folder;
    AppController controller;
};

TEST_F(ImportWizardTest, TiresComeInAfterTheRefusedRowIsUnticked) {
    const std::string path = writeFile("台帳.csv", "タイヤ台帳（2024年度）,更新日 2024/04/01\n"
                                                   "タイヤNo,メーカー,状態,購入日\n"
                                                   "T001,ブリヂストン,保管中,2024/03/05\n"
                                                   "t900,ダンロップ,,\n"
                                                   "T002,ヨコハマ,紛失,\n"
                                                   "T003,トーヨー,廃棄済み,\n");
    // The tester watches the preview model from before the load. In fatal mode, any inconsistent
    // model signal during load or preview aborts the test.
    ImportWizard wizard(controller, ImportKind::tires, kToday, nullptr);
    QAbstractItemModelTester tester(wizard.previewModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    load(wizard, path);
    // The title line has two texts, but the next row names the fields: it is the header.
    EXPECT_EQ(wizard.headerRowBox()->currentText(),
              QStringLiteral("2行目：タイヤNo ・ メーカー ・ 状態 ・ 購入日"));
    ASSERT_TRUE(wizard.nextButton()->isEnabled());
    wizard.nextButton()->click();

    EXPECT_EQ(wizard.step(), 1);
    // Columns are matched to fields by their header text. A field with no matching column is left
    // at "not imported".
    EXPECT_EQ(wizard.fieldBox(ImportField::tireNumber)->currentText(), QStringLiteral("A列：タイヤNo"));
    EXPECT_EQ(wizard.fieldBox(ImportField::brand)->currentText(), QStringLiteral("B列：メーカー"));
    EXPECT_EQ(wizard.fieldBox(ImportField::size)->currentText(), QStringLiteral("（取り込まない）"));
    checkRows(wizard);

    EXPECT_EQ(wizard.step(), 2);
    // The button says what it does, on screen and to a screen reader.
    EXPECT_EQ(wizard.nextButton()->text(), QStringLiteral("取り込む"));
    EXPECT_EQ(wizard.nextButton()->accessibleName(), QStringLiteral("取り込む"));
    // T001 and T003 are added. t900 is skipped as the stored T900. T002 is refused, because its 状態
    // value 紛失 cannot be read.
    EXPECT_EQ(wizard.countsLabel()->text(), QStringLiteral("追加 2 ・ スキップ 1 ・ 取り込めない 1"));
    // A refused row that stays ticked stops the import, and the wizard says what to do.
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    EXPECT_FALSE(wizard.findChild<QLabel*>(QStringLiteral("blockedHint"))->isHidden());
    ImportPreviewModel* model = wizard.previewModel();
    // Row 2 is T002, the refused row.
    EXPECT_EQ(model->index(2, ImportPreviewModel::reason).data().toString(),
              QStringLiteral("状態を読み取れません：紛失"));
    // What will be stored: the date as the program shows dates, and the day management starts.
    EXPECT_EQ(model->headerData(ImportPreviewModel::firstField + 5, Qt::Horizontal, Qt::DisplayRole),
              QStringLiteral("購入日"));
    // The purchase date is read from "2024/03/05" and shown again in the program's format.
    EXPECT_EQ(model->index(0, ImportPreviewModel::firstField + 5).data().toString(),
              QStringLiteral("2024/03/05"));
    // Row 3 is T003, whose file gives no management start, so it shows kToday.
    EXPECT_EQ(model->index(3, ImportPreviewModel::firstField + 12).data().toString(),
              QStringLiteral("2026/12/15"));
    // Unticking the refused row removes the only thing blocking the import, which the next check
    // confirms.
    ASSERT_TRUE(model->setData(model->index(2, ImportPreviewModel::tick), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(model->setData(model->index(1, ImportPreviewModel::tick), Qt::Unchecked, Qt::CheckStateRole))
        << "a skipped row has no tick";
    ASSERT_TRUE(wizard.nextButton()->isEnabled());
    importRows(wizard);

    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.doneMessage(),
              QStringLiteral("タイヤ 2 本を取り込みました（スキップ 1 本・除外 1 本）"));
    // Three tires: the stored T900 plus the two that came in.
    ASSERT_EQ(controller.tires().size(), 3u);
    EXPECT_EQ(controller.tires()[0].brand, "ブリヂストン");
    // Index 1 is T003, whose 状態 column said 廃棄済み.
    EXPECT_EQ(controller.tires()[1].status, TireStatus::disposed);
}

TEST_F(ImportWizardTest, ReadingsComeInInOneWrite) {
    const std::int64_t truck = testing::addVehicle(database.db(), "1号車");
    // A stored reading that the file repeats, so that file row is skipped.
    testing::addReading(database.db(), truck, "2024-03-31", 10000);
    controller.load();
    // The truck is named both as "1" and as "1号車". The odometer comes with a thousands comma, as
    // plain digits and as full-width digits, and the dates are written with slashes and with 年月日.
    const std::string path = writeFile("meter.csv", "号車,日付,ODO\n"
                                                    "1,2024/04/30,\"11,000\"\n"
                                                    "1号車,2024/03/31,10000\n"
                                                    "1号車,2024年5月31日,１２０００\n");
    ImportWizard wizard(controller, ImportKind::readings, kToday, nullptr);
    QAbstractItemModelTester tester(wizard.previewModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    load(wizard, path);
    wizard.nextButton()->click();
    checkRows(wizard);
    EXPECT_EQ(wizard.countsLabel()->text(), QStringLiteral("追加 2 ・ スキップ 1 ・ 取り込めない 0"));
    importRows(wizard);
    EXPECT_EQ(wizard.doneMessage(), QStringLiteral("メーター記録 2 件を取り込みました（スキップ 1 件）"));
    // Three readings: the stored one plus the two added.
    EXPECT_EQ(controller.meterRows().size(), 3u);
    // The first reading is the 2024-05-31 one, read from the full-width digits.
    EXPECT_EQ(controller.meterRows().front().odometer, 12000);
}

TEST_F(ImportWizardTest, AFileThatCannotBeReadIsSaidAndGoesNoFurther) {
    // The count of 10 keeps the embedded zero bytes in the string. A string built from the bare
    // literal would stop at the first zero.
    const std::string path = writeFile("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    ImportWizard wizard(controller, ImportKind::tires, kToday, nullptr);
    // Shown, because the message is looked up as a snackbar shown in the wizard.
    wizard.show();
    load(wizard, path);
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    const Snackbar* message = Snackbar::shownIn(&wizard);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(
        message->text(),
        QStringLiteral("スプレッドシートとして読み込めないファイルです（xlsx・ods・csvに対応しています）。"));
}

// Read again with an encoding that does not fit, the file leaves nothing of its earlier reading.
TEST_F(ImportWizardTest, AFailedReadingInAnotherEncodingClearsTheSheet) {
    const std::string path = folder.file("sjis.csv");
    {
        std::ofstream file(path, std::ios::binary);
        file << "\x83\x5e\x83\x43\x83\x84\x94\xd4\x8d\x86,\x83\x81\x81\x5b\x83\x4a\x81\x5b\n"
                "T1,A\n"; // "タイヤ番号,メーカー" in Shift_JIS
    }
    ImportWizard wizard(controller, ImportKind::tires, kToday, nullptr);
    load(wizard, path);
    ASSERT_EQ(wizard.sheetPreview()->rowCount(), 2);
    ASSERT_TRUE(wizard.nextButton()->isEnabled());

    QSignalSpy loaded(&wizard, &ImportWizard::loaded);
    // setCurrentIndex() does not send activated, so the signal is sent by hand to start the
    // re-read as a user's pick would.
    wizard.encodingBox()->setCurrentIndex(1); // UTF-8
    emit wizard.encodingBox()->activated(1);
    ASSERT_TRUE(loaded.wait(5000));
    // Every trace of the earlier reading is gone: no sheets, no header choices, no preview rows,
    // and no way forward.
    EXPECT_EQ(wizard.sheetBox()->count(), 0);
    EXPECT_EQ(wizard.headerRowBox()->count(), 0);
    EXPECT_EQ(wizard.sheetPreview()->rowCount(), 0);
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
}

TEST_F(ImportWizardTest, AReadingCanBeCancelled) {
    std::string rows = "タイヤ番号,メーカー\n";
    // Two hundred thousand rows, so the read is still running when it is checked right after
    // loadFile().
    for (int i = 0; i < 200000; ++i) {
        rows += "T" + std::to_string(i) + ",ブリヂストン\n";
    }
    const std::string path = writeFile("large.csv", rows);
    ImportWizard wizard(controller, ImportKind::tires, kToday, nullptr);
    wizard.show();
    QSignalSpy loaded(&wizard, &ImportWizard::loaded);
    wizard.loadFile(QString::fromStdString(path));
    WorkPanel* reading = wizard.filePage()->readingPanel();
    // The read runs in the background, so it is still under way when loadFile() returns.
    ASSERT_TRUE(reading->isRunning());
    EXPECT_EQ(reading->cancelButton()->accessibleName(), QStringLiteral("読み込みを中止"));
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    reading->cancelButton()->click();
    // A cancelled read still sends loaded. The wizard is then left with no sheet and no way
    // forward.
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_EQ(wizard.filePage()->fileName()->text(), QStringLiteral("large.csv（読み込みを中止しました）"));
    const Snackbar* message = Snackbar::shownIn(&wizard);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("ファイルの読み込みを中止しました。"));
    EXPECT_EQ(wizard.sheetBox()->count(), 0);
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
}

TEST_F(ImportWizardTest, ControlsAreNamedForScreenReaders) {
    ImportWizard wizard(controller, ImportKind::readings, kToday, nullptr);
    EXPECT_EQ(wizard.accessibleName(), QStringLiteral("メーター記録を取り込み"));
    EXPECT_EQ(wizard.sheetBox()->accessibleName(), QStringLiteral("シート"));
    EXPECT_EQ(wizard.fieldBox(ImportField::recordDate)->accessibleName(), QStringLiteral("記録日（必須）"));
    EXPECT_EQ(wizard.previewTable()->accessibleName(), QStringLiteral("取り込む内容"));
    EXPECT_EQ(wizard.chooseFileButton()->text(), QStringLiteral("ファイルを選択"));
    EXPECT_EQ(wizard.nextButton()->accessibleName(), QStringLiteral("次へ"));
}

} // namespace
} // namespace rolvane
