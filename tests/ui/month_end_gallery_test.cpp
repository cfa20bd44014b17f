// Renders the month-end readings sheet and the vehicles screen's reminder from the sample fleet to
// PNG files in $ROLVANE_GALLERY_DIR, wide and narrow: a typed row, a correction of a reading the
// history uses, a zero month, a refused and an unusual value.
#include "presentation/month_end.h"
#include "support/sample_fleet.h"
#include "support/ui/gallery.h"
#include "ui/common/formats.h"
#include "ui/vehicle_page/month_end_dialog.h"
#include "ui/vehicle_page/month_end_model.h"
#include "ui/vehicle_page/month_end_table.h"
#include "ui/vehicle_page/vehicle_page.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

class MonthEndGallery : public testing::GalleryTest {
protected:
    // The sample fleet read up to the month end before the newest passed one; 2号車 has a tire
    // mounted on the newest one, which records its reading there.
    static void SetUpTestSuite() {
        GalleryTest::SetUpTestSuite();
        const Date monthEnd = latestMonthEnd(today());
        const testing::SampleFleet fleet = testing::buildSampleFleet(database(), monthEnd.firstOfMonth());
        controller().load();
        const std::int64_t second = fleet.vehicleIds[1];
        database().install(monthEnd, latestOdometer(second) + 8100, TirePosition::other,
                           fleet.storedWinterTireId, second);
        controller().load();
    }
    static std::int64_t latestOdometer(std::int64_t vehicle) {
        for (const MeterRow& row : controller().meterRows()) {
            if (row.vehicleId == vehicle) {
                return row.odometer;
            }
        }
        return 0;
    }
};

TEST_F(MonthEndGallery, Sheet) {
    for (const QSize size : {QSize(1280, 720), QSize(700, 900)}) {
        QWidget window;
        window.resize(size);
        MonthEndDialog dialog(controller(), latestMonthEnd(today()), today(), &window);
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
        VehiclePage page(controller());
        page.resize(size);
        testing::saveGalleryPicture(
            page, QStringLiteral("vehicles-month-end-banner-%1x%2").arg(size.width()).arg(size.height()));
    }
}

} // namespace
} // namespace rolvane
