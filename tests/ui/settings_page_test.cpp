/*
 * Tests for the settings page, each driven through its widgets over a fresh temporary database.
 * The fixture builds an AppController on that database, loads it, creates the page and registers a
 * listener that refreshes the page on every controller notification, so chips and drop-downs
 * follow stored changes. FileChooser and Confirmation take canned answers through static setters
 * before a click, and the fixture's destructor resets them. Results are checked in the settings
 * table, in the controller, in whole-database dumps, in folder listings and in the snackbar shown
 * in the page's window.
 */
#include "ui/settings_page/settings_page.h"

#include "app_controller.h"
#include "support/database_dump.h"
#include "support/temp_database.h"
#include "ui/common/confirmation.h"
#include "ui/common/fields.h"
#include "ui/common/file_chooser.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/settings_page/add_brand_dialog.h"
#include "ui/settings_page/brand_options_card.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

namespace {

// Compared with endsWith, since the snackbar text may carry more before it.
const QString kRejectedFileMessage =
    QStringLiteral("選択したファイルは対応する正常なバックアップではありません。");

// Sorted so listings taken before and after an action compare equal regardless of directory
// iteration order.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    // ASSERT in a void helper only leaves the helper; the calling test goes on.
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated in Qt, so it is emitted here as a user's pick would
    // emit it.
    emit combo->activated(index);
}

// The page over a fresh database, refreshed on every controller notification as the shell does.
class SettingsPageTest : public ::testing::Test {
protected:
    // m_database is declared before m_controller, so it exists when the controller is built from
    // it; the page is created only after load().
    SettingsPageTest() : m_controller(m_database.db()) {
        m_controller.load();
        m_page = std::make_unique<SettingsPage>(m_controller);
        m_refresh = m_controller.addListener([this] { m_page->refresh(); });
    }

    ~SettingsPageTest() override {
        // These hold static state; resetting keeps one test's canned answers and recorded titles
        // from reaching the next.
        FileChooser::reset();
        Confirmation::reset();
    }

    void addBrands(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            m_controller.saveTireBrandOption(name);
        }
    }

    std::optional<QString> shownMessage() const {
        // nullopt when no snackbar is shown in the page's window.
        const Snackbar* snackbar = Snackbar::shownIn(m_page->window());
        return snackbar ? std::optional<QString>(snackbar->text()) : std::nullopt;
    }

    std::string settingText(const std::string& key) {
        SQLite::Statement query(m_database->db(), "SELECT value FROM settings WHERE key = ?");
        query.bind(1, key);
        // Reads the raw stored text; an empty string means the key has no row.
        return query.executeStep() ? query.getColumn(0).getString() : std::string();
    }

    std::vector<QString> shownChips() const {
        std::vector<QString> names;
        // Each chip carries its brand name as its accessible name.
        for (const QWidget* chip : m_page->brandOptionsCard()->findChildren<QWidget*>("brandChip")) {
            names.push_back(chip->accessibleName());
        }
        return names;
    }

    // A full dump of the database file, so whole-state equality can be checked before and after an
    // action.
    std::string liveData() const { return testing::dumpDatabaseFile(m_database.filePath()); }

    // Presses "追加" and lets `fill` work the dialog while it is open.
    void runAddDialog(const std::function<void(AddBrandDialog*)>& fill) {
        bool filled = false;
        // The click runs the dialog modally and blocks until it closes, so `fill` is queued on a
        // zero-delay timer that fires inside the dialog's own event loop; `filled` proves it ran,
        // and the ASSERT there leaves only the lambda.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<AddBrandDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            filled = true;
            fill(dialog);
        });
        QTest::mouseClick(m_page->brandOptionsCard()->addButton(), Qt::LeftButton);
        EXPECT_TRUE(filled);
        // After the click returns, the dialog has closed either way.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    testing::TempDatabase m_database;
    testing::TempDir m_folder;
    AppController m_controller;
    // Declared after m_controller, so the page is destroyed before the controller; m_refresh,
    // declared last, is destroyed first.
    std::unique_ptr<SettingsPage> m_page;
    ListenerHandle m_refresh;
};

} // namespace

