#include "main/rolvane_app.h"

#include "app_controller.h"
#include "services/backup_restore.h"
#include "services/durable_files.h"

#include "ui/shell/app_shell.h"
#include "ui/theme.h"

#include <QApplication>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWidget>

namespace rolvane {

namespace {

void registerSupportFolder() {
    // "rolvane" with no organisation: ~/.local/share/rolvane on Linux.
    QCoreApplication::setApplicationName(QStringLiteral("rolvane"));
    QCoreApplication::setOrganizationName(QString());
    AppDatabase::setSupportFolderProvider(
        [] { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(); });
}

} // namespace

QWidget* startApplication(int, const char* const*) {
    registerSupportFolder();
    durable::failOversizedWrites();
    AppDatabase& database = AppDatabase::instance();
    database.open();
    removeInterruptedFiles(*database.path());
    // Lives as long as the program, like the store.
    static AppController controller(database);
    controller.load();
    return createFrame(controller);
}

RolvaneApp::RolvaneApp(AppController& controller, QWidget* parent) : QWidget(parent) {
    theme::applyTheme(*qApp);
    setObjectName(QStringLiteral("rolvaneApp"));
    m_shell = new AppShell(controller, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_shell);
}

QWidget* createFrame(AppController& controller) {
    return new RolvaneApp(controller);
}

} // namespace rolvane
