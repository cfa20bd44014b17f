/*
 * Wraps QFileDialog's folder, open and save choosers with a test hook. Each call records its title
 * and returns a path queued by FileChooser::setNextPath if there is one, without any dialog.
 * Otherwise it runs the chooser and turns the empty string that QFileDialog gives for a cancel
 * into nullopt through nonEmpty.
 */
#include "ui/common/file_chooser.h"

#include "ui/common/answer_queue.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace rolvane {

namespace {

AnswerQueue<std::optional<QString>>& chosenPaths() {
    static AnswerQueue<std::optional<QString>> queue;
    return queue;
}

QString& lastAskedTitle() {
    static QString title;
    return title;
}

// QFileDialog's static choosers return an empty string when the user cancels.
std::optional<QString> nonEmpty(const QString& path) {
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

} // namespace

std::optional<QString> chooseFolder(QWidget* parent, const QString& title) {
    lastAskedTitle() = title;
    if (auto answer = chosenPaths().take()) {
        return *answer;
    }
    return nonEmpty(QFileDialog::getExistingDirectory(parent, title));
}

std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title, const QStringList& extensions) {
    lastAskedTitle() = title;
    if (auto answer = chosenPaths().take()) {
        return *answer;
    }
    // Extensions {"db", "bak"} give the filter "*.db *.bak (*.db *.bak)": the patterns serve both
    // as the shown name and as the match list.
    QStringList patterns;
    for (const QString& extension : extensions) {
        patterns.append(QStringLiteral("*.") + extension);
    }
    const QString filter = patterns.join(QLatin1Char(' '));
    return nonEmpty(
        QFileDialog::getOpenFileName(parent, title, {}, filter + QStringLiteral(" (") + filter + ")"));
}

std::optional<QString> chooseSaveFile(QWidget* parent, const QString& title, const QString& suggestedName,
                                      const QString& extension) {
    lastAskedTitle() = title;
    if (auto answer = chosenPaths().take()) {
        return *answer;
    }
    const QString suffix = QStringLiteral(".") + extension;
    // The chooser opens in the documents folder with suggestedName already filled in.
    const QString start =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(suggestedName);
    QString path =
        QFileDialog::getSaveFileName(parent, title, start, QStringLiteral("*%1 (*%1)").arg(suffix));
    // The check ignores case, so "点検表.PDF" is kept as it is while "点検表" becomes "点検表.pdf". An
    // empty path is skipped so that a cancel still returns nullopt.
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive)) {
        path += suffix;
    }
    return nonEmpty(path);
}

// A queued nullopt answers as a cancel.
void FileChooser::setNextPath(std::optional<QString> path) {
    chosenPaths().push(std::move(path));
}
QString FileChooser::lastTitle() {
    return lastAskedTitle();
}

// Clears both the queue and the recorded title, so a test does not see paths or titles left by an
// earlier one.
void FileChooser::reset() {
    chosenPaths().clear();
    lastAskedTitle().clear();
}

} // namespace rolvane
