#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace rolvane::host {

// What starting the program module gave: its content widget, or null and the reason.
struct ModuleStart {
    QWidget* content = nullptr;
    QString failure;
};

// Loads the program module (data/app.so next to the executable), resolves its entry and runs it with
// the given arguments, passed on as UTF-8 in order. The module stays loaded until the process ends.
ModuleStart startProgramModule(const QString& executableFolder, const QStringList& arguments);

} // namespace rolvane::host