TEST_F(SettingsPageTest, DropDownsShowAndStoreTheSettings) {
    // Defaults on a fresh database: 3か月, 4月, 1か月 lead time and 3か月 inspection interval.
    EXPECT_EQ(m_page->settingBox(Setting::averageMonths)->currentText(), "3か月");
    EXPECT_EQ(m_page->settingBox(Setting::fiscalStartMonth)->currentText(), "4月");
    EXPECT_EQ(m_page->settingBox(Setting::averageMonths)->accessibleName(), "月平均の対象期間");
    EXPECT_EQ(m_page->settingBox(Setting::fiscalStartMonth)->accessibleName(), "年度開始月");
    EXPECT_EQ(m_page->settingBox(Setting::orderLeadMonths)->currentText(), "1か月");
    EXPECT_EQ(m_page->settingBox(Setting::orderLeadMonths)->accessibleName(), "発注リードタイム");
    EXPECT_EQ(m_page->settingBox(Setting::inspectionIntervalMonths)->currentText(), "3か月");
    EXPECT_EQ(m_page->settingBox(Setting::inspectionIntervalMonths)->accessibleName(), "点検の間隔");

    const struct {
        QComboBox* combo;
        QString choice;
        std::string key;
        std::string stored;
        std::function<int()> loaded;
        int expected;
    } cases[] = {
        {m_page->settingBox(Setting::averageMonths), "6か月", "average_months", "6",
         [&] { return m_controller.setting(Setting::averageMonths); }, 6},
        {m_page->settingBox(Setting::averageMonths), "12か月", "average_months", "12",
         [&] { return m_controller.setting(Setting::averageMonths); }, 12},
        {m_page->settingBox(Setting::fiscalStartMonth), "1月", "fiscal_start_month", "1",
         [&] { return m_controller.setting(Setting::fiscalStartMonth); }, 1},
        {m_page->settingBox(Setting::fiscalStartMonth), "12月", "fiscal_start_month", "12",
         [&] { return m_controller.setting(Setting::fiscalStartMonth); }, 12},
        {m_page->settingBox(Setting::orderLeadMonths), "0か月", "order_lead_months", "0",
         [&] { return m_controller.setting(Setting::orderLeadMonths); }, 0},
        {m_page->settingBox(Setting::orderLeadMonths), "3か月", "order_lead_months", "3",
         [&] { return m_controller.setting(Setting::orderLeadMonths); }, 3},
        {m_page->settingBox(Setting::inspectionIntervalMonths), "6か月", "inspection_interval_months", "6",
         [&] { return m_controller.setting(Setting::inspectionIntervalMonths); }, 6},
    };
    // Each pick is checked three ways: the text stored under its key (e.g. "12か月" stores "12"),
    // the controller's integer and the combo still showing the pick.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice.toStdString());
        choose(c.combo, c.choice);
        EXPECT_EQ(settingText(c.key), c.stored);
        EXPECT_EQ(c.loaded(), c.expected);
        EXPECT_EQ(c.combo->currentText(), c.choice);
    }
    EXPECT_EQ(shownMessage(), std::nullopt);
}

TEST_F(SettingsPageTest, ArrowKeysInADropDownWriteOnlyTheChoiceTheUserSettlesOn) {
    m_page->show();
    QApplication::setActiveWindow(m_page.get());
    QComboBox* months = m_page->settingBox(Setting::averageMonths);
    months->setFocus();
    // Two Down presses move 3か月 past 6か月 to 12か月, yet nothing is stored while the box keeps focus.
    QTest::keyClick(months, Qt::Key_Down);
    QTest::keyClick(months, Qt::Key_Down);
    EXPECT_EQ(months->currentText(), "12か月");
    EXPECT_EQ(settingText("average_months"), "3");
    EXPECT_EQ(m_controller.setting(Setting::averageMonths), 3);

    // Moving focus away is what commits 12.
    m_page->settingBox(Setting::fiscalStartMonth)->setFocus();
    EXPECT_EQ(settingText("average_months"), "12");
    EXPECT_EQ(m_controller.setting(Setting::averageMonths), 12);

    QComboBox* fiscal = m_page->settingBox(Setting::fiscalStartMonth);
    // Up moves 4月 to 3月 without storing; Return commits it.
    QTest::keyClick(fiscal, Qt::Key_Up);
    EXPECT_EQ(settingText("fiscal_start_month"), "4");
    QTest::keyClick(fiscal, Qt::Key_Return);
    EXPECT_EQ(settingText("fiscal_start_month"), "3");
    EXPECT_EQ(fiscal->currentText(), "3月");
}

