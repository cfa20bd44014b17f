/*
 * Generates a reproducible random fleet into PlanRows: the generator is seeded from the shape, so
 * the same shape always gives the same fleet. make() first draws an odometer history for every
 * vehicle, then the tires. Mounts and inspections take their dates and odometers from those
 * histories, so readings must be drawn before tires. Month indices count from m_first, 12 × years
 * months before today's month, up to today's month.
 */
#include "support/random_fleet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace rolvane::testing {

namespace {

class FleetMaker {
public:
    // m_first is computed from m_months, which works because m_months is declared first. With 3
    // years, m_months is 36.
    explicit FleetMaker(const FleetShape& shape)
        : m_shape(shape), m_months(12 * shape.years), m_first(shape.today.firstOfMonthPlus(-m_months)),
          m_random(shape.seed) {}

    PlanRows make() {
        for (int vehicle = 1; vehicle <= m_shape.vehicles; ++vehicle) {
            addReadings(vehicle);
        }
        for (int vehicle = 1; vehicle <= m_shape.vehicles; ++vehicle) {
            for (int slot = 0; slot < m_shape.tiresPerVehicle; ++slot) {
                addTire(vehicle, slot);
            }
            // About 30% of vehicles get at least one retired tire, and each further one has the
            // same 30% chance.
            while (chance(0.3)) {
                addRetiredTire();
            }
        }
        return std::move(m_rows);
    }

private:
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_random); }
    std::int64_t between(std::int64_t low, std::int64_t high) {
        return std::uniform_int_distribution<std::int64_t>(low, high)(m_random);
    }
    double depth(double low, double high) {
        // Drawn on a 0.1 mm grid: depth(1.0, 17.0) picks an integer from 10 to 170 and divides it
        // by 10.
        return double(between(std::lround(low * 10), std::lround(high * 10))) / 10;
    }
    int randomVehicle() { return int(between(1, m_shape.vehicles)); }

    // A day of the month `month` months after the first month, not after today.
    Date dayIn(int month) {
        const Date start = m_first.firstOfMonthPlus(month);
        // The offset runs up to the month's length minus one, so the day stays inside the month. A
        // day after today is clamped to today, so dates in the current month never lie in the
        // future.
        const Date day = start.addDays(between(0, start.lastOfMonth().day() - 1));
        return std::min(day, m_shape.today);
    }

    void addReadings(int vehicle) {
        std::vector<std::int64_t>& odometers = m_odometers[vehicle];
        std::int64_t odometer = between(0, 300000);
        // About 7% of vehicles get no readings, yet their odometer history is still drawn, so
        // tires mounted on them still get odometers.
        const bool withoutReadings = chance(0.07);
        // Some vehicles are only ever read in the middle of a month.
        const double monthEndChance = chance(0.08) ? 0.0 : 0.88;
        for (int month = 0; month <= m_months; ++month) {
            odometers.push_back(odometer);
            const Date start = m_first.firstOfMonthPlus(month);
            // A month's run is 0 to 5,000 km, with an 8% chance of an idle month. A mid-month
            // reading shows half of that month's run.
            const std::int64_t run = chance(0.08) ? 0 : between(0, 5000);
            if (!withoutReadings && chance(0.3) && start.addDays(14) <= m_shape.today) {
                m_rows.addReading(vehicle, start.addDays(14).text(), odometer + run / 2);
            }
            odometer += run;
            // A 4% monthly chance of the odometer falling by 1 to 4,000 km, so a month-end reading
            // can be lower than the one before it.
            if (chance(0.04)) {
                odometer -= between(1, 4000);
            }
            // Month ends after today are never read, so the current month can only get a mid-month
            // reading.
            if (!withoutReadings && chance(monthEndChance) && start.lastOfMonth() <= m_shape.today) {
                m_rows.addReading(vehicle, start.lastOfMonth().text(), odometer);
            }
        }
        // With this extra entry, each vehicle has m_months + 2 odometers, so the index endMonth +
        // 1 stays in range even when endMonth is m_months.
        odometers.push_back(odometer);
    }

    TirePosition anyPosition() { return kAllTirePositions[between(0, kAllTirePositions.size() - 1)]; }

    void mountClosed(std::int64_t tireId) {
        const int vehicle = randomVehicle();
        // Closed mounts start in the first half of the period and end in their start month or
        // later. The end odometer is that of the next month's start, which is the end of the end
        // month. Because the vehicle is drawn at random, a tire moves between vehicles.
        const int startMonth = int(between(0, m_months / 2));
        const int endMonth = int(between(startMonth, m_months));
        m_rows.mountClosed(tireId, vehicle, anyPosition(), dayIn(startMonth).text(),
                           m_odometers[vehicle][startMonth], dayIn(endMonth).text(),
                           m_odometers[vehicle][endMonth + 1]);
    }

    void inspect(std::int64_t tireId) {
        const int inspections = int(between(0, 4));
        for (int i = 0; i < inspections; ++i) {
            // A coarse grid of distances makes equal distances common enough.
            const std::optional<std::int64_t> distance =
                chance(0.8) ? std::optional(between(0, 30) * 5000) : std::nullopt;
            m_rows.inspect(tireId, dayIn(int(between(0, m_months))).text(), depth(1.0, 17.0), distance);
        }
    }

    Tire& tireWithData(std::int64_t id) {
        Tire& tire = m_rows.addTire(id, between(20, 160) * 1000);
        // Each optional field is left empty with its own chance; for example, about 10% of tires
        // have no distance before management.
        tire.initialDistance = chance(0.9) ? std::optional(between(0, 40) * 1000) : std::nullopt;
        tire.initialTreadDepth = chance(0.7) ? std::optional(depth(12.0, 18.0)) : std::nullopt;
        tire.replacementTreadDepth = chance(0.8) ? std::optional(depth(2.0, 6.0)) : std::nullopt;
        tire.nextUnitPrice = chance(0.8) ? std::optional(between(20, 80) * 1000) : std::nullopt;
        return tire;
    }

    void addTire(int vehicle, int slot) {
        const std::int64_t id = ++m_lastTireId;
        tireWithData(id);
        while (chance(0.3)) {
            mountClosed(id);
        }
        // About 3% of in-use tires stay unmounted. The rest are mounted from a month in the second
        // half of the period, at that month's start odometer. slot % 6 cycles over the first six
        // positions, so slots 6 and 7 reuse the positions of slots 0 and 1.
        if (chance(0.97)) {
            const int startMonth = int(between(m_months / 2, m_months));
            const bool spare = chance(0.1);
            m_rows.mountOpen(id, vehicle, spare ? TirePosition::spare : kAllTirePositions[slot % 6],
                             dayIn(startMonth).text(), m_odometers[vehicle][startMonth]);
        }
        inspect(id);
    }

    void addRetiredTire() {
        const std::int64_t id = ++m_lastTireId;
        // Retired tires are split evenly between stored and disposed, and each gets exactly one
        // closed mount.
        tireWithData(id).status = chance(0.5) ? TireStatus::stored : TireStatus::disposed;
        mountClosed(id);
        inspect(id);
    }

    // Held by reference, so the shape must outlive the maker; randomFleet keeps it alive through
    // make().
    const FleetShape& m_shape;
    const int m_months;
    const Date m_first;
    std::mt19937 m_random;
    PlanRows m_rows;
    // Odometer at the start of each month, by vehicle; one more entry for the end of the last month.
    std::map<int, std::vector<std::int64_t>> m_odometers;
    std::int64_t m_lastTireId = 0;
};

} // namespace

PlanRows randomFleet(const FleetShape& shape) {
    return FleetMaker(shape).make();
}

} // namespace rolvane::testing
