/*
 * Fills a database with a fleet whose tires fall due at different times relative to today, for the
 * planning views. write saves each kVehicles entry with month-end readings and six mounted tires,
 * vehicle "1" also getting a spare. It then adds a vehicle read only mid-month, a stock of
 * unmounted tires, and disposed tires with replacement records. Finally it sets the averaging
 * period to 12 months. Every date derives from the given today, and a variant number varies each
 * tire's brand, size, guide distance and price. Readings are saved before the installs that reuse
 * their dates and odometers.
 */
#include "support/plan_fleet.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace rolvane::testing {

namespace {

struct VehicleShape {
    const char* unitName;
    const char* registrationNumber;
    // The usual distance per month, from which the readings and remaining distances are derived.
    std::int64_t monthlyRun;
    // Months between the last month end read and the end of last month.
    int monthsUnread;
};

// Vehicles 1 to 3 are read up to last month's end, while 4 to 8 stop 2, 4, 7, 9 and 10 months
// earlier.
constexpr VehicleShape kVehicles[] = {
    {"1", "品川 100 か 12-34", 5200, 0}, {"2", "品川 100 か 23-45", 4100, 0},
    {"3", "品川 130 さ 31-08", 6300, 0}, {"4", "多摩 100 あ 45-67", 3600, 2},
    {"5", "多摩 100 あ 56-78", 4800, 4}, {"6", "横浜 100 た 67-89", 3900, 7},
    {"7", "横浜 100 た 70-12", 4400, 9}, {"8", "横浜 130 た 81-23", 5000, 10},
};
// Month ends read before the end of last month: one more than the longest averaging period.
constexpr int kHistoryMonths = 14;
// Tried from smallest to largest. The first guide that covers the distance already run plus the
// distance still ahead becomes the tire's replacement distance.
constexpr std::array<std::int64_t, 6> kGuideDistances{60000, 80000, 100000, 120000, 150000, 180000};
const char* const kPlanBrands[] = {"ブリヂストン M888", "ヨコハマ 710R", "ダンロップ SP680", "トーヨー M646"};
const char* const kSizes[] = {"245/70R19.5", "11R22.5"};
// 摩耗 appears twice, so it comes up more often than the others when the records cycle through the
// list.
const char* const kReasons[] = {"摩耗", "パンク", "偏摩耗", "季節交換", "損傷", "摩耗", "ローテーション"};

struct Reading {
    Date date;
    std::int64_t odometer = 0;
};

// ('T', 7) gives "T007".
std::string tireNumber(char prefix, int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%c%03d", prefix, number);
    return text;
}

class PlanFleetWriter {
public:
    PlanFleetWriter(AppDatabase& database, const Date& today) : m_db(database), m_today(today) {}

    void write() {
        for (int vehicle = 0; vehicle < int(std::size(kVehicles)); ++vehicle) {
            writeVehicle(vehicle);
        }
        writeUnreadVehicle();
        writeStock();
        writeReplacements();
        m_db.setSetting(Setting::averageMonths, 12);
    }

private:
    // Brand, size and guide distance cycle with the variant modulo 4, 2 and 6. Management starts
    // on the first of the month fifteen months back, before the oldest reading.
    Tire tire(const std::string& number, int variant) {
        Tire tire;
        tire.number = number;
        tire.brand = kPlanBrands[variant % 4];
        tire.size = kSizes[variant % 2];
        tire.replacementDistance = kGuideDistances[std::size_t(variant) % kGuideDistances.size()];
        tire.initialDistance = 0;
        tire.managementStartDate = m_today.firstOfMonthPlus(-kHistoryMonths - 1);
        tire.nextUnitPrice =
            variant % 9 == 4 ? std::nullopt : std::optional<std::int64_t>(42000 + variant % 5 * 3500);
        if (variant == 41) {
            // Registered in a hurry: neither size nor price.
            tire.size.clear();
            tire.nextUnitPrice.reset();
        }
        return tire;
    }

