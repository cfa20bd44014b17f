#pragma once

// The application's style, palette, font and stylesheet are shared by every test of the program: a
// test that applies the program's theme, or builds the frame (which applies it), would hand its look
// to every test after it, and those would pass or fail by the order they run in.

#include <QFont>
#include <QPalette>
#include <QString>

namespace rolvane::testing {

// Keeps the application's look as it is when made and puts it back when destroyed.
class ApplicationLookGuard {
public:
    ApplicationLookGuard();
    ~ApplicationLookGuard();
    ApplicationLookGuard(const ApplicationLookGuard&) = delete;
    ApplicationLookGuard& operator=(const ApplicationLookGuard&) = delete;

private:
    QString m_styleName;
    QPalette m_palette;
    QFont m_font;
    QString m_styleSheet;
};

// The program's theme (theme::applyTheme) while it lives; the look from before afterwards.
class ScopedTheme {
public:
    ScopedTheme();

private:
    ApplicationLookGuard m_previousLook;
};

} // namespace rolvane::testing
