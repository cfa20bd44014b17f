#pragma once

// What the navigation shell shows: one screen per destination. A screen reads everything it shows
// from the controller. The shell keeps the shown screen alive across controller notifications and
// calls refresh() on each; a screen keeps its own transient state (search text, scroll offset,
// selected year) through refresh(). Switching destination, or crossing the 760 px layout boundary,
// destroys the screen and makes a new one through its destination's createScreen.
//
// refresh() runs while a dialog of the screen may be open (the dialog's save reloads the
// controller): parent dialogs to the screen itself, not to widgets that refresh() replaces.
//
// A new screen derives from Screen, implements refresh(), and gets one entry in destinations()
// (destinations.cpp).

#include <QWidget>

namespace rolvane {

class AppController;

class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(AppController& controller, QWidget* parent = nullptr);
    // Shows the controller's current lists again.
    virtual void refresh() = 0;

protected:
    AppController& controller() const { return m_controller; }

private:
    AppController& m_controller;
};

} // namespace rolvane
