/*
 * Stores the controller reference that subclasses reach through controller().
 */
#include "ui/screen.h"

namespace rolvane {

Screen::Screen(AppController& controller, QWidget* parent) : QWidget(parent), m_controller(controller) {}

} // namespace rolvane
