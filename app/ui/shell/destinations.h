#pragma once

// The six destinations of the navigation shell, in their fixed order: the one list of screens.

#include <QString>

#include <array>

namespace rolvane {

class AppController;
class Screen;

struct Destination {
    // Stable part of object names ("railEntry-home", "drawerEntry-home").
    const char* key;
    QString label;
    const char* iconName;
    Screen* (*createScreen)(AppController& controller);
};

const std::array<Destination, 6>& destinations();

} // namespace rolvane
