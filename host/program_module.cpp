/*
 * Turns each way the start can fail into a ModuleStart with null content and a reason: the library
 * will not load, it lacks the entry, or the entry returns no widget.
 */
#include "program_module.h"

#include "main/module_entry.h"

#include <QByteArrayList>
#include <QDir>
#include <QLibrary>

#include <vector>

namespace rolvane::host {

namespace {

constexpr int kFailureTextCapacity = 4096;

QString modulePath(const QString& executableFolder) {
    return QDir(executableFolder).filePath(QStringLiteral("data/app.so"));
}

} // namespace

ModuleStart startProgramModule(const QString& executableFolder, const QStringList& arguments) {
    // QLibrary never unloads on destruction: the module's code stays for the widgets it returns.
    QLibrary module(modulePath(executableFolder));
    if (!module.load()) {
        return {nullptr, module.errorString()};
    }
    // A library that loads but lacks the symbol is reported with its file name and the symbol's
    // name.
    const auto entry = reinterpret_cast<RolvaneEntryFunction>(module.resolve(ROLVANE_ENTRY_SYMBOL));
    if (!entry) {
        return {nullptr, QStringLiteral("%1 has no entry %2").arg(module.fileName(), ROLVANE_ENTRY_SYMBOL)};
    }

    // These byte arrays must outlive the entry call, because the pointers handed to the entry
    // point into them.
    QByteArrayList utf8Arguments;
    for (const QString& argument : arguments) {
        utf8Arguments.append(argument.toUtf8());
    }
    std::vector<const char*> argumentPointers;
    for (const QByteArray& argument : utf8Arguments) {
        argumentPointers.push_back(argument.constData());
    }

    // Zero-filled so that a module that writes no reason leaves an empty string, which then gets
    // the fallback message.
    char failureText[kFailureTextCapacity] = {};
    auto* content = static_cast<QWidget*>(
        entry(int(argumentPointers.size()), argumentPointers.data(), failureText, kFailureTextCapacity));
    if (!content) {
        const QString reason = QString::fromUtf8(failureText);
        return {nullptr,
                reason.isEmpty() ? QStringLiteral("The program module returned no content.") : reason};
    }
    return {content, QString()};
}

} // namespace rolvane::host
