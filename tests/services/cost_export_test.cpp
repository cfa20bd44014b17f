#include "services/cost_export.h"

#include "app_controller.h"
#include "support/store_builders.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace rolvane {

namespace {

using testing::day;

const Date kToday{2025, 5, 15};
constexpr const char* kLarge = "11R22.5";

// A register of five brands on one truck with four month-end readings: three whose finished tires
// carry replacement records (one tire with two, one bought at its next unit price, one without any
// price, one without any distance), one finished by its installation history alone, and one only
// running, which the forecast expects to reach 60,000 km.
class CostFleet {
public:
    CostFleet() : m_truck(testing::addVehicle(db(), "1号車")) {
        const std::int64_t odometers[] = {10000, 16000, 22000, 28000};
        const char* monthEnds[] = {"2025-01-31", "2025-02-28", "2025-03-31", "2025-04-30"};
        for (int month = 0; month < 4; ++month) {
            testing::addReading(db(), m_truck, monthEnds[month], odometers[month]);
        }
        finished("ブリヂストン M888", kLarge, TireKind::summer, 50000, {}, 150000);
        finished("ブリヂストン M888", kLarge, TireKind::summer, 52000, {}, 160000);
        finished("ブリヂストン M888", kLarge, TireKind::summer, {}, 49000, 170000);
        const std::int64_t twice = finished("ブリヂストン M888", kLarge, TireKind::summer, 51000, {}, 100000);
        db().saveReplacementRecord(twice, day("2024-12-31"), "摩耗", 165000, 160000, "");
        finished("ヨコハマ 710R", kLarge, TireKind::summer, 45000, {}, 140000);
        finished("ヨコハマ 710R", kLarge, TireKind::summer, 46000, {}, 150000);
        finished("ヨコハマ 710R", kLarge, TireKind::summer, {}, {}, 150000);
        finished("ヨコハマ 710R", "245/70R19.5", TireKind::winter, 30000, {}, 100000);
        finished("ダンロップ SP688", kLarge, TireKind::summer, 40000, {}, 120000);
        finished("ダンロップ SP688", kLarge, TireKind::summer, 41000, {}, 125000);
        finished("ダンロップ SP688", kLarge, TireKind::summer, 42000, {}, {}, {});

        // 3,000 km before it came, 12,000 km on the truck.
        const std::int64_t byHistory = tire("トーヨー M646", kLarge, TireKind::summer, 47000, {}, 3000);
        db().install(day("2025-01-31"), 10000, TirePosition::rearLeftOuter, byHistory, m_truck);
        db().remove(day("2025-03-31"), testing::openInstallationOf(db(), byHistory), 22000, "摩耗");
        dispose(byHistory);

        const TirePosition fronts[] = {TirePosition::frontLeft, TirePosition::frontRight,
                                       TirePosition::rearRightOuter};
        for (const TirePosition position : fronts) {
            const std::int64_t running = tire("ミシュラン X MULTI Z", kLarge, TireKind::summer, 60000, {}, 0);
            db().install(day("2025-01-31"), 10000, position, running, m_truck);
        }
    }

    AppDatabase& db() { return m_database.db(); }

private:
    std::int64_t tire(const std::string& brand, const std::string& size, TireKind kind,
                      std::optional<std::int64_t> paid, std::optional<std::int64_t> nextPrice,
                      std::optional<std::int64_t> initialDistance) {
        Tire tire = testing::newTire("T" + std::to_string(++m_tires), initialDistance);
        tire.brand = brand;
        tire.size = size;
        tire.kind = kind;
        tire.purchaseAmount = paid;
        tire.nextUnitPrice = nextPrice;
        tire.replacementDistance = 60000;
        return db().saveTire(tire);
    }
    void dispose(std::int64_t id) {
        for (Tire tire : db().tires()) {
            if (tire.id == id) {
                tire.status = TireStatus::disposed;
                db().saveTire(tire);
            }
        }
    }
    // A disposed tire with a replacement record of `distance` (none: a record without one).
    std::int64_t finished(const std::string& brand, const std::string& size, TireKind kind,
                          std::optional<std::int64_t> paid, std::optional<std::int64_t> nextPrice,
                          std::optional<std::int64_t> distance,
                          std::optional<std::int64_t> initialDistance = 0) {
        const std::int64_t id = tire(brand, size, kind, paid, nextPrice, initialDistance);
        db().saveReplacementRecord(id, day("2024-10-31"), "摩耗", distance, 160000, "");
        dispose(id);
        return id;
    }

    testing::TempDatabase m_database;
    std::int64_t m_truck;
    int m_tires = 0;
};

// The cost table worked out again from the register's own export, as a spreadsheet would, for the
// brands of records, history and left-out tires; the rest from the cost export's detail.
TEST(CostExport, MatchesTheFiguresWorkedOutFromTheRegisterExport) {
    CostFleet fleet;
    AppController controller(fleet.db());
    controller.load();
    testing::TempDir folder;

    const std::string register_ = controller.exportExcel(folder.path().string(), kToday);
    const std::string costs = controller.exportTireCosts(folder.path().string(), kToday);

    EXPECT_EQ(std::filesystem::path(costs).filename(), "銘柄別コスト_20250515.xlsx");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2)
        << "a temporary file left";
    std::string check = std::string(ROLVANE_PYTHON) + " '" + ROLVANE_COST_CHECK + "'";
    for (const std::string& argument :
         {register_, costs, std::string("ブリヂストン M888"), std::string("ヨコハマ 710R"),
          std::string("ダンロップ SP688"), std::string("トーヨー M646")}) {
        check += " '" + argument + "'";
    }
    EXPECT_EQ(std::system(check.c_str()), 0) << check;
    // The running brand is projected from the forecast's 60,000 km.
    const CostTable table = controller.costGroups(createPlans(controller.planInputs(), kToday));
    const auto running = std::find_if(table.groups.begin(), table.groups.end(), [](const CostGroup& group) {
        return group.brand == "ミシュラン X MULTI Z";
    });
    ASSERT_NE(running, table.groups.end());
    EXPECT_EQ(running->running, (CostTally{.tires = 3, .distance = 180000, .price = 180000}));
}

TEST(CostExport, AFolderThatCannotTakeTheFileFailsWithTheFileSystemError) {
    testing::TempDir folder;
    try {
        exportTireCosts(CostTable{}, folder.file("gone"), kToday);
        ADD_FAILURE() << "exported";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), ENOENT) << error.what();
    }
}

} // namespace

} // namespace rolvane
