/*
 * Holds the six destinations in one function-local static table, which is built on the first call
 * and returned by reference, so every caller sees the same entries in the same order. Each entry's
 * createScreen is an instantiation of create for one page type.
 */
#include "ui/shell/destinations.h"

#include "ui/home_page/home_page.h"
#include "ui/movement_page/movement_page.h"
#include "ui/plan_page/plan_page.h"
#include "ui/settings_page/settings_page.h"
#include "ui/tire_page/tire_page.h"
#include "ui/vehicle_page/vehicle_page.h"

namespace rolvane {

namespace {

// Makes a new page with no parent; AppShell::showNewScreen gives it one.
template <class Page> Screen* create(AppController& controller) {
    return new Page(controller);
}

} // namespace

const std::array<Destination, 6>& destinations() {
    static const std::array<Destination, 6> table{{
        {"home", QStringLiteral("ホーム"), "home", create<HomePage>},
        {"vehicles", QStringLiteral("車両・距離"), "local_shipping", create<VehiclePage>},
        {"tires", QStringLiteral("タイヤ"), "tire_repair", create<TirePage>},
        {"movement", QStringLiteral("タイヤ移動"), "build", create<MovementPage>},
        {"plan", QStringLiteral("交換計画"), "calendar_month", create<PlanPage>},
        {"settings", QStringLiteral("設定"), "settings", create<SettingsPage>},
    }};
    return table;
}

} // namespace rolvane
