/*
 * Builds the movement tests' fleets by calling AppDatabase's save, install and remove operations.
 * buildSmallFleet returns the ids a test names, and buildBusyFleet fills six trucks to show the
 * screen in use. Readings are saved before the installs that use them. A removal first looks up
 * the tire's open installation, so the install must come before it.
 */
#include "movement_fleet.h"

#include <array>
#include <stdexcept>

namespace rolvane::testing {

namespace {

// Vehicles are in use unless told otherwise; only 9号車 is saved as not in use.
std::int64_t addVehicle(AppDatabase& database, const std::string& unit, const std::string& registration,
                        bool active = true) {
    Vehicle vehicle;
    vehicle.unitName = unit;
    vehicle.registrationNumber = registration;
    vehicle.active = active;
    return database.saveVehicle(vehicle);
}

// Throws logic_error when the tire has no open installation, so a builder that removes an
// unmounted tire fails at once.
std::int64_t openInstallationOf(AppDatabase& database, std::int64_t tireId) {
    for (const InstallationRow& row : database.activeInstallations()) {
        if (row.tireId == tireId) {
            return row.id;
        }
    }
    throw std::logic_error("the tire is not mounted");
}

void addReading(AppDatabase& database, std::int64_t vehicleId, const Date& date, std::int64_t odometer) {
    database.saveMeterRecord({vehicleId, date, odometer, false});
}

} // namespace

std::int64_t addTire(AppDatabase& database, const std::string& number, const Date& start,
                     const std::string& brand, const std::string& size) {
    Tire tire;
    tire.number = number;
    tire.brand = brand;
    tire.size = size;
    // Every tire is given a replacement distance of 80000 and starts at distance 0, and its
    // purchase and management start dates are both the start date.
    tire.replacementDistance = 80000;
    tire.initialDistance = 0;
    tire.managementStartDate = start;
    tire.purchaseDate = start;
    return database.saveTire(tire);
}

SmallFleet buildSmallFleet(AppDatabase& database) {
    SmallFleet fleet;
    fleet.first = addVehicle(database, "1号車", "品川100あ1234");
    fleet.second = addVehicle(database, "2号車", "品川100い5678");
    fleet.third = addVehicle(database, "3号車", "品川100う9012");
    fleet.retired = addVehicle(database, "9号車", "品川100え3456", false);
    // 1号車's readings are 10000, then 15000; the newer one is what the dialogs prefill.
    addReading(database, fleet.first, {2024, 1, 10}, 10000);
    addReading(database, fleet.first, {2024, 6, 30}, 15000);
    addReading(database, fleet.second, {2024, 6, 30}, 30000);

    fleet.storedTire = addTire(database, "T-001", {2024, 1, 1});
    fleet.frontLeftTire = addTire(database, "T-002", {2024, 1, 1});
    fleet.rearLeftTire = addTire(database, "T-003", {2024, 1, 1});
    fleet.secondTruckTire = addTire(database, "T-004", {2024, 1, 1});
    fleet.finishedTire = addTire(database, "T-005", {2024, 1, 1});
    database.install({2024, 1, 10}, 10000, TirePosition::frontLeft, fleet.frontLeftTire, fleet.first);
    database.install({2024, 1, 10}, 10000, TirePosition::rearLeftOuter, fleet.rearLeftTire, fleet.first);
    database.install({2024, 6, 30}, 30000, TirePosition::frontRight, fleet.secondTruckTire, fleet.second);
    // T-005 is mounted on the spare and then removed on 2024-06-30 at 15000, which leaves it
    // stored with one finished period.
    database.install({2024, 1, 10}, 10000, TirePosition::spare, fleet.finishedTire, fleet.first);
    database.remove({2024, 6, 30}, openInstallationOf(database, fleet.finishedTire), 15000, "季節交換");
    return fleet;
}

void buildBusyFleet(AppDatabase& database) {
    const std::array<std::pair<const char*, const char*>, 6> trucks{{{"1号車", "品川 100 か 12-34"},
                                                                     {"2号車", "品川 100 か 56-78"},
                                                                     {"3号車", "練馬 130 さ 90-12"},
                                                                     {"4号車", "練馬 130 さ 34-56"},
                                                                     {"5号車 冷凍車", "足立 800 た 78-90"},
                                                                     {"6号車", "足立 800 た 11-22"}}};
    const Date start{2024, 4, 1};
    int tireNumber = 1;
    for (std::size_t index = 0; index < trucks.size(); ++index) {
        const std::int64_t vehicle = addVehicle(database, trucks[index].first, trucks[index].second);
        // The readings step up by truck. Index 0 starts at 40000, and index 5 starts at 40000 + 5
        // × 23500 = 157500 and reads 157500 + 21000 + 3500 = 182000 at the end of October.
        const std::int64_t base = 40000 + std::int64_t(index) * 23500;
        addReading(database, vehicle, start, base);
        addReading(database, vehicle, {2024, 10, 31}, base + 21000 + std::int64_t(index) * 700);
        // Every truck has its front and most rear wheels; some have a spare, two have gaps.
        for (const TirePosition position : kAllTirePositions) {
            // Four rules leave wheels empty. Index 2 (3号車) lacks its rear right inner and index 4
            // its front right. No truck fills the "other" place, and the odd indexes (2号車, 4号車,
            // 6号車) have no spare.
            const bool gap = (index == 2 && position == TirePosition::rearRightInner) ||
                             (index == 4 && position == TirePosition::frontRight) ||
                             position == TirePosition::other ||
                             (position == TirePosition::spare && index % 2 == 1);
            if (gap) {
                continue;
            }
            const std::string digits = std::to_string(tireNumber++);
            // Numbers are zero-padded to three digits, so tire 7 becomes BS-007.
            const std::string number = "BS-" + std::string(3 - digits.size(), '0') + digits;
            const std::int64_t tire = addTire(database, number, start);
            database.install(start, base, position, tire, vehicle);
        }
    }
    // Winter tires waiting in storage, one of them back from a season on 1号車.
    for (int winter = 1; winter <= 7; ++winter) {
        addTire(database, "SW-" + std::to_string(100 + winter), start, "ヨコハマ", "11R22.5 スタッドレス");
    }
    const std::int64_t returned =
        addTire(database, "SW-201", {2023, 11, 1}, "ヨコハマ", "11R22.5 スタッドレス");
    // SW-201's past season goes on the first vehicle vehicles() lists, at the "other" place that
    // no truck fills.
    const std::int64_t otherSlot = database.vehicles().front().id.value();
    database.install({2024, 1, 15}, 20000, TirePosition::other, returned, otherSlot);
    // That season ran from 20000 to 26500, 6500 km, ending before the other tires' April start.
    database.remove({2024, 3, 20}, openInstallationOf(database, returned), 26500, "季節交換");
}

} // namespace rolvane::testing
