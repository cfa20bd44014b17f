// The desktop host: opens the window, loads the program module from data/app.so and shows what
// the module builds. A module that is missing or fails to start is reported and ends the process.
#include "../app/main/module_entry.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QMessageBox>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <vector>

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "Failed to create view controller. %s\n", message.toLocal8Bit().constData());
    QMessageBox::critical(nullptr, QStringLiteral("rolvane"), message);
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    const QString modulePath =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/app.so"));
    QLibrary module(modulePath);
    auto entry = reinterpret_cast<RolvaneEntryFunction>(module.resolve(ROLVANE_ENTRY_SYMBOL));
    if (!entry) {
        return fail(module.errorString());
    }

    std::vector<QByteArray> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(QString::fromLocal8Bit(argv[i]).toUtf8());
    }
    std::vector<const char*> argumentPointers;
    for (const QByteArray& argument : arguments) {
        argumentPointers.push_back(argument.constData());
    }

    char errorText[4096] = {0};
    auto* content = static_cast<QWidget*>(
        entry(int(argumentPointers.size()), argumentPointers.data(), errorText, int(sizeof errorText)));
    if (!content) {
        return fail(QString::fromUtf8(errorText));
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("rolvane"));
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    window.move(10, 10);
    window.resize(1280, 720);
    window.show();
    return application.exec();
}
