// Each operation reloads only the lists its write can change: after every step of a long random
// sequence of operations on a generated fleet, the controller holds what a full load reads.
#include "support/temp_database.h"

#include "app_controller.h"
#include "fleet/generated_fleet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace rolvane {
namespace {

constexpr int kSteps = 400;

// Applies random operations with arguments drawn from the controller's own state; many of them are
// refused by the store, which must leave the state as it was.
class RandomOperations {
public:
    explicit RandomOperations(AppController& controller) : m_c(controller) {}

    void step() {
        const std::vector<std::function<void()>> operations{
            [&] { saveVehicle(); },
            [&] { m_c.deleteVehicle(*pick(m_c.vehicles()).id); },
            [&] { saveReading(); },
            [&] { saveReadings(); },
            [&] { m_c.deleteMeterRecord(pick(m_c.meterRows()).id); },
            [&] { m_c.saveTireBrandOption("銘柄" + std::to_string(number(3))); },
            [&] { m_c.deleteTireBrandOption(pick(m_c.brandOptions())); },
            [&] { m_c.setSetting(Setting::averageMonths, int(1 + number(12))); },
            [&] { m_c.setSetting(Setting::fiscalStartMonth, int(1 + number(12))); },
            [&] { m_c.setSetting(Setting::orderLeadMonths, int(number(4))); },
            [&] { saveTire(); },
            [&] {
                m_c.saveTires({newTire(), newTire()});
            },
            [&] { m_c.deleteTire(*pick(m_c.tires()).id); },
            [&] { m_c.saveTreadInspection(*pick(m_c.tires()).id, nextDay(), 9.5, "点検"); },
            [&] { saveInspections(); },
            [&] { m_c.saveReplacementRecord(*pick(m_c.tires()).id, nextDay(), "摩耗", 90000, 100000, ""); },
            [&] { m_c.deleteInstallationHistory(pick(m_c.installationRows()).id); },
            [&] { install(); },
            [&] { move(); },
            [&] { remove(); },
        };
        const std::size_t which = number(operations.size());
        try {
            operations[which]();
        } catch (const std::exception&) {
            // A refusal; the comparison after the step shows that nothing changed.
        }
    }

private:
    std::size_t number(std::size_t below) { return std::size_t(m_random() % below); }
    template <typename List> const typename List::value_type& pick(const List& list) {
        if (list.empty()) {
            throw std::out_of_range("nothing to pick");
        }
        return list[number(list.size())];
    }
    // Every write lands after all history so far, and most of them on a new day.
    Date nextDay() {
        if (number(3) != 0) {
            m_day = m_day.addDays(1);
        }
        return m_day;
    }
    std::int64_t odometerAfterAll(std::int64_t vehicleId) {
        std::int64_t latest = 0;
        for (const MeterRow& row : m_c.meterRows()) {
            if (row.vehicleId == vehicleId) {
                latest = std::max(latest, row.odometer);
            }
        }
        return latest + 100 + std::int64_t(number(500));
    }
    // Now and then one lower than the latest, which the store refuses.
    std::int64_t odometerFor(std::int64_t vehicleId) {
        return odometerAfterAll(vehicleId) - (number(10) == 0 ? 1'000'000 : 0);
    }

