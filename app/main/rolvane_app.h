#pragma once

#include <QWidget>

namespace rolvane {

class AppController;
class AppShell;

// Registers the platform services, opens the store, loads what the first screen shows and builds the
// frame; the rest is loaded once the window is on screen. Throws when the store cannot be opened or
// the first screen's lists cannot be read.
QWidget* startApplication(int argc, const char* const* argv);

// The frame: sets the application's title and theme and shows the navigation shell, its only
// content, for a loaded controller.
class RolvaneApp : public QWidget {
    Q_OBJECT
public:
    explicit RolvaneApp(AppController& controller, QWidget* parent = nullptr);
    AppShell* shell() const { return m_shell; }

private:
    AppShell* m_shell;
};

QWidget* createFrame(AppController& controller);

} // namespace rolvane
