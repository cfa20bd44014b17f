#pragma once

// Services of the Windows desktop that Qt does not provide itself. On other systems the desktop's own
// behaviour stands in and none of this is built.
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <QWidget>

namespace rolvane::host {

// Sends standard output and error to the console of the process that started us; under a debugger
// without one, opens a new console.
void attachConsole();

// The thread's COM apartment (single-threaded) for the life of the object.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool m_initialised = false;
};

// Dark title bar when the user's "AppsUseLightTheme" is 0, light when it is set otherwise; unchanged
// when the value cannot be read.
void applyTitleBarTheme(WId window);

// Whether a native message tells that the desktop's colours changed.
bool isThemeChangeMessage(const void* message);

} // namespace rolvane::host
#endif