TEST_F(SettingsPageTest, ADropDownChoiceTheStoreRefusesIsShownAndUndone) {
    // With the database closed, the controller refuses the write.
    m_database->close();

    choose(m_page->settingBox(Setting::averageMonths), "12か月");

    EXPECT_EQ(shownMessage(), "データベースが未初期化です");
    // The refused pick is undone: the box returns to the stored 3か月.
    EXPECT_EQ(m_page->settingBox(Setting::averageMonths)->currentText(), "3か月");
}

TEST_F(SettingsPageTest, AddBrandDialogSavesTheTrimmedNewNameOnly) {
    const struct {
        const char* name;
        QString typed;
        bool confirm;
        std::vector<std::string> options;
    } cases[] = {
        {"spaces around", " ブリヂストン M888 ", true, {"Yokohama 710R", "ブリヂストン M888"}},
        {"existing in another case", "YOKOHAMA 710r", true, {"Yokohama 710R"}},
        {"empty", "", true, {"Yokohama 710R"}},
        {"ideographic spaces only", "\u3000\u3000", true, {"Yokohama 710R"}},
        {"cancelled", "ダンロップ SP680", false, {"Yokohama 710R"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table is emptied and one brand re-added so each case starts from the same single
        // option.
        m_database->db().exec("DELETE FROM tire_brand_options");
        addBrands({"Yokohama 710R"});

        runAddDialog([&](AddBrandDialog* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "メーカー・銘柄を追加");
            EXPECT_EQ(dialog->focusWidget(), dialog->nameField()->edit());
            dialog->nameField()->edit()->insert(c.typed);
            QTest::keyClick(dialog->nameField()->edit(), c.confirm ? Qt::Key_Return : Qt::Key_Escape);
        });

        EXPECT_EQ(m_controller.brandOptions(), c.options);
        EXPECT_EQ(shownChips().size(), c.options.size());
        // Even the ignored inputs show no message.
        EXPECT_EQ(shownMessage(), std::nullopt);
    }
}

TEST_F(SettingsPageTest, ChipDeleteButtonRemovesItsOption) {
    const struct {
        std::vector<std::string> options;
        QString deleted;
        std::vector<QString> remaining;
    } cases[] = {
        {{"ヨコハマ 710R", "ブリヂストン M888"}, "ヨコハマ 710R", {"ブリヂストン M888"}},
        {{"ブリヂストン M888"}, "ブリヂストン M888", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted.toStdString());
        // The second case starts from the option the first case left.
        addBrands(c.options);
        QToolButton* deleteButton = nullptr;
        for (QWidget* chip : m_page->brandOptionsCard()->findChildren<QWidget*>("brandChip")) {
            if (chip->accessibleName() == c.deleted) {
                deleteButton = chip->findChild<QToolButton*>("deleteBrandButton");
            }
        }
        ASSERT_NE(deleteButton, nullptr);
        EXPECT_EQ(deleteButton->accessibleName(), "候補から削除");

        QTest::mouseClick(deleteButton, Qt::LeftButton);

        EXPECT_EQ(shownChips(), c.remaining);
        EXPECT_EQ(m_controller.brandOptions().size(), c.remaining.size());
        // isVisibleTo rather than isVisible, since the page is not shown in this test.
        EXPECT_EQ(m_page->findChild<QLabel*>("brandEmptyText")->isVisibleTo(m_page.get()),
                  c.remaining.empty());
    }
}

TEST_F(SettingsPageTest, BrandDeleteButtonsFollowAddInTheTabOrderAndKeepTheFocusInTheCard) {
    addBrands({"ブリヂストン M888", "ダンロップ SP680", "ヨコハマ 710R"});
    m_page->resize(1280, 720);
    m_page->show();
    QApplication::setActiveWindow(m_page.get());
    const auto deleteButtons = [&] {
        return m_page->brandOptionsCard()->findChildren<QToolButton*>("deleteBrandButton");
    };
    QList<QWidget*> afterAdd;
    // Walks the focus chain from "追加", keeping the first four widgets that are visible and take
    // Tab focus; the page is shown so visibility holds.
    for (QWidget* w = m_page->brandOptionsCard()->addButton()->nextInFocusChain(); afterAdd.size() < 4;
         w = w->nextInFocusChain()) {
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
            afterAdd.append(w);
        }
    }
    const QList<QToolButton*> buttons = deleteButtons();
    ASSERT_EQ(buttons.size(), 3);
    // The three delete buttons come straight after "追加" in chip order, and the fourth stop lies
    // outside the import card.
    EXPECT_EQ(afterAdd.mid(0, 3), (QList<QWidget*>{buttons[0], buttons[1], buttons[2]}));
    EXPECT_FALSE(m_page->findChild<QWidget*>("importCard")->isAncestorOf(afterAdd[3]));

    // The next option's button takes the focus; after the last one, "追加".
    const QString second = buttons[1]->accessibleDescription();
    buttons[0]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(buttons[0], Qt::Key_Space);
    ASSERT_EQ(deleteButtons().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), deleteButtons()[0]);
    EXPECT_EQ(deleteButtons()[0]->accessibleDescription(), second);
    // Deleting the last remaining option sends the focus back to "追加".
    deleteButtons()[1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(deleteButtons()[1], Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), m_page->brandOptionsCard()->addButton());
}

