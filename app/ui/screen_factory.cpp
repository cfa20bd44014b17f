#include "ui/budget_page/budget_page.h"
#include "ui/destinations.h"
#include "ui/home_page.h"
#include "ui/placeholder_page.h"
#include "ui/screen.h"
#include "ui/settings_page/settings_page.h"
#include "ui/tire_page/tire_page.h"

namespace rolvane {

Screen* createScreen(int index, AppController& controller) {
    switch (index) {
    case 0:
        return new HomePage(controller);
    case 5:
        return new SettingsPage(controller);
    case 4:
        return new BudgetPage(controller);
    case 2:
        return new TirePage(controller);
    default:
        return new PlaceholderPage(controller, destinations().at(std::size_t(index)).label);
    }
}

} // namespace rolvane
