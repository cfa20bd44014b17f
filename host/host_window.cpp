#include "host_window.h"

#include "windows_services.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QVBoxLayout>

namespace rolvane::host {

namespace {

// A plain top-level widget reads as an unnamed filler on the accessibility bus; the program's
// window reads as a window named by its title.
QAccessibleInterface* windowAccessible(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<HostWindow*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

HostWindow::HostWindow(QWidget* content) {
    QAccessible::installFactory(windowAccessible);
    setObjectName(QStringLiteral("hostWindow"));
    setWindowTitle(QStringLiteral("rolvane"));
    setAccessibleName(windowTitle());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    move(10, 10);
    resize(1280, 720);
}

void HostWindow::showAfterFirstFrame() {
    // Polish, lay out and paint the whole content once offscreen before the window is mapped: the
    // module's first frame (fonts, pictures, sizes) is then complete, and the window's first expose
    // only copies finished pixels instead of showing an empty or half-drawn window. This works the
    // same on every platform and needs no compositor, unlike fading in an invisible window.
    grab();
#ifdef Q_OS_WIN
    applyTitleBarTheme(winId());
#endif
    show();
}

void HostWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) {
        QCoreApplication::exit(0);
    }
}

#ifdef Q_OS_WIN
bool HostWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    if (isThemeChangeMessage(message)) {
        applyTitleBarTheme(winId());
    }
    return QWidget::nativeEvent(eventType, message, result);
}
#endif

} // namespace rolvane::host