    std::vector<Reading> writeReadings(std::int64_t vehicleId, const VehicleShape& shape, int variant) {
        std::vector<Reading> readings;
        // Each vehicle starts at its own value; index 2 starts at 120000 + 146200 = 266200.
        std::int64_t odometer = 120000 + variant * 73100;
        // Counts down from 14 to monthsUnread + 1, giving 14 − monthsUnread readings. Vehicle 8
        // gets four.
        for (int month = kHistoryMonths; month >= 1 + shape.monthsUnread; --month) {
            // Loads differ from month to month around the vehicle's usual run.
            odometer += shape.monthlyRun + (month * 37 % 7 - 3) * 150;
            const Date monthEnd = m_today.firstOfMonthPlus(-month).lastOfMonth();
            readings.push_back({monthEnd, odometer});
        }
        // Only fully read vehicles get a reading for today, and only when today is neither the 1st
        // nor the month's last day. Its value adds monthlyRun scaled by the elapsed days over 30:
        // on the 16th with a run of 5200 that is 2600.
        if (shape.monthsUnread == 0 && m_today.day() > 1 && m_today != m_today.lastOfMonth()) {
            readings.push_back({m_today, odometer + shape.monthlyRun * (m_today.day() - 1) / 30});
        }
        for (const Reading& reading : readings) {
            m_db.saveMeterRecord({vehicleId, reading.date, reading.odometer, false});
        }
        return readings;
    }

    void writeVehicle(int index) {
        const VehicleShape& shape = kVehicles[index];
        const std::int64_t vehicleId =
            m_db.saveVehicle({std::nullopt, shape.unitName, shape.registrationNumber, "", true});
        const std::vector<Reading> readings = writeReadings(vehicleId, shape, index);
        const Reading& latest = readings.back();
        for (int slot = 0; slot < 6; ++slot) {
            const int variant = index * 6 + slot;
            // Mounted at one of the first month ends, never at the latest reading.
            const std::size_t starts = std::min<std::size_t>(6, readings.size() - 1);
            // Index 1, slot 0 picks (2 + 0) % 6 = 2, the third reading.
            const Reading& start = readings[std::size_t(index * 2 + slot) % starts];
            Tire planned = tire(tireNumber('T', variant + 1), variant);
            // Months from the latest reading to the replacement: a few due already, the rest spread out.
            const int monthsAhead = (index * 5 + slot * 3) % 15 - 1;
            const std::int64_t ran = latest.odometer - start.odometer;
            const std::int64_t remaining =
                monthsAhead <= 0 ? -1200 : monthsAhead * shape.monthlyRun - shape.monthlyRun / 2;
            for (const std::int64_t guide : kGuideDistances) {
                // If no guide is large enough, the distance set by tire() stays.
                if (guide - ran - remaining >= 0) {
                    planned.replacementDistance = guide;
                    break;
                }
            }
            planned.initialDistance =
                std::max<std::int64_t>(0, planned.replacementDistance - ran - remaining) / 100 * 100;
            if (index == 2 && slot == 5) {
                // One tire has no initial distance at all.
                planned.initialDistance.reset();
            }
            // Tires where index + slot is divisible by 4 get both tread depths. Odd slots of the
            // rest get only a replacement depth of 3.0.
            const bool measured = (index + slot) % 4 == 0;
            if (measured) {
                planned.initialTreadDepth = 16.0;
                planned.replacementTreadDepth = 4.0;
            } else if (slot % 2 == 1) {
                planned.replacementTreadDepth = 3.0;
            }
            const std::int64_t tireId = m_db.saveTire(planned);
            m_db.install(start.date, start.odometer, kAllTirePositions[std::size_t(slot)], tireId, vehicleId);
            // The inspection uses the second-latest reading's date, but only when that date comes
            // after the mounting. Depths rise from 6.5 to 10.5 by slot.
            if (measured && readings.size() >= 2 && readings[readings.size() - 2].date > start.date) {
                // Worn faster than the guide distance expects, on some more than on others.
                m_db.saveTreadInspection(tireId, readings[readings.size() - 2].date, 6.5 + slot * 0.8,
                                         "目視");
            }
        }
        // Only vehicle "1" has a spare, mounted at its first reading.
        if (index == 0) {
            Tire spare = tire(tireNumber('S', 1), 0);
            m_db.install(readings.front().date, readings.front().odometer, TirePosition::spare,
                         m_db.saveTire(spare), vehicleId);
        }
    }

