#include "main/rolvane_app.h"

#include "app_controller.h"
#include "data/backup_restore.h"
#include "data/durable_files.h"
#include "main/store_startup.h"
#include "services/store_choice.h"

#include "ui/common/snackbar.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/register_watch.h"
#include "ui/theme.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace rolvane {

namespace {

void registerSupportFolder() {
    // "rolvane" with no organisation: ~/.local/share/rolvane on Linux.
    QCoreApplication::setApplicationName(QStringLiteral("rolvane"));
    QCoreApplication::setOrganizationName(QString());
    AppDatabase::setSupportFolderProvider(
        [] { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(); });
}

// <config folder>/rolvane/store.conf: which register this user's program opens.
std::string storeConfigPath() {
    return (QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
            QStringLiteral("/store.conf"))
        .toStdString();
}

// How long the window may take to reach the screen before the rest is read anyway.
constexpr int kExposeWaitMs = 5;
constexpr int kExposeWaits = 100;

// The first frame waits only for the first screen's lists; the others are read once the window is on
// screen. A failing read is shown as that of any reload is.
void loadTheRestOnceShown(QWidget* frame, AppController& controller, int waitsLeft = kExposeWaits) {
    QTimer::singleShot(kExposeWaitMs, frame, [frame, &controller, waitsLeft] {
        const QWindow* window = frame->window()->windowHandle();
        if ((!window || !window->isExposed()) && waitsLeft > 0) {
            loadTheRestOnceShown(frame, controller, waitsLeft - 1);
            return;
        }
        try {
            controller.load();
        } catch (const std::exception& failure) {
            showError(frame, failure);
        }
    });
}

} // namespace

QWidget* startApplication(int, const char* const*) {
    registerSupportFolder();
    durable::failOversizedWrites();
    // The choice, the stores and the controller live as long as the program.
    static StoreChoice choice(AppDatabase::instance(), storeConfigPath());
    static AppController controller(openChosenStore(choice));
    controller.setStoreChoice(choice);
    controller.loadStartLists();
    QWidget* frame = createFrame(controller);
    new RegisterWatch(controller, frame);
    loadTheRestOnceShown(frame, controller);
    return frame;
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
