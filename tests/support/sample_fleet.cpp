#include "support/sample_fleet.h"

#include "fleet/fleet_writer.h"

#include <array>
#include <map>
#include <optional>
#include <string>

namespace rolvane::testing {

namespace {

constexpr int kMonths = 24;

struct TruckPlan {
    const char* unitName;
    const char* registration;
    const char* notes;
    bool active;
    std::int64_t firstOdometer;
    std::int64_t monthlyKm;
    const char* size;
};

// Large trucks run 11R22.5, the medium ones 245/70R19.5.
const std::array<TruckPlan, 6> kTrucks{{
    {"1号車", "品川 100 あ 12-34", "大型ウイング 長距離便", true, 312400, 9200, "11R22.5 14PR"},
    {"2号車", "品川 100 あ 56-78", "大型ウイング", true, 268900, 7800, "11R22.5 14PR"},
    {"3号車", "品川 130 か 21-09", "大型平ボディ", true, 198300, 6100, "11R22.5 14PR"},
    {"4号車", "多摩 100 さ 45-67", "中型冷凍車 冬季はスタッドレス", true, 154700, 4600,
     "245/70R19.5 136/134J"},
    {"5号車", "多摩 800 た 88-01", "中型 近距離配送", true, 96100, 3300, "245/70R19.5 136/134J"},
    {"6号車", "品川 100 な 10-10", "使用終了 売却予定", false, 402300, 5200, "11R22.5 14PR"},
}};

const std::array<const char*, 6> kBrands{"ブリヂストン M888", "ブリヂストン W910", "ヨコハマ 710R",
                                         "ダンロップ SP688",  "トーヨー M646",     "ミシュラン X MULTI Z"};

const std::array<TirePosition, 6> kWheels{TirePosition::frontLeft,      TirePosition::frontRight,
                                          TirePosition::rearLeftOuter,  TirePosition::rearLeftInner,
                                          TirePosition::rearRightInner, TirePosition::rearRightOuter};

// The sample's own tire details around the shared writer.
class FleetWriter : public fleet::FleetWriter {
public:
    FleetWriter(SqlStore& database, const Date& today)
        : fleet::FleetWriter(database, today.firstOfMonthPlus(-kMonths).lastOfMonth()) {}

    void addTrucksAndReadings(SampleFleet& fleet) {
        for (std::size_t truck = 0; truck < kTrucks.size(); ++truck) {
            const TruckPlan& truckPlan = kTrucks[truck];
            // Every truck starts in service; the retired one is taken out of service later.
            Vehicle vehicle{std::nullopt, truckPlan.unitName, truckPlan.registration, truckPlan.notes, true};
            fleet.vehicleIds.push_back(database().saveVehicle(vehicle));
            std::int64_t value = truckPlan.firstOdometer;
            for (int month = 0; month < kMonths; ++month) {
                // Busier in autumn and at year end, a little quieter in summer.
                const int calendarMonth = monthEnd(month).month();
                const std::int64_t seasonal = calendarMonth >= 10 ? 600 : calendarMonth >= 7 ? -400 : 0;
                value += month == 0 ? 0 : truckPlan.monthlyKm + seasonal + (month % 3) * 150;
                setOdometer(truck, month, value);
                // 5号車 missed one reading half a year ago; the inactive truck stopped reporting.
                const bool missed = (truck == 4 && month == kMonths - 6) || (!truckPlan.active && month > 3);
                if (!missed) {
                    database().saveMeterRecord({fleet.vehicleIds.back(), monthEnd(month), value, false});
                }
            }
        }
    }

