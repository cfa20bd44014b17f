#pragma once

#include <memory>

class QWidget;

namespace rolvane {

class AppController;

// Registers the platform services, opens the store, loads the controller and builds the frame.
// Throws when the store cannot be opened or the first load fails.
QWidget* startApplication(int argc, const char* const* argv);

// The frame around the navigation shell, for a loaded controller.
QWidget* createFrame(AppController& controller);

} // namespace rolvane
