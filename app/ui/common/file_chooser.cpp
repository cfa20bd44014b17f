#include "ui/common/file_chooser.h"

#include "ui/common/answer_queue.h"

#include <QFileDialog>

namespace rolvane {

namespace {

AnswerQueue<std::optional<QString>>& answers() {
    static AnswerQueue<std::optional<QString>> queue;
    return queue;
}

QString& lastAskedTitle() {
    static QString title;
    return title;
}

std::optional<QString> nonEmpty(const QString& path) {
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

} // namespace

std::optional<QString> chooseFolder(QWidget* parent, const QString& title) {
    lastAskedTitle() = title;
    if (auto answer = answers().take()) {
        return *answer;
    }
    return nonEmpty(QFileDialog::getExistingDirectory(parent, title));
}

std::optional<QString> chooseOpenFile(QWidget* parent, const QString& title, const QStringList& extensions) {
    lastAskedTitle() = title;
    if (auto answer = answers().take()) {
        return *answer;
    }
    QStringList patterns;
    for (const QString& extension : extensions) {
        patterns.append(QStringLiteral("*.") + extension);
    }
    const QString filter = patterns.join(QLatin1Char(' '));
    return nonEmpty(
        QFileDialog::getOpenFileName(parent, title, {}, filter + QStringLiteral(" (") + filter + ")"));
}

void FileChooser::setNextPath(std::optional<QString> path) {
    answers().push(std::move(path));
}
QString FileChooser::lastTitle() {
    return lastAskedTitle();
}

void FileChooser::reset() {
    answers().clear();
    lastAskedTitle().clear();
}

} // namespace rolvane