    std::int64_t addTire(const std::string& brand, const std::string& size, TireKind kind,
                         std::optional<std::int64_t> initialDistance,
                         std::optional<std::int64_t> nextUnitPrice, std::int64_t replacementDistance,
                         const std::string& notes = {}) {
        const int serial = tiresAdded() + 1;
        Tire tire;
        tire.brand = brand;
        tire.size = size;
        tire.kind = kind;
        tire.purchaseDate = firstMonthEnd().addDays(-20 - serial % 40);
        const bool large = size.starts_with("11R");
        tire.purchaseAmount = large ? 48000 + (serial % 5) * 1500 : 31000 + (serial % 4) * 1200;
        tire.nextUnitPrice = nextUnitPrice;
        tire.replacementDistance = replacementDistance;
        tire.initialDistance = initialDistance;
        tire.managementStartDate = firstMonthEnd();
        tire.initialTreadDepth = large ? 16.0 : 13.5;
        tire.replacementTreadDepth = kind == TireKind::winter ? 7.0 : 3.2;
        tire.notes = notes;
        tire.status = TireStatus::stored;
        return fleet::FleetWriter::addTire(tire);
    }
};

// Start distances and prices vary so that the plan spreads over this year and the next, and some
// tires show what is still to be entered.
std::optional<std::int64_t> initialDistanceFor(int wheel, std::size_t truck) {
    if (truck == 2 && wheel >= 4) {
        return std::nullopt;
    }
    static constexpr std::array<std::int64_t, 6> distances{0, 0, 42000, 42000, 18500, 61000};
    return distances[std::size_t(wheel)] + std::int64_t(truck) * 3000;
}

std::optional<std::int64_t> unitPriceFor(int wheel, std::size_t truck, bool large) {
    if (truck == 3 && wheel == 5) {
        return std::nullopt;
    }
    return large ? 52800 : 34100;
}

} // namespace

SampleFleet buildSampleFleet(SqlStore& database, const Date& today) {
    SampleFleet fleet;
    FleetWriter writer(database, today);
    for (const char* brand : kBrands) {
        database.saveTireBrandOption(brand);
    }
    writer.addTrucksAndReadings(fleet);

    // Summer sets on the five trucks in service, mounted from the first reading.
    std::map<std::pair<std::size_t, int>, std::int64_t> mounted;
    for (std::size_t truck = 0; truck < 5; ++truck) {
        const std::string size = kTrucks[truck].size;
        const bool large = size.starts_with("11R");
        for (int wheel = 0; wheel < 6; ++wheel) {
            const std::string brand = kBrands[(truck + std::size_t(wheel) / 2) % kBrands.size()];
            const std::string actualBrand = brand == "ブリヂストン W910" ? "ブリヂストン M888" : brand;
            const std::int64_t replacement = large ? (wheel < 2 ? 230000 : 260000) : 150000;
            const std::int64_t id =
                writer.addTire(actualBrand, size, TireKind::summer, initialDistanceFor(wheel, truck),
                               unitPriceFor(wheel, truck, large), replacement);
            writer.install(truck, fleet.vehicleIds[truck], 0, kWheels[std::size_t(wheel)], id);
            mounted[{truck, wheel}] = id;
        }
    }

    // Spares carried on the two long-haul trucks.
    fleet.spareMountedTireId = writer.addTire("ブリヂストン M888", kTrucks[0].size, TireKind::summer, 85000,
                                              52800, 230000, "スペア");
    writer.install(0, fleet.vehicleIds[0], 0, TirePosition::spare, fleet.spareMountedTireId);
    const std::int64_t secondSpare = writer.addTire("ヨコハマ 710R", kTrucks[1].size, TireKind::summer,
                                                    std::nullopt, 50600, 230000, "スペア");
    writer.install(1, fleet.vehicleIds[1], 0, TirePosition::spare, secondSpare);

    // Front-to-rear rotations on 1号車 and 2号車 a year in: fronts off, inner rears forward, old
    // fronts onto the inner rears, all at the same reading.
    for (std::size_t truck = 0; truck < 2; ++truck) {
        const std::int64_t vehicleId = fleet.vehicleIds[truck];
        const int month = 12;
        writer.remove(truck, month, mounted[{truck, 0}], "ローテーション");
        writer.remove(truck, month, mounted[{truck, 1}], "ローテーション");
        writer.move(truck, vehicleId, month, mounted[{truck, 3}], TirePosition::frontLeft);
        writer.move(truck, vehicleId, month, mounted[{truck, 4}], TirePosition::frontRight);
        writer.install(truck, vehicleId, month, TirePosition::rearLeftInner, mounted[{truck, 0}]);
        writer.install(truck, vehicleId, month, TirePosition::rearRightInner, mounted[{truck, 1}]);
    }

    // 4号車 runs winter tires on its drive axle through the cold months, then the summers go back.
    std::array<std::int64_t, 4> winter{};
    for (std::size_t i = 0; i < winter.size(); ++i) {
        winter[i] = writer.addTire("ブリヂストン W910", kTrucks[3].size, TireKind::winter, 0, 36300, 120000,
                                   "冬季用スタッドレス");
    }
    fleet.storedWinterTireId = winter[0];
    for (const int month : {8, 20}) {
        for (std::size_t i = 0; i < winter.size(); ++i) {
            writer.remove(3, month, mounted[{3, int(i) + 2}], "季節交換");
            writer.install(3, fleet.vehicleIds[3], month, kWheels[i + 2], winter[i]);
        }
        for (std::size_t i = 0; i < winter.size(); ++i) {
            writer.remove(3, month + 3, winter[i], "季節交換");
            writer.install(3, fleet.vehicleIds[3], month + 3, kWheels[i + 2], mounted[{3, int(i) + 2}]);
        }
    }

    // 3号車's left front wore out: replaced, recorded and disposed of.
    const std::int64_t worn = mounted[{2, 0}];
    writer.remove(2, 18, worn, "その他");
    database.saveReplacementRecord(worn, writer.monthEnd(18), "摩耗限度", 112400, 230000, "偏摩耗あり");
    writer.dispose(worn);
    fleet.disposedTireId = worn;
    const std::int64_t fresh =
        writer.addTire("ダンロップ SP688", kTrucks[2].size, TireKind::summer, 0, 51700, 230000);
    writer.install(2, fleet.vehicleIds[2], 18, TirePosition::frontLeft, fresh);

    // An old tire taken off 5号車 long ago and scrapped; its price was never entered.
    writer.dispose(writer.addTire("トーヨー M646", kTrucks[4].size, TireKind::summer, std::nullopt,
                                  std::nullopt, 150000, "パンク"));

    // 6号車 was retired after three months; its set went to the warehouse.
    for (int wheel = 0; wheel < 6; ++wheel) {
        const std::int64_t id = writer.addTire("ミシュラン X MULTI Z", kTrucks[5].size, TireKind::summer,
                                               24000, 55000, 240000, "6号車から");
        writer.install(5, fleet.vehicleIds[5], 0, kWheels[std::size_t(wheel)], id);
        writer.remove(5, 3, id, "車両移動");
    }
    const TruckPlan& retired = kTrucks[5];
    database.saveVehicle({fleet.vehicleIds[5], retired.unitName, retired.registration, retired.notes, false});

    // Stock in the warehouse: new summers for the large trucks and one for the medium ones.
    for (int i = 0; i < 6; ++i) {
        const bool large = i < 4;
        writer.addTire(large ? "ブリヂストン M888" : "ヨコハマ 710R",
                       large ? kTrucks[0].size : kTrucks[3].size, TireKind::summer, 0,
                       i == 5 ? std::nullopt : std::optional<std::int64_t>(large ? 52800 : 34100),
                       large ? 230000 : 150000, "新品在庫");
    }

    // Tread inspections every six months on the trucks that run furthest.
    for (std::size_t truck = 0; truck < 3; ++truck) {
        for (int wheel = 0; wheel < 6; ++wheel) {
            const std::int64_t tireId = mounted[{truck, wheel}];
            if (tireId == worn) {
                continue;
            }
            for (const int month : {6, 12, 18, 23}) {
                const double wear = (0.42 + 0.05 * double(truck) + 0.02 * wheel) * month / 2.0;
                database.saveTreadInspection(tireId, writer.monthEnd(month), 16.0 - wear,
                                             month == 23 ? "定期点検" : "");
            }
        }
    }
    return fleet;
}

} // namespace rolvane::testing
