/*
 * Generates a synthetic fleet history into a SqlStore. It first adds vehicles with monthly
 * odometer readings and mounts a starting set on each, then walks month by month through
 * rotations, winter swaps, replacements, tread inspections and spare swaps between paired
 * vehicles, and ends with warehouse stock. Generator does all of its writing through one
 * FleetWriter, so every vehicle's odometers are set before any tire is written. Each Truck mirrors
 * the tire ids the store holds as mounted, and every write updates it alongside. With a fixed-seed
 * minstd_rand, the same scale and day give the same fleet.
 */
#include "fleet/generated_fleet.h"

#include "fleet/fleet_writer.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace rolvane::fleet {

namespace {

// The order matters: indices 2 to 5 are the four rear wheels that changeSeason swaps, and inspect
// cycles through the array by quarter.
const std::array<TirePosition, 6> kWheels{TirePosition::frontLeft,      TirePosition::frontRight,
                                          TirePosition::rearLeftOuter,  TirePosition::rearLeftInner,
                                          TirePosition::rearRightInner, TirePosition::rearRightOuter};
const std::array<const char*, 5> kBrands{"ブリヂストン M888", "ヨコハマ 710R", "ダンロップ SP688",
                                         "トーヨー M646", "ミシュラン X MULTI Z"};
const std::array<const char*, 4> kPlaces{"品川", "多摩", "練馬", "足立"};

// Calendar months (1 to 12) of the month-end that trigger each event.
constexpr int kRotationMonth = 6;
constexpr int kWinterOnMonth = 11;
constexpr int kWinterOffMonth = 3;
constexpr int kSpareSwapMonth = 9;
// With full records a wheel tire wears out after this many months on a wheel, plus up to six more.
constexpr int kShortestWear = 15;

// Months a wheel tire has run and how many it lasts.
struct Wear {
    // Counted up only by replaceWorn and kept by tire id, so a rotated tire keeps its count.
    int monthsRun = 0;
    // Overridden per tire by newTire only when full records are on.
    int lifetime = kShortestWear;
};

// What one vehicle carries and how far it goes.
struct Truck {
    std::int64_t id = 0;
    bool large = true;
    bool winterSet = false;
    // Tire id at each position, spare included.
    std::map<TirePosition, std::int64_t> mounted;
    // Rear summer tires taken off for winter, indexed like kWheels[2..5].
    std::vector<std::int64_t> storedSummers;
    // The four winter tires; replace puts a worn one's successor in its place.
    std::vector<std::int64_t> winters;
};

class Generator {
public:
    // Month indices 0 to years*12-1 count from the month-end years*12 months back from today.
    Generator(SqlStore& database, const FleetScale& scale, const Date& today)
        : m_writer(database, today.firstOfMonthPlus(-scale.years * 12).lastOfMonth()),
          m_months(scale.years * 12), m_fullRecords(scale.fullRecords),
          m_trucks(std::size_t(scale.vehicles)) {
        // Tire numbers look like T00001.
        m_writer.setNumbering("T", 5);
    }

    void run() {
        for (const char* brand : kBrands) {
            m_writer.database().saveTireBrandOption(brand);
        }
        addVehiclesAndReadings();
        // Month 0 only mounts tires; events start at month 1.
        for (std::size_t v = 0; v < m_trucks.size(); ++v) {
            mountFirstSet(v);
        }
        for (int month = 1; month < m_months; ++month) {
            const int calendarMonth = m_writer.monthEnd(month).month();
            for (std::size_t v = 0; v < m_trucks.size(); ++v) {
                // Within one vehicle's month the order is rotation, season change, replacement,
                // then inspection.
                if (calendarMonth == kRotationMonth) {
                    rotate(v, month);
                }
                if (m_trucks[v].winterSet &&
                    (calendarMonth == kWinterOnMonth || calendarMonth == kWinterOffMonth)) {
                    changeSeason(v, month, calendarMonth == kWinterOnMonth);
                }
                if (m_fullRecords) {
                    replaceWorn(v, month);
                } else if (isReplacementMonth(v, month)) {
                    replaceFront(v, month);
                }
                // Quarterly, at months 2, 5, 8 and so on.
                if (month % 3 == 2) {
                    m_fullRecords ? inspectAll(v, month) : inspect(v, month);
                }
            }
            // September of every other year of the run (month/12 odd, for example months 12 to
            // 23). Pairs are (0,1), (2,3) and so on, and an odd last vehicle has no partner.
            if (calendarMonth == kSpareSwapMonth && (month / 12) % 2 == 1) {
                for (std::size_t v = 0; v + 1 < m_trucks.size(); v += 2) {
                    swapSpares(v, v + 1, month);
                }
            }
        }
        addStock();
    }

private:
    std::int64_t monthlyKm(std::size_t v) const {
        // For example, vehicle 4 is large and gets 6500 + 4*400 = 8900 km, while vehicle 2 is
        // medium and gets 3800 + 2*300 = 4400 km.
        return m_trucks[v].large ? 6500 + std::int64_t(v % 7) * 400 : 3800 + std::int64_t(v % 5) * 300;
    }
    const char* size(std::size_t v) const {
        return m_trucks[v].large ? "11R22.5 14PR" : "245/70R19.5 136/134J";
    }

