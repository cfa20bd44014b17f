#pragma once

#include <QGuiApplication>

namespace rolvane {

// The wait cursor for as long as a file operation runs, however it ends.
//
//   { BusyCursor busy; controller().backup(folder, now); }
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace rolvane
