#pragma once

#include "ui/screen.h"

namespace rolvane {

// Stands in for a destination whose screen is not there yet.
class PlaceholderPage : public Screen {
    Q_OBJECT
public:
    PlaceholderPage(AppController& controller, const QString& title);
    void refresh() override {}
};

} // namespace rolvane
