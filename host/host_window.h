#pragma once

#include <QWidget>

namespace rolvane::host {

// The program's top-level window: titled "rolvane", at (10, 10) with 1280 x 720 of content in logical
// pixels (Qt scales both for the screen's DPI), the module's content filling it.
// System font changes need nothing here: Qt delivers them to every widget as
// QEvent::ApplicationFontChange, and the widgets lay themselves out again.
class HostWindow : public QWidget {
public:
    explicit HostWindow(QWidget* content);

    // Shows the window once the content has painted its first frame.
    void showAfterFirstFrame();

protected:
    // Closing this window ends the program, whatever other windows are open.
    void closeEvent(QCloseEvent* event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
#endif
};

} // namespace rolvane::host