TEST_F(SettingsPageTest, CancellingAChooserOrTheConfirmationChangesNothing) {
    addBrands({"ブリヂストン M888"});
    const std::string backupFile = m_folder.file("Rolvane_backup_2024-05-15T13-45-30.db");
    // A valid backup made with SQLite's backup API, used by the case where a file is chosen but
    // the confirmation is declined.
    m_database->db().backup(backupFile.c_str(), SQLite::Database::Save);
    const struct {
        QPushButton* button;
        std::optional<QString> chosen;
        std::optional<bool> confirmed;
        QString chooserTitle;
    } cases[] = {
        {m_page->backupButton(), std::nullopt, std::nullopt, "バックアップ保存先を選択"},
        {m_page->exportButton(), std::nullopt, std::nullopt, "Excel保存先を選択"},
        {m_page->restoreButton(), std::nullopt, std::nullopt, "復元するバックアップを選択"},
        {m_page->restoreButton(), toQString(backupFile), false, "復元するバックアップを選択"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chooserTitle.toStdString());
        const auto before = liveData();
        // Both folders are listed so any file written beside the database or in the chosen folder,
        // such as the automatic safety copy the confirmation announces, is caught.
        const auto databaseFolder = filesIn(m_database.dir().path());
        const auto chosenFolder = filesIn(m_folder.path());
        // nullopt makes the chooser return as if cancelled.
        FileChooser::setNextPath(c.chosen);
        if (c.confirmed) {
            Confirmation::setNextAnswer(*c.confirmed);
        }

        QTest::mouseClick(c.button, Qt::LeftButton);

        EXPECT_EQ(FileChooser::lastTitle(), c.chooserTitle);
        EXPECT_EQ(liveData(), before);
        EXPECT_EQ(filesIn(m_database.dir().path()), databaseFolder);
        EXPECT_EQ(filesIn(m_folder.path()), chosenFolder);
        EXPECT_EQ(shownMessage(), std::nullopt);
    }
    // Only the last case reaches the confirmation; its detail puts the chosen path after a
    // newline.
    EXPECT_EQ(Confirmation::lastQuestion(),
              (Question{"バックアップを復元しますか？",
                        "現在のデータを自動退避してから、次の内容で置き換えます。\n" + toQString(backupFile),
                        "復元"}));
}

TEST_F(SettingsPageTest, BackupThenRestoreBringsTheOldDataBack) {
    addBrands({"ブリヂストン M888"});
    // The chooser returns a folder; the backup file name is picked by the page, so the folder is
    // listed to find it.
    FileChooser::setNextPath(toQString(m_folder.path().string()));
    QTest::mouseClick(m_page->backupButton(), Qt::LeftButton);

    const auto backups = filesIn(m_folder.path());
    ASSERT_EQ(backups.size(), 1u);
    const std::string backupFile = m_folder.file(backups.front());
    EXPECT_EQ(shownMessage(), "バックアップを保存しました：" + toQString(backupFile));
    const auto saved = testing::dumpDatabaseFile(backupFile);
    EXPECT_EQ(saved, liveData());

    // Added after the backup, so the restore must remove it.
    m_controller.saveTireBrandOption("後から追加");
    FileChooser::setNextPath(toQString(backupFile));
    Confirmation::setNextAnswer(true);
    QTest::mouseClick(m_page->restoreButton(), Qt::LeftButton);

    EXPECT_EQ(shownMessage(), "復元しました。");
    EXPECT_EQ(liveData(), saved);
    EXPECT_EQ(m_controller.brandOptions(), std::vector<std::string>{"ブリヂストン M888"});
    // The chips follow through the fixture's refresh listener.
    EXPECT_EQ(shownChips(), std::vector<QString>{"ブリヂストン M888"});
}