    // Read on the 15th only: no month has a distance.
    void writeUnreadVehicle() {
        const std::int64_t vehicleId = m_db.saveVehicle({std::nullopt, "9", "横浜 100 た 78-90", "", true});
        std::int64_t odometer = 310000;
        for (int month = 6; month >= 1; --month) {
            // Each reading falls on the 15th, fourteen days after the first, of each of the last
            // six months, with 4200 added per reading.
            const Date date = m_today.firstOfMonthPlus(-month).addDays(14);
            odometer += 4200;
            m_db.saveMeterRecord({vehicleId, date, odometer, false});
            // T091 and T092 are mounted in front at the oldest of these readings, with variants 91
            // and 92 shaping their fields.
            if (month == 6) {
                for (const TirePosition position : {TirePosition::frontLeft, TirePosition::frontRight}) {
                    const int number = position == TirePosition::frontLeft ? 91 : 92;
                    m_db.install(date, odometer, position,
                                 m_db.saveTire(tire(tireNumber('T', number), number)), vehicleId);
                }
            }
        }
    }

    // The store room: new tires that stand in for the earliest replacements of their size, one worn
    // below its replacement depth, and winter tires that no summer tire can use.
    void writeStock() {
        // S101 to S103 stay unmounted and are built from variant 0.
        for (int number = 101; number <= 103; ++number) {
            m_db.saveTire(tire(tireNumber('S', number), 0));
        }
        Tire worn = tire(tireNumber('S', 104), 1);
        worn.replacementTreadDepth = 4.0;
        // Inspected at 3.5 on the first of last month, below the tire's replacement depth of 4.0.
        m_db.saveTreadInspection(m_db.saveTire(worn), m_today.firstOfMonthPlus(-1), 3.5, "");
        for (int number = 105; number <= 106; ++number) {
            Tire winter = tire(tireNumber('S', number), 1);
            winter.kind = TireKind::winter;
            m_db.saveTire(winter);
        }
    }

    void writeReplacements() {
        // Each entry is actual minus planned for one record, mixing overruns and shortfalls.
        const std::int64_t deltas[] = {3200, -4500, 0,     12800, -1200, 6400, -8300,
                                       2100, 900,   -2600, 15000, 400,   -700, 5100};
        for (int i = 0; i < int(std::size(deltas)); ++i) {
            Tire old = tire(tireNumber('R', i + 1), i);
            old.status = TireStatus::disposed;
            const std::int64_t tireId = m_db.saveTire(old);
            // Planned distances cycle through 80000, 100000, 120000 and 140000.
            const std::int64_t planned = 80000 + i % 4 * 20000;
            const std::optional<std::int64_t> actual =
                i == 9 ? std::nullopt : std::optional<std::int64_t>(planned + deltas[i]);
            const std::int64_t id = m_db.saveReplacementRecord(
                tireId, m_today.addDays(-9 - 17 * i), kReasons[i % std::size(kReasons)], actual, planned, "");
            if (i == 5) {
                // Older records were written without a planned distance.
                SQLite::Statement clear(m_db.db(),
                                        "UPDATE replacement_records SET planned_distance=NULL WHERE id=?");
                clear.bind(1, id);
                clear.exec();
            }
        }
    }

    AppDatabase& m_db;
    Date m_today;
};

} // namespace

void fillPlanFleet(AppDatabase& database, const Date& today) {
    // The writer exists only for this call.
    PlanFleetWriter(database, today).write();
}

} // namespace rolvane::testing
