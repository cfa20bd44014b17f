/*
 * Maps a destination index to a new screen built on the controller: indices 0 to 5 each make one
 * page. The screen is created without a parent, so the caller must give it one or delete it.
 */
#include "ui/budget_page/budget_page.h"
#include "ui/home_page.h"
#include "ui/screen.h"
#include "ui/settings_page/settings_page.h"
#include "ui/tire_page/tire_page.h"
#include "ui/vehicle_layout_page/vehicle_layout_page.h"
#include "ui/vehicle_page/vehicle_page.h"

#include <stdexcept>

namespace rolvane {

Screen* createScreen(int index, AppController& controller) {
    switch (index) {
    case 0:
        return new HomePage(controller);
    case 1:
        return new VehiclePage(controller);
    case 2:
        return new TirePage(controller);
    case 3:
        return new VehicleLayoutPage(controller);
    case 4:
        return new BudgetPage(controller);
    case 5:
        return new SettingsPage(controller);
    default:
        // Any other index throws std::out_of_range with the index in its message.
        throw std::out_of_range("no destination " + std::to_string(index));
    }
}

} // namespace rolvane
