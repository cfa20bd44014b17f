#include "main/rolvane_app.h"

#include "app_controller.h"

#include <QCoreApplication>
#include <QLabel>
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
    AppDatabase& database = AppDatabase::instance();
    database.open();
    // Lives as long as the program, like the store.
    static AppController controller(database);
    controller.load();
    return createFrame(controller);
}

QWidget* createFrame(AppController&) {
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    for (const char* name : {"ホーム", "車両・距離", "タイヤ", "タイヤ移動", "交換計画", "設定"}) {
        layout->addWidget(new QLabel(QString::fromUtf8(name), frame));
    }
    return frame;
}

} // namespace rolvane