    void addVehiclesAndReadings() {
        SqlStore& db = m_writer.database();
        for (std::size_t v = 0; v < m_trucks.size(); ++v) {
            Truck& truck = m_trucks[v];
            // Vehicles 2, 5, 8 and so on are medium, and vehicles 3, 7, 11 and so on carry a
            // winter set.
            truck.large = v % 3 != 2;
            truck.winterSet = v % 4 == 3;
            const std::string serial = std::to_string(v + 1);
            truck.id = db.saveVehicle({std::nullopt, serial + "号車",
                                       std::string(kPlaces[v % kPlaces.size()]) + " 100 あ " + serial,
                                       truck.large ? "大型ウイング" : "中型 近距離配送", true});
            // For example, vehicle 2 starts at 56200; month 0 adds no distance.
            std::int64_t value = 50000 + std::int64_t(v) * 3100;
            for (int month = 0; month < m_months; ++month) {
                const int calendarMonth = m_writer.monthEnd(month).month();
                // October to December add 500 km, and July to September take off 300 km.
                const std::int64_t seasonal = calendarMonth >= 10 ? 500 : calendarMonth >= 7 ? -300 : 0;
                const std::int64_t previous = value;
                value += month == 0 ? 0 : monthlyKm(v) + seasonal + std::int64_t(m_random() % 900);
                m_writer.setOdometer(v, month, value);
                // About one month a year has a reading in the middle of the month too, and about one
                // month-end in a hundred is missed.
                if (month > 0 && m_random() % 12 == 0) {
                    db.saveMeterRecord({truck.id, m_writer.monthEnd(month).firstOfMonth().addDays(14),
                                        previous + (value - previous) / 2, false});
                }
                // The writer's odometer is set even when this record is skipped, so tire events
                // still use the value.
                if (month == 0 || m_random() % 100 != 0) {
                    db.saveMeterRecord({truck.id, m_writer.monthEnd(month), value, false});
                }
            }
        }
    }

    std::int64_t newTire(std::size_t v, TireKind kind, int month, const std::string& notes = {}) {
        const bool large = m_trucks[v].large;
        // The serial the next addTire will assign, so brand, dates and prices vary with it.
        const int serial = m_writer.tiresAdded() + 1;
        Tire tire;
        tire.brand =
            kind == TireKind::winter ? "ブリヂストン W910" : kBrands[std::size_t(serial) % kBrands.size()];
        tire.size = size(v);
        tire.kind = kind;
        const Date start = m_writer.monthEnd(month);
        // Bought 10 to 29 days before the month-end.
        tire.purchaseDate = start.addDays(-10 - serial % 20);
        // For example, a large tire with serial 7 costs 48000 + 2*1500 = 51000.
        tire.purchaseAmount = large ? 48000 + (serial % 5) * 1500 : 31000 + (serial % 4) * 1200;
        // A few tires still lack a start distance or a next price.
        tire.nextUnitPrice =
            serial % 23 == 0 ? std::nullopt : std::optional<std::int64_t>(large ? 52800 : 34100);
        tire.initialDistance =
            serial % 19 == 0 ? std::nullopt : std::optional<std::int64_t>((serial % 4) * 8000);
        tire.replacementDistance = kind == TireKind::winter ? 120000 : large ? 240000 : 150000;
        tire.managementStartDate = start;
        tire.initialTreadDepth = large ? 16.0 : 13.5;
        tire.replacementTreadDepth = kind == TireKind::winter ? 7.0 : 3.2;
        tire.notes = notes;
        const std::int64_t id = m_writer.addTire(tire);
        if (m_fullRecords) {
            // Lifetime ends up between 15 and 21 months.
            m_wear[id].lifetime = kShortestWear + int(m_random() % 7);
        }
        return id;
    }

