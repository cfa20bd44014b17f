#pragma once

// The native folder and open-file choosers. Nothing comes back when the user cancels.
//
//   if (const auto folder = chooseFolder(this, "バックアップ保存先を選択")) backupTo(*folder);
//   if (const auto file = chooseOpenFile(this, "復元するバックアップを選択", {"db"})) restoreFrom(*file);
//   if (const auto file = chooseSaveFile(this, "PDFに保存", "点検表.pdf", "pdf")) writeTo(*file);
//
// Tests queue the chosen path (or std::nullopt for a cancel) with FileChooser::setNextPath before the
// action; FileChooser::lastTitle() tells which chooser was asked for.

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace rolvane {

std::optional<QString> chooseFolder(QWidget* parent, const QString& title);
// Limited to files whose name ends with "." and one of the extensions.
std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title, const QStringList& extensions);
// Where to write a new file, starting from `suggestedName` in the documents folder; the extension is
// added when the chosen name lacks it.
std::optional<QString> chooseSaveFile(QWidget* parent, const QString& title, const QString& suggestedName,
                                      const QString& extension);

class FileChooser {
public:
    static void setNextPath(std::optional<QString> path);
    static QString lastTitle();
    static void reset();
};

} // namespace rolvane
