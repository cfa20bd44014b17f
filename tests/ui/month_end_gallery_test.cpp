// Renders the month-end readings sheet and the vehicles screen's reminder from the sample fleet to
// PNG files in $ROLVANE_GALLERY_DIR, wide and narrow: a typed row, a correction of a reading the
// history uses, a zero month, a refused and an unusual value.
#include "app_controller.h"
#include "gallery_folder.h"
#include "presentation/month_end.h"
#include "support/sample_fleet.h"
#include "support/temp_database.h"
#include "ui/common/formats.h"
#include "ui/theme.h"
#include "ui/vehicle_page/month_end_dialog.h"
#include "ui/vehicle_page/month_end_model.h"
#include "ui/vehicle_page/month_end_table.h"
#include "ui/vehicle_page/vehicle_page.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace rolvane {
namespace {

class MonthEndGallery : public ::testing::Test {
protected:
    // The sample fleet read up to the month end before the newest passed one; 2号車 has a tire
    // mounted on the newest one, which records its reading there.
    static void SetUpTestSuite() {
        theme::applyTheme(*qApp);
        s_database = new testing::TempDatabase;
        const Date monthEnd = latestMonthEnd(today());
        const testing::SampleFleet fleet =
            testing::buildSampleFleet(s_database->db(), monthEnd.firstOfMonth());
        s_controller = new AppController(s_database->db());
        s_controller->load();
        const std::int64_t second = fleet.vehicleIds[1];
        s_database->db().install(monthEnd, latestOdometer(second) + 8100, TirePosition::other,
                                 fleet.storedWinterTireId, second);
        s_controller->load();
    }
    static void TearDownTestSuite() {
        delete s_controller;
        delete s_database;
    }
    static std::int64_t latestOdometer(std::int64_t vehicle) {
        for (const MeterRow& row : s_controller->meterRows()) {
            if (row.vehicleId == vehicle) {
                return row.odometer;
            }
        }
        return 0;
    }

    static testing::TempDatabase* s_database;
    static AppController* s_controller;
};

testing::TempDatabase* MonthEndGallery::s_database = nullptr;
AppController* MonthEndGallery::s_controller = nullptr;

TEST_F(MonthEndGallery, Sheet) {
    for (const QSize size : {QSize(1280, 720), QSize(700, 900)}) {
        QWidget window;
        window.resize(size);
        MonthEndDialog dialog(*s_controller, latestMonthEnd(today()), today(), &window);
        MonthEndModel& model = *dialog.model();
        // Each value relative to the row's previous reading.
        const auto typeInto = [&](int row, std::int64_t distance) {
            const std::int64_t previous = model.sheet().vehicle(std::size_t(row)).previous->odometer;
            model.setData(model.index(row, MonthEndModel::value), QString::number(previous + distance));
        };
        typeInto(0, 9420);  // an ordinary month
        typeInto(1, 8300);  // moves 2号車's reading and the winter tire's mounting with it
        typeInto(2, 0);     // stood still: the zero tick
        typeInto(3, -1200); // below the previous reading: refused
        typeInto(4, 41000); // far above the average month
        dialog.table()->editRow(0);
        testing::saveGalleryPicture(
            dialog, QStringLiteral("month-end-sheet-%1x%2").arg(size.width()).arg(size.height()));
        // A value copied with a space between its digits.
        model.setData(model.index(3, MonthEndModel::value), QStringLiteral("404 013"));
        testing::saveGalleryPicture(
            dialog, QStringLiteral("month-end-sheet-space-%1x%2").arg(size.width()).arg(size.height()));
    }
}

TEST_F(MonthEndGallery, BannerOnTheVehiclesScreen) {
    for (const QSize size : {QSize(1280, 720), QSize(700, 900)}) {
        VehiclePage page(*s_controller);
        page.resize(size);
        testing::saveGalleryPicture(
            page, QStringLiteral("vehicles-month-end-banner-%1x%2").arg(size.width()).arg(size.height()));
    }
}

} // namespace
} // namespace rolvane
