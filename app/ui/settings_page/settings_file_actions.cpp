// The settings screen's file operations: manual backup, restore and Excel export.
#include "ui/settings_page/settings_page.h"

#include "app_controller.h"
#include "domain/local_date_time.h"
#include "domain/settings_texts.h"
#include "services/file_services.h"
#include "ui/common/confirmation.h"
#include "ui/common/file_chooser.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"

#include <QDateTime>
#include <QGuiApplication>

namespace rolvane {

namespace {

// The wait cursor for as long as a file operation runs, however it ends.
class BusyCursor {
public:
    // The override cursor is pushed here and popped in the destructor, so it is restored even when
    // the operation throws.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Copying is deleted so that one push is never restored twice.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Builds the local wall-clock time to whole seconds; milliseconds are dropped.
LocalDateTime localNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return {fromQDate(now.date()), now.time().hour(), now.time().minute(), now.time().second()};
}

} // namespace

void SettingsPage::backup() {
    writeIntoChosenFolder(
        QStringLiteral("バックアップ保存先を選択"),
        [](FileServices& files, const std::string& folder) { return files.backup(folder, localNow()); },
        backupSavedMessage);
}

void SettingsPage::exportExcel() {
    writeIntoChosenFolder(
        QStringLiteral("Excel保存先を選択"),
        [](FileServices& files, const std::string& folder) { return files.exportExcel(folder, today()); },
        excelExportedMessage);
}

void SettingsPage::writeIntoChosenFolder(
    const QString& title, const std::function<std::string(FileServices&, const std::string&)>& write,
    std::string (*saidWhere)(const std::string&)) {
    // A cancelled chooser ends the operation before any file is touched.
    const auto folder = chooseFolder(this, title);
    if (!folder) {
        return;
    }
    runShowingFailure([&] {
        BusyCursor busy;
        // A FileServices is built for each operation on the controller's current database.
        FileServices files(controller().database());
        // The string that `write` returns is passed to saidWhere, and its result is the message
        // shown.
        showMessage(this, toQString(saidWhere(write(files, toStdString(*folder)))));
    });
}

void SettingsPage::restore() {
    const auto file =
        chooseOpenFile(this, QStringLiteral("復元するバックアップを選択"), QStringLiteral("db"));
    if (!file) {
        return;
    }
    const Question question{QStringLiteral("バックアップを復元しますか？"),
                            toQString(restoreQuestionText(toStdString(*file))), QStringLiteral("復元")};
    // The restore runs only after the user confirms the question that names the chosen file.
    if (!askConfirmation(this, question)) {
        return;
    }
    runShowingFailure([&] {
        BusyCursor busy;
        FileServices(controller().database()).restore(toStdString(*file), localNow());
        // The controller reloads after the restore, so the data shown matches the restored
        // database before the message appears.
        controller().load();
        showMessage(this, QString::fromUtf8(kRestoredMessage));
    });
}

} // namespace rolvane