TEST_F(SettingsPageTest, ARejectedRestoreFileShowsWhyAndKeepsTheData) {
    addBrands({"ブリヂストン M888"});
    const std::string notOurs = m_folder.file("other_program.db");
    // A valid SQLite file whose schema is not this program's, and below it a plain text file.
    SQLite::Database(notOurs, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE).exec("CREATE TABLE notes(text)");
    const std::string textFile = m_folder.file("notes.db");
    std::ofstream(textFile) << "これはデータベースではありません。\n";
    const struct {
        std::string file;
        std::optional<QString> endsWith;
    } cases[] = {
        {notOurs, kRejectedFileMessage},
        // SQLite's own words: only that it is a failure.
        {textFile, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto before = liveData();
        FileChooser::setNextPath(toQString(c.file));
        Confirmation::setNextAnswer(true);

        QTest::mouseClick(m_page->restoreButton(), Qt::LeftButton);

        const Snackbar* snackbar = Snackbar::shownIn(m_page->window());
        ASSERT_NE(snackbar, nullptr);
        // Both files are reported as errors, while only the foreign database's message text is
        // checked.
        EXPECT_TRUE(snackbar->isError());
        if (c.endsWith) {
            EXPECT_TRUE(snackbar->text().endsWith(*c.endsWith)) << snackbar->text().toStdString();
        }
        EXPECT_EQ(liveData(), before);
        EXPECT_EQ(m_controller.brandOptions(), std::vector<std::string>{"ブリヂストン M888"});
    }
}

TEST_F(SettingsPageTest, ExportWritesTheWorkbookAndSaysWhere) {
    // The chooser returns a folder; the workbook name is built from the fixed prefix and today's
    // date as yyyyMMdd.
    FileChooser::setNextPath(toQString(m_folder.path().string()));

    QTest::mouseClick(m_page->exportButton(), Qt::LeftButton);

    const QString workbook = toQString(m_folder.path().string()) + "/タイヤ管理_" +
                             toQDate(today()).toString("yyyyMMdd") + ".xlsx";
    EXPECT_EQ(shownMessage(), "Excelを出力しました：" + workbook);
    // The path takes a while to read: the message stays until it is closed.
    EXPECT_NE(Snackbar::shownIn(m_page->window())->closeButton(), nullptr);
    EXPECT_TRUE(std::filesystem::exists(toStdString(workbook)));
}

TEST_F(SettingsPageTest, AFolderThatCannotBeWrittenIsReportedAsAFailure) {
    // A path inside the temporary folder that is never created.
    const QString missing = toQString(m_folder.file("removed meanwhile"));
    for (QPushButton* button : {m_page->backupButton(), m_page->exportButton()}) {
        SCOPED_TRACE(button->text().toStdString());
        FileChooser::setNextPath(missing);

        QTest::mouseClick(button, Qt::LeftButton);

        const Snackbar* snackbar = Snackbar::shownIn(m_page->window());
        ASSERT_NE(snackbar, nullptr);
        EXPECT_TRUE(snackbar->isError());
        // The busy cursor is gone even after a failure.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
    // Neither failing button left a file in the folder.
    EXPECT_TRUE(filesIn(m_folder.path()).empty());
}

TEST_F(SettingsPageTest, ShowsTheDatabasePathAsSelectableText) {
    const QLabel* path = m_page->databasePathLabel();
    EXPECT_EQ(path->text(), toQString(m_database.filePath()));
    // The path can be selected with the mouse.
    EXPECT_TRUE(path->textInteractionFlags() & Qt::TextSelectableByMouse);
}

} // namespace rolvane
