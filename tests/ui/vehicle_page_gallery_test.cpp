// Renders the vehicles screen and its dialogs from a small realistic fleet to PNG files in
// $ROLVANE_GALLERY_DIR (default "gallery"): look at them after every change of the look.
#include "support/ui/gallery.h"
#include "ui/common/scroll_page.h"
#include "ui/vehicle_page/meter_dialog.h"
#include "ui/vehicle_page/vehicle_dialog.h"
#include "ui/vehicle_page/vehicle_page.h"

#include <QMenu>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace rolvane {

namespace {

// One vehicle's seed: the unit name without its suffix, registration, notes, the odometer before
// the first reading, the base distance added each month and how many month-end readings it gets.
struct TruckPlan {
    const char* unit;
    const char* registration;
    const char* notes;
    std::int64_t startOdometer;
    std::int64_t monthlyDistance;
    int months;
};

// Six trucks with two years of month-end readings; 3号車 left service and carries nothing now.
void buildVehicleFleet(AppDatabase& db) {
    // 3号車 gets only 9 readings, January to September 2023; every other truck gets 24, through
    // December 2024.
    const TruckPlan plans[] = {
        {"1", "品川 100 あ 12-34", "冷凍車・4t", 182340, 7400, 24},
        {"2", "品川 100 あ 56-78", "", 96410, 5200, 24},
        {"3", "練馬 130 さ 40-01", "2023年9月に売却予定のため使用終了", 301200, 3100, 9},
        {"5", "品川 100 い 90-12", "平ボディ", 45120, 6100, 24},
        {"7", "足立 800 か 77-03", "", 12800, 8800, 24},
        {"12", "品川 400 は 3-15", "長距離便・予備タイヤ積載。点検は毎月第2週。", 251900, 9300, 24},
    };
    // Parallel to plans by position, so mount and the last save can name a truck by index: 0 is
    // 1号車, 2 is 3号車, 5 is 12号車.
    std::vector<std::int64_t> ids;
    for (const TruckPlan& plan : plans) {
        ids.push_back(db.saveVehicle(Vehicle{std::nullopt, plan.unit, plan.registration, plan.notes, true}));
        std::int64_t odometer = plan.startOdometer;
        for (int month = 0; month < plan.months; ++month) {
            // The last day of the month that lies `month` months after January 2023: month 0 gives
            // 2023-01-31 and month 23 gives 2024-12-31.
            const Date date = Date(2023, 1, 1).firstOfMonthPlus(month).lastOfMonth();
            // 2号車 stood still in August 2023, confirmed.
            const bool idle = plan.unit == std::string("2") && date == Date(2023, 8, 31);
            // Each month adds the base distance plus 0 to 4 times 130, cycling every five months.
            // For 1号車, month 0 gives 182340 + 7400 = 189740 and month 1 gives 189740 + 7530 =
            // 197270. An idle month adds nothing and is saved with confirmedZero set.
            odometer += idle ? 0 : plan.monthlyDistance + (month % 5) * 130;
            // ids.back() is the vehicle saved just above, so every reading goes to its own truck.
            db.saveMeterRecord(MeterRecord{ids.back(), date, odometer, idle});
        }
    }
    // Tires mounted at readings, so that those readings belong to the installation history.
    int number = 1;
    // The shared counter numbers the tires T001, T002 and so on, in call order, so the seven
    // mounts below get T001 to T007.
    const auto mount = [&](std::size_t vehicle, const Date& date, TirePosition position) {
        char text[8];
        std::snprintf(text, sizeof text, "T%03d", number++);
        Tire tire;
        tire.number = text;
        tire.brand = "ブリヂストン";
        tire.size = "245/70R19.5";
        tire.replacementDistance = 120000;
        tire.managementStartDate = Date(2023, 1, 1);
        const std::int64_t tireId = db.saveTire(tire);
        // The rows are read again on each call because every install changes the store. The found
        // reading is used without an end check, so the date must be one of that truck's seeded
        // month-ends.
        const auto rows = db.meterRows();
        const auto reading = std::find_if(rows.begin(), rows.end(), [&](const MeterRow& r) {
            return r.vehicleId == ids[vehicle] && r.recordDate == date.text();
        });
        // The tire is installed at that reading's own odometer value, so the installation and the
        // reading agree.
        db.install(date, reading->odometer, position, tireId, ids[vehicle]);
    };
    // Two readings carry more than one tire: 1号車 on 2024-03-31 and 12号車 on 2024-10-31. Dialogs
    // needs a reading whose usageCount is above 1, and RowMenus needs one above 0.
    mount(0, Date(2024, 3, 31), TirePosition::frontLeft);
    mount(0, Date(2024, 3, 31), TirePosition::frontRight);
    mount(1, Date(2023, 11, 30), TirePosition::rearLeftOuter);
    mount(3, Date(2024, 6, 30), TirePosition::frontLeft);
    mount(5, Date(2024, 10, 31), TirePosition::frontLeft);
    mount(5, Date(2024, 10, 31), TirePosition::frontRight);
    mount(5, Date(2024, 10, 31), TirePosition::rearLeftOuter);
    // Re-saving the same id with active false ends 3号車's use. It never had a tire mounted, so
    // nothing stands in the way.
    db.saveVehicle(Vehicle{ids[2], "3", plans[2].registration, plans[2].notes, false});
}

using testing::saveGalleryPicture;

// Every test in the suite shares one database and controller, filled once before the first test.
class VehicleGallery : public testing::GalleryTest {
protected:
    // The order matters: the base suite setup has to exist before database() is used, and load()
    // comes last so the controller sees the seeded rows.
    static void SetUpTestSuite() {
        GalleryTest::SetUpTestSuite();
        buildVehicleFleet(database());
        controller().load();
    }
};

// Each size gives two pictures: the top of the screen, and the screen scrolled down to the
// readings.
TEST_F(VehicleGallery, Page) {
    // 833 and 811: the screen's width beside the rail of a 1050 and a 900 wide window.
    for (const QSize size :
         {QSize(1280, 720), QSize(1050, 720), QSize(833, 720), QSize(811, 720), QSize(700, 900)}) {
        VehiclePage page(controller());
        page.resize(size);
        // For example, "-1050x720" for the second size, so each picture's name tells which size it
        // was taken at.
        const QString suffix = QStringLiteral("-%1x%2").arg(size.width()).arg(size.height());
        saveGalleryPicture(page, QStringLiteral("vehicles") + suffix);
        // Down to the readings, where the sideways bar of a wide table sticks to the bottom.
        page.scrollPage()->verticalScrollBar()->setValue(420);
        saveGalleryPicture(page, QStringLiteral("vehicles-readings") + suffix);
    }
}

// The first used reading is found in the controller's order. Its distance from the start is taken
// as its row index on the page.
TEST_F(VehicleGallery, RowMenus) {
    VehiclePage page(controller());
    const auto& rows = controller().meterRows();
    const auto used =
        std::find_if(rows.begin(), rows.end(), [](const MeterRow& r) { return r.usageCount > 0; });
    // The unique_ptrs own the returned menus and delete them when the test ends.
    const std::unique_ptr<QMenu> usedMenu(page.createMeterMenu(int(used - rows.begin())));
    const std::unique_ptr<QMenu> vehicleMenu(page.createVehicleMenu(0));
    saveGalleryPicture(*usedMenu, QStringLiteral("meter-menu-used"));
    saveGalleryPicture(*vehicleMenu, QStringLiteral("vehicle-menu"));
}

// A separate empty database and controller are used, so the suite's shared fleet is left as it is.
TEST_F(VehicleGallery, EmptyPage) {
    testing::TempDatabase empty;
    AppController emptyController(empty.db());
    emptyController.load();
    VehiclePage page(emptyController);
    page.resize(1280, 720);
    saveGalleryPicture(page, QStringLiteral("vehicles-empty-1280x720"));
}

// Width 0 keeps each dialog at its natural size with no suffix, and 420 gives the "-narrow"
// pictures.
TEST_F(VehicleGallery, Dialogs) {
    const auto& rows = controller().meterRows();
    const auto used =
        std::find_if(rows.begin(), rows.end(), [](const MeterRow& r) { return r.usageCount > 1; });
    ASSERT_NE(used, rows.end());
    for (const int width : {0, 420}) {
        const QString suffix = width ? QStringLiteral("-narrow") : QString();
        // Both kinds are rendered: new entry (nullopt) and editing an existing record, with the
        // first and the last of the controller's vehicles and the reading with more than one tire.
        VehicleDialog add(controller(), std::nullopt, nullptr);
        VehicleDialog edit(controller(), controller().vehicles().front(), nullptr);
        VehicleDialog ended(controller(), controller().vehicles().back(), nullptr);
        MeterDialog reading(controller(), std::nullopt, Date(2025, 1, 31), nullptr);
        MeterDialog correction(controller(), *used, Date(2025, 1, 31), nullptr);
        for (QDialog* dialog : std::initializer_list<QDialog*>{&add, &edit, &ended, &reading, &correction}) {
            if (width) {
                // Narrower than they open: texts wrap onto more lines, which the height allows for.
                dialog->resize(width, dialog->sizeHint().height() + 48);
            }
        }
        saveGalleryPicture(add, QStringLiteral("vehicle-dialog-new") + suffix);
        saveGalleryPicture(edit, QStringLiteral("vehicle-dialog-edit") + suffix);
        saveGalleryPicture(ended, QStringLiteral("vehicle-dialog-edit-ended") + suffix);
        saveGalleryPicture(reading, QStringLiteral("meter-dialog-new") + suffix);
        saveGalleryPicture(correction, QStringLiteral("meter-dialog-used") + suffix);
    }
}

} // namespace

} // namespace rolvane
