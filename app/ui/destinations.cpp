/*
 * Holds the navigation destinations as a static table, built once on the first call and returned
 * by reference, each with a key, a label and an icon name.
 */
#include "ui/destinations.h"

namespace rolvane {

const std::array<Destination, 6>& destinations() {
    static const std::array<Destination, 6> table{{
        {"home", QStringLiteral("ホーム"), "home"},
        {"vehicles", QStringLiteral("車両・距離"), "local_shipping"},
        {"tires", QStringLiteral("タイヤ"), "tire_repair"},
        {"movement", QStringLiteral("タイヤ移動"), "build"},
        {"plan", QStringLiteral("交換計画"), "calendar_month"},
        {"settings", QStringLiteral("設定"), "settings"},
    }};
    return table;
}

} // namespace rolvane
