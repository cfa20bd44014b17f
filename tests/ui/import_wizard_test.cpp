#include "ui/settings_page/import_wizard.h"

#include "app_controller.h"
#include "support/store_builders.h"
#include "support/temp_database.h"
#include "ui/common/snackbar.h"
#include "ui/settings_page/import_preview_model.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>

#include <gtest/gtest.h>

#include <fstream>

namespace rolvane {
namespace {

const Date kToday(2026, 12, 15);

class ImportWizardTest : public ::testing::Test {
protected:
    ImportWizardTest() : controller(database.db()) {
        testing::addTire(database.db(), "T900");
        controller.load();
    }

    std::string writeFile(const char* name, const std::string& content) {
        const std::string path = folder.file(name);
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    static void load(ImportWizard& wizard, const std::string& path) {
        QSignalSpy loaded(&wizard, &ImportWizard::loaded);
        wizard.loadFile(QString::fromStdString(path));
        ASSERT_TRUE(loaded.wait(5000));
    }

    testing::TempDatabase database;
    testing::TempDir folder;
    AppController controller;
};

TEST_F(ImportWizardTest, TiresComeInAfterTheRefusedRowIsUnticked) {
    const std::string path = writeFile("台帳.csv", "タイヤ台帳\n"
                                                   "タイヤNo,メーカー,状態\n"
                                                   "T001,ブリヂストン,保管中\n"
                                                   "t900,ダンロップ,\n"
                                                   "T002,ヨコハマ,紛失\n"
                                                   "T003,トーヨー,廃棄済み\n");
    ImportWizard wizard(controller, ImportKind::tires, kToday, nullptr);
    load(wizard, path);
    // The title line has one text: the header is the next row.
    EXPECT_EQ(wizard.headerRowBox()->currentText(), QStringLiteral("2行目：タイヤNo ・ メーカー ・ 状態"));
    ASSERT_TRUE(wizard.nextButton()->isEnabled());
    wizard.nextButton()->click();

    EXPECT_EQ(wizard.step(), 1);
    EXPECT_EQ(wizard.fieldBox(ImportField::tireNumber)->currentText(), QStringLiteral("A列：タイヤNo"));
    EXPECT_EQ(wizard.fieldBox(ImportField::brand)->currentText(), QStringLiteral("B列：メーカー"));
    EXPECT_EQ(wizard.fieldBox(ImportField::size)->currentText(), QStringLiteral("（取り込まない）"));
    wizard.nextButton()->click();

    EXPECT_EQ(wizard.step(), 2);
    EXPECT_EQ(wizard.nextButton()->text(), QStringLiteral("取り込む"));
    EXPECT_EQ(wizard.countsLabel()->text(), QStringLiteral("追加 2 ・ スキップ 1 ・ 取り込めない 1"));
    // A refused row that stays ticked stops the import, and the wizard says what to do.
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    EXPECT_FALSE(wizard.findChild<QLabel*>(QStringLiteral("blockedHint"))->isHidden());
    ImportPreviewModel* model = wizard.previewModel();
    EXPECT_EQ(model->index(2, ImportPreviewModel::reason).data().toString(),
              QStringLiteral("状態を読み取れません：紛失"));
    ASSERT_TRUE(model->setData(model->index(2, ImportPreviewModel::tick), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(model->setData(model->index(1, ImportPreviewModel::tick), Qt::Unchecked, Qt::CheckStateRole))
        << "a skipped row has no tick";
    ASSERT_TRUE(wizard.nextButton()->isEnabled());
    wizard.nextButton()->click();

    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.doneMessage(), QStringLiteral("タイヤ 2 本を取り込みました（スキップ 2 本）"));
    ASSERT_EQ(controller.tires().size(), 3u);
    EXPECT_EQ(controller.tires()[0].brand, "ブリヂストン");
    EXPECT_EQ(controller.tires()[1].status, TireStatus::disposed);
}

TEST_F(ImportWizardTest, ReadingsComeInInOneWrite) {
    const std::int64_t truck = testing::addVehicle(database.db(), "1号車");
    testing::addReading(database.db(), truck, "2024-03-31", 10000);
    controller.load();
    const std::string path = writeFile("meter.csv", "号車,日付,ODO\n"
                                                    "1,2024/04/30,\"11,000\"\n"
                                                    "1号車,2024/03/31,10000\n"
                                                    "1号車,2024年5月31日,１２０００\n");
    ImportWizard wizard(controller, ImportKind::readings, kToday, nullptr);
    load(wizard, path);
    wizard.nextButton()->click();
    wizard.nextButton()->click();
    EXPECT_EQ(wizard.countsLabel()->text(), QStringLiteral("追加 2 ・ スキップ 1 ・ 取り込めない 0"));
    wizard.nextButton()->click();
    EXPECT_EQ(wizard.doneMessage(), QStringLiteral("メーター記録 2 件を取り込みました（スキップ 1 件）"));
    EXPECT_EQ(controller.meterRows().size(), 3u);
    EXPECT_EQ(controller.meterRows().front().odometer, 12000);
}

TEST_F(ImportWizardTest, AFileThatCannotBeReadIsSaidAndGoesNoFurther) {
    const std::string path = writeFile("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    ImportWizard wizard(controller, ImportKind::tires, kToday, nullptr);
    wizard.show();
    load(wizard, path);
    EXPECT_FALSE(wizard.nextButton()->isEnabled());
    const Snackbar* message = Snackbar::shownIn(&wizard);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(
        message->text(),
        QStringLiteral("スプレッドシートとして読み込めないファイルです（xlsx・ods・csvに対応しています）。"));
}

TEST_F(ImportWizardTest, ControlsAreNamedForScreenReaders) {
    ImportWizard wizard(controller, ImportKind::readings, kToday, nullptr);
    EXPECT_EQ(wizard.accessibleName(), QStringLiteral("メーター記録を取り込み"));
    EXPECT_EQ(wizard.sheetBox()->accessibleName(), QStringLiteral("シート"));
    EXPECT_EQ(wizard.fieldBox(ImportField::recordDate)->accessibleName(), QStringLiteral("記録日（必須）"));
    EXPECT_EQ(wizard.previewTable()->accessibleName(), QStringLiteral("取り込む内容"));
    EXPECT_EQ(wizard.chooseFileButton()->text(), QStringLiteral("ファイルを選択"));
}

} // namespace
} // namespace rolvane