    void mountFirstSet(std::size_t v) {
        Truck& truck = m_trucks[v];
        for (const TirePosition position : kWheels) {
            truck.mounted[position] = newTire(v, TireKind::summer, 0);
            m_writer.install(v, truck.id, 0, position, truck.mounted[position]);
        }
        truck.mounted[TirePosition::spare] = newTire(v, TireKind::summer, 0, "スペア");
        m_writer.install(v, truck.id, 0, TirePosition::spare, truck.mounted[TirePosition::spare]);
        if (truck.winterSet) {
            // Winter tires are created but not installed until the first November change.
            for (int i = 0; i < 4; ++i) {
                truck.winters.push_back(newTire(v, TireKind::winter, 0, "冬季用スタッドレス"));
            }
        }
    }

    // Fronts off, inner rears forward, old fronts onto the inner rears, all at one reading.
    void rotate(std::size_t v, int month) {
        Truck& truck = m_trucks[v];
        auto& mounted = truck.mounted;
        const std::int64_t left = mounted[TirePosition::frontLeft];
        const std::int64_t right = mounted[TirePosition::frontRight];
        // The fronts come off first so their positions are free for the inner rears.
        m_writer.remove(v, month, left, "ローテーション");
        m_writer.remove(v, month, right, "ローテーション");
        m_writer.move(v, truck.id, month, mounted[TirePosition::rearLeftInner], TirePosition::frontLeft);
        m_writer.move(v, truck.id, month, mounted[TirePosition::rearRightInner], TirePosition::frontRight);
        m_writer.install(v, truck.id, month, TirePosition::rearLeftInner, left);
        m_writer.install(v, truck.id, month, TirePosition::rearRightInner, right);
        // exchange puts the old inner-rear id at the front and the old front id at the inner rear,
        // matching the writes above.
        mounted[TirePosition::frontLeft] = std::exchange(mounted[TirePosition::rearLeftInner], left);
        mounted[TirePosition::frontRight] = std::exchange(mounted[TirePosition::rearRightInner], right);
    }

    // Winter tires go onto the four rear wheels for the cold months, then the summers come back.
    void changeSeason(std::size_t v, int month, bool toWinter) {
        Truck& truck = m_trucks[v];
        // A March change before any November has nothing stored to put back, so it is skipped.
        if (!toWinter && truck.storedSummers.empty()) {
            return;
        }
        // A no-op after the first winter; it sizes the store before the first assignment.
        truck.storedSummers.resize(4);
        for (std::size_t i = 0; i < 4; ++i) {
            const TirePosition position = kWheels[i + 2];
            m_writer.remove(v, month, truck.mounted[position], "季節交換");
            if (toWinter) {
                truck.storedSummers[i] = truck.mounted[position];
            }
            truck.mounted[position] = toWinter ? truck.winters[i] : truck.storedSummers[i];
            m_writer.install(v, truck.id, month, position, truck.mounted[position]);
        }
    }

    // Each vehicle replaces one front tire about every four years, staggered across the fleet.
    bool isReplacementMonth(std::size_t v, int month) const {
        // Offsets run from 30 to 41. For example, vehicle 3 replaces at months 33, 81, 129 and so
        // on. If that month-end falls in June, that replacement is dropped, not postponed.
        const int offset = 30 + int(v % 12);
        return month >= offset && (month - offset) % 48 == 0 &&
               m_writer.monthEnd(month).month() != kRotationMonth;
    }

    void replaceFront(std::size_t v, int month) {
        // Alternates by month/48: month 33 replaces the left front and month 81 the right.
        replace(v, month, (month / 48) % 2 == 0 ? TirePosition::frontLeft : TirePosition::frontRight);
    }

    // Every wheel tire runs down its months; one worn out is replaced, except in a month whose reading
    // already rotates or changes that vehicle's tires (it waits for the next).
    void replaceWorn(std::size_t v, int month) {
        Truck& truck = m_trucks[v];
        const int calendarMonth = m_writer.monthEnd(month).month();
        // Wear still counts up in a busy month, and the >= test stays true, so the replacement
        // happens in the next month that is not busy.
        const bool busyMonth =
            calendarMonth == kRotationMonth ||
            (truck.winterSet && (calendarMonth == kWinterOnMonth || calendarMonth == kWinterOffMonth));
        for (const TirePosition position : kWheels) {
            Wear& wear = m_wear[truck.mounted[position]];
            if (++wear.monthsRun >= wear.lifetime && !busyMonth) {
                replace(v, month, position);
            }
        }
    }

