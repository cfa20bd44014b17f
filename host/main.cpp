// The desktop host: opens the window, loads the program module from data/app.so next to the
// executable and shows what the module builds. A module that is missing or fails to start is
// reported and ends the process with exit code 1; closing the window ends it with 0.
#include "host_window.h"
#include "program_module.h"
#include "startup_failure.h"
#include "windows_services.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace {

QIcon applicationIcon() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& name : icons.entryList(QDir::Files)) {
        icon.addFile(icons.filePath(name));
    }
    return icon;
}

} // namespace

int main(int argc, char* argv[]) {
#ifdef Q_OS_WIN
    rolvane::host::attachConsole();
    const rolvane::host::ComApartment comApartment;
#endif
    QApplication application(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("rolvane"));
    QApplication::setWindowIcon(applicationIcon());

    const rolvane::host::ModuleStart start = rolvane::host::startProgramModule(
        QCoreApplication::applicationDirPath(), QCoreApplication::arguments().mid(1));
    if (!start.content) {
        return rolvane::host::reportStartupFailure(start.failure);
    }

    rolvane::host::HostWindow window(start.content);
    window.showAfterFirstFrame();
    return application.exec();
}
