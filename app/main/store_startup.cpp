/*
 * Opens the configured register at start-up and loops until one of three things happens: it opens,
 * the user switches to the local file, or the user gives up. A password is asked for only when the
 * server says it needs one and none is held yet. After that, and for every other server failure, a
 * warning offers a retry or opening the local file; any other outcome rethrows the failure.
 */
#include "main/store_startup.h"

#include "app_controller.h"
#include "data/sql/pg_connection.h"
#include "presentation/store_location_texts.h"
#include "services/store_choice.h"
#include "ui/common/formats.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace rolvane {

namespace {

std::optional<std::string> askPassword(const ServerAddress& address) {
    QInputDialog dialog;
    dialog.setWindowTitle(QStringLiteral("共有サーバー ") + toQString(address.label()));
    dialog.setLabelText(QString::fromUtf8(kPasswordPrompt));
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setAccessibleName(dialog.windowTitle());
    // Cancelling returns no password, so the caller falls through to the retry or open-file
    // question instead of retrying at once.
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return toStdString(dialog.textValue());
}

enum class NextStep { retry, openFile, quit };

NextStep askWhatNext(const ServerAddress& address, const std::exception& failure) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("共有サーバーに接続できません"),
                    toQString(unreachableServerText(address, AppController::failureText(failure))));
    box.setAccessibleName(box.windowTitle());
    QPushButton* retry = box.addButton(QString::fromUtf8(kRetryChoice), QMessageBox::AcceptRole);
    QPushButton* openFile = box.addButton(QString::fromUtf8(kOpenFileChoice), QMessageBox::RejectRole);
    box.setDefaultButton(retry);
    box.setEscapeButton(static_cast<QAbstractButton*>(nullptr));
    box.exec();
    if (box.clickedButton() == retry) {
        return NextStep::retry;
    }
    // Any outcome other than the two buttons counts as quit.
    return box.clickedButton() == openFile ? NextStep::openFile : NextStep::quit;
}

} // namespace

Store& openChosenStore(StoreChoice& choice) {
    std::optional<std::string> password;
    for (;;) {
        try {
            return choice.openConfigured(password);
        } catch (const sql::ServerError& failure) {
            const ServerAddress& address = choice.config().server;
            // A typed password is kept across retries, so a later password failure goes straight
            // to the question instead of asking again.
            if (failure.needsPassword() && !password) {
                password = askPassword(address);
                if (password) {
                    continue;
                }
            }
            switch (askWhatNext(address, failure)) {
            case NextStep::retry:
                continue;
            case NextStep::openFile:
                return choice.openFile();
            case NextStep::quit:
                // Rethrows the server failure out of the catch block, so startApplication throws
                // and rolvane_main reports it.
                throw;
            }
        }
    }
}

} // namespace rolvane
