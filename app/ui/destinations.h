#pragma once

// The six destinations of the navigation shell, in their fixed order.

#include <QString>

#include <array>

namespace rolvane {

struct Destination {
    // Stable part of object names ("railEntry-home", "drawerEntry-home").
    const char* key;
    QString label;
    const char* iconName;
};

const std::array<Destination, 6>& destinations();

} // namespace rolvane
