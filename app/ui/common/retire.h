#pragma once

#include <QWidget>

namespace rolvane {

// Takes a widget out at once and deletes it once control is back in the event loop: a drag from it,
// or the event it is handling, may still be running.
inline void retire(QWidget* widget) {
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

} // namespace rolvane
