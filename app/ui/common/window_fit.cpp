#include "ui/common/window_fit.h"

#include <QWidget>

#include <algorithm>

namespace rolvane {

namespace {

// Below this window width the dialog leaves only a thin margin.
constexpr int kNarrowWindow = 900;

// The program's main window, also when the dialog opens over another dialog.
const QWidget* outermostWindow(const QWidget* widget) {
    const QWidget* window = widget->window();
    while (window->parentWidget()) {
        window = window->parentWidget()->window();
    }
    return window;
}

} // namespace

void fitToWindow(QWidget* dialog, const QWidget* parent, int maximumWidth) {
    if (!parent) {
        return;
    }
    const QSize window = outermostWindow(parent)->size();
    const bool narrow = window.width() < kNarrowWindow;
    dialog->resize(narrow ? window.width() - 32 : std::min(window.width() - 96, maximumWidth),
                   window.height() - (narrow ? 32 : 48));
}

} // namespace rolvane