    void replace(std::size_t v, int month, TirePosition position) {
        Truck& truck = m_trucks[v];
        const std::int64_t worn = truck.mounted[position];
        m_writer.remove(v, month, worn, "その他");
        const std::int64_t planned = truck.large ? 240000 : 150000;
        // Recorded distance is planned - 4000 + (v%9)*1000; for example, large vehicle 4 gives
        // 240000.
        m_writer.database().saveReplacementRecord(worn, m_writer.monthEnd(month), "摩耗限度",
                                                  planned - 4000 + std::int64_t(v % 9) * 1000, planned,
                                                  v % 5 == 0 ? "偏摩耗あり" : "");
        // The kind is read before disposal so a worn winter tire is replaced by a winter tire.
        const TireKind kind = m_writer.tire(worn).kind;
        m_writer.dispose(worn);
        truck.mounted[position] = newTire(v, kind, month);
        // Has an effect only when the worn tire was a winter tire, so later season changes mount
        // its successor.
        std::replace(truck.winters.begin(), truck.winters.end(), worn, truck.mounted[position]);
        m_writer.install(v, truck.id, month, position, truck.mounted[position]);
    }

    // One wheel a quarter, in turn; the depth falls with the months the wheel has run.
    void inspect(std::size_t v, int month) {
        Truck& truck = m_trucks[v];
        // The position advances one wheel per quarter through the six wheels.
        const TirePosition position = kWheels[std::size_t(month / 3) % kWheels.size()];
        const double initial = truck.large ? 16.0 : 13.5;
        // For example, a large vehicle at month 26 gives 16 - 2.86 = 13.14; the depth never goes
        // below 3.5.
        const double depth = std::max(3.5, initial - 0.11 * double(month % 48));
        m_writer.database().saveTreadInspection(truck.mounted[position], m_writer.monthEnd(month), depth,
                                                month % 12 == 11 ? "定期点検" : "");
    }

    // Every wheel each quarter, about one inspection in ten missed.
    void inspectAll(std::size_t v, int month) {
        const Truck& truck = m_trucks[v];
        const double initial = truck.large ? 16.0 : 13.5;
        for (const TirePosition position : kWheels) {
            if (m_random() % 10 == 0) {
                continue;
            }
            const std::int64_t tire = truck.mounted.at(position);
            const Wear& wear = m_wear[tire];
            // Falls linearly from the initial depth to 3.5 over the lifetime. For example, large,
            // 10 of 20 months run gives 16 - 12.5*0.5 = 9.75. A tire past its lifetime that is
            // waiting out a busy month is clamped at 3.5.
            const double depth = std::max(3.5, initial - (initial - 3.5) * wear.monthsRun / wear.lifetime);
            m_writer.database().saveTreadInspection(tire, m_writer.monthEnd(month), depth,
                                                    month % 12 == 11 ? "定期点検" : "");
        }
    }

    // Two vehicles exchange their spares: one goes to the warehouse, the other moves across, and the
    // stored one goes onto the vehicle left without a spare.
    void swapSpares(std::size_t a, std::size_t b, int month) {
        // Only vehicles of the same size class swap.
        if (m_trucks[a].large != m_trucks[b].large) {
            return;
        }
        const std::int64_t spareA = m_trucks[a].mounted[TirePosition::spare];
        const std::int64_t spareB = m_trucks[b].mounted[TirePosition::spare];
        // b's spare comes off first so that a's spare can move onto b's free spare position, read
        // at each vehicle's own odometer.
        m_writer.remove(b, month, spareB, "車両移動");
        m_writer.moveBetween(a, b, m_trucks[b].id, month, spareA, TirePosition::spare, "車両移動");
        m_writer.install(a, m_trucks[a].id, month, TirePosition::spare, spareB);
        m_trucks[a].mounted[TirePosition::spare] = spareB;
        m_trucks[b].mounted[TirePosition::spare] = spareA;
    }

    // New tires in the warehouse, one for every ten vehicles.
    void addStock() {
        for (std::size_t v = 0; v < m_trucks.size(); v += 10) {
            // Stock tires are dated at the last month, sized after vehicle v, and never installed.
            newTire(v, TireKind::summer, m_months - 1, "新品在庫");
        }
    }

    FleetWriter m_writer;
    int m_months;
    bool m_fullRecords;
    std::vector<Truck> m_trucks;
    std::map<std::int64_t, Wear> m_wear;
    // A fixed seed, so the random readings, skips and lifetimes repeat from run to run.
    std::minstd_rand m_random{20240520};
};

} // namespace

std::optional<FleetScale> namedScale(std::string_view name) {
    if (name == "small") {
        return FleetScale{6, 2};
    }
    if (name == "typical") {
        return FleetScale{30, 3};
    }
    if (name == "large") {
        return FleetScale{200, 10, true};
    }
    if (name == "xlarge") {
        return FleetScale{500, 10, true};
    }
    // Any other name gives no scale.
    return std::nullopt;
}

void buildFleet(SqlStore& database, const FleetScale& scale, const Date& today) {
    // A fresh Generator per call, so the random sequence restarts from the seed.
    Generator(database, scale, today).run();
}

} // namespace rolvane::fleet