    void saveVehicle() {
        Vehicle vehicle = number(2) == 0 ? pick(m_c.vehicles()) : Vehicle{};
        vehicle.unitName = std::to_string(100 + number(50)) + "号車";
        m_c.saveVehicle(vehicle);
    }
    void saveReading() {
        if (number(3) == 0) {
            // An edit of an existing reading moves the installations that start or end at it.
            const MeterRow& row = pick(m_c.meterRows());
            m_c.saveMeterRecord({row.vehicleId, Date::parse(row.recordDate), row.odometer + 1, false});
            return;
        }
        const std::int64_t vehicle = *pick(m_c.vehicles()).id;
        m_c.saveMeterRecord({vehicle, nextDay(), odometerFor(vehicle), false});
    }
    void saveReadings() {
        const Date date = nextDay();
        std::vector<MeterRecord> records;
        for (const Vehicle& vehicle : m_c.vehicles()) {
            records.push_back({*vehicle.id, date, odometerFor(*vehicle.id), false});
        }
        m_c.saveMeterRecords(records);
    }
    // A round over about half the tires; now and then a depth the store refuses.
    void saveInspections() {
        const Date date = nextDay();
        std::vector<InspectionRecord> records;
        for (const Tire& tire : m_c.tires()) {
            if (number(2) == 0) {
                records.push_back({*tire.id, date, number(20) == 0 ? -1.0 : 9.0, "点検"});
            }
        }
        m_c.saveTreadInspections(records);
    }
    Tire newTire() {
        Tire tire;
        // Lower and upper case, which the store orders alike.
        tire.number = (number(2) == 0 ? "R" : "r") + std::to_string(++m_tiresMade);
        tire.brand = "ブリヂストン M888";
        tire.size = "11R22.5";
        tire.replacementDistance = 200000;
        tire.initialDistance = 0;
        tire.managementStartDate = m_day;
        return tire;
    }
    void saveTire() {
        if (number(2) == 0) {
            m_c.saveTire(newTire());
            return;
        }
        // An edit, often of the number that the other lists show.
        Tire tire = pick(m_c.tires());
        tire.number = number(2) == 0 ? tire.number + "X" : tire.number;
        tire.notes = "メモ" + std::to_string(number(9));
        m_c.saveTire(tire);
    }
    void install() {
        const std::int64_t vehicle = *pick(m_c.vehicles()).id;
        m_c.install(nextDay(), odometerFor(vehicle), pick(kAllTirePositions), *pick(m_c.tires()).id, vehicle);
    }
    void move() {
        const InstallationRow& mounted = pick(m_c.activeInstallations());
        const std::int64_t destination = *pick(m_c.vehicles()).id;
        const Date date = nextDay();
        const std::int64_t end = odometerFor(mounted.vehicleId);
        const std::int64_t start = destination == mounted.vehicleId ? end : odometerFor(destination);
        m_c.move(date, mounted.id, end, destination, pick(kAllTirePositions), start, "車両移動");
    }
    void remove() {
        const InstallationRow& mounted = pick(m_c.activeInstallations());
        m_c.remove(nextDay(), mounted.id, odometerFor(mounted.vehicleId), "その他");
    }

    AppController& m_c;
    std::minstd_rand m_random{7};
    Date m_day = Date::parse("2025-03-15");
    int m_tiresMade = 0;
};

void expectSameState(const AppController& reloaded, const AppController& full) {
    EXPECT_EQ(reloaded.vehicles(), full.vehicles());
    EXPECT_EQ(reloaded.tires(), full.tires());
    EXPECT_EQ(reloaded.brandOptions(), full.brandOptions());
    EXPECT_EQ(reloaded.meterRows(), full.meterRows());
    EXPECT_EQ(reloaded.activeInstallations(), full.activeInstallations());
    EXPECT_EQ(reloaded.installationRows(), full.installationRows());
    EXPECT_EQ(reloaded.treadInspections(), full.treadInspections());
    EXPECT_EQ(reloaded.replacementRecords(), full.replacementRecords());
    EXPECT_EQ(reloaded.setting(Setting::averageMonths), full.setting(Setting::averageMonths));
    EXPECT_EQ(reloaded.setting(Setting::fiscalStartMonth), full.setting(Setting::fiscalStartMonth));
    EXPECT_EQ(reloaded.setting(Setting::orderLeadMonths), full.setting(Setting::orderLeadMonths));
}

TEST(ControllerReload, EveryOperationLeavesTheStateOfAFullLoad) {
    testing::TempDatabase store;
    // Hundreds of small commits: not waiting for the disk keeps the test quick.
    store->db().exec("PRAGMA synchronous = OFF");
    fleet::buildFleet(store.db(), {4, 1}, Date::parse("2025-03-15"));
    AppController controller(store.db());
    controller.load();
    int notifications = 0;
    const ListenerHandle listener = controller.addListener([&] { ++notifications; });
    RandomOperations operations(controller);

    int written = 0;
    for (int step = 0; step < kSteps; ++step) {
        const int before = notifications;
        operations.step();
        ASSERT_LE(notifications - before, 1) << "step " << step;
        written += notifications - before;
        AppController full(store.db());
        full.load();
        SCOPED_TRACE("after step " + std::to_string(step));
        expectSameState(controller, full);
        if (::testing::Test::HasFailure()) {
            return;
        }
    }
    // Enough of the sequence went through for the comparison to mean something.
    EXPECT_GT(written, kSteps / 3);
}

} // namespace
} // namespace rolvane
