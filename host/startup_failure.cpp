/*
 * Writes the reason to standard error, flushed before any modal box waits, then shows it in a box
 * titled rolvane unless the environment turns the box off.
 */
#include "startup_failure.h"

#include <QMessageBox>

#include <cstdio>

namespace rolvane::host {

namespace {

bool errorDialogWanted() {
    // An unset variable, or any value other than exactly 1, keeps the dialog.
    return qEnvironmentVariable("ROLVANE_NO_ERROR_DIALOG") != QLatin1String("1");
}

} // namespace

int reportStartupFailure(const QString& reason) {
    std::fprintf(stderr, "Failed to create view controller. %s\n", reason.toLocal8Bit().constData());
    std::fflush(stderr);
    if (errorDialogWanted()) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("rolvane"),
                        QStringLiteral("rolvane を起動できませんでした。"), QMessageBox::Ok);
        box.setObjectName(QStringLiteral("startupFailureBox"));
        box.setAccessibleName(box.windowTitle());
        box.setInformativeText(reason);
        box.exec();
    }
    return 1;
}

} // namespace rolvane::host
