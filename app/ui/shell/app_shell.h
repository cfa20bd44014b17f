#pragma once

// The navigation shell: the six destinations and the screen of the selected one. At a width of
// 760 px or more a navigation rail sits on the left (with labels from 1050 px); below 760 px an app
// bar with a menu button opens a navigation drawer. The selected index survives controller
// notifications, on which the shown screen refreshes; choosing another destination or crossing
// 760 px makes the screen anew.

#include "app_controller.h"

#include <QWidget>

class QLabel;
class QToolButton;

namespace rolvane {

class NavigationDrawer;
class NavigationRail;
class Screen;

enum class ShellLayout { drawer, rail, extendedRail };

class AppShell : public QWidget {
    Q_OBJECT
public:
    static constexpr int railMinimumWidth = 760;
    static constexpr int extendedRailMinimumWidth = 1050;
    static ShellLayout layoutFor(int width);

    explicit AppShell(AppController& controller, QWidget* parent = nullptr);

    int selectedIndex() const { return m_selected; }
    ShellLayout currentLayout() const { return m_layout; }
    Screen* screen() const { return m_screen; }
    bool isDrawerOpen() const;

    // As choosing the entry: switches (unless it is the selected one) and closes the drawer.
    void select(int index);
    void openDrawer();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyLayout(ShellLayout layout);
    void showNewScreen();

    AppController& m_controller;
    ListenerHandle m_listener;
    int m_selected = 0;
    ShellLayout m_layout = ShellLayout::drawer;
    bool m_laidOut = false;
    NavigationRail* m_rail;
    QWidget* m_divider;
    QWidget* m_appBar;
    QToolButton* m_menuButton;
    QLabel* m_appBarTitle;
    QWidget* m_screenHolder;
    Screen* m_screen = nullptr;
    NavigationDrawer* m_drawer;
};

} // namespace rolvane
