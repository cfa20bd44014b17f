// A fleet with years of daily readings: the vehicles screen must refresh and scroll without a
// noticeable pause. Prints the measured figures.
#include "app_controller.h"
#include "support/temp_database.h"
#include "ui/common/scroll_page.h"
#include "ui/vehicle_page/data_table.h"
#include "ui/vehicle_page/vehicle_page.h"

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>

namespace rolvane {
namespace {

constexpr int kVehicles = 6;
constexpr int kDays = 5000;

// Written straight into the table in one transaction: the store's checked writes would take minutes.
void writeDailyReadings(AppDatabase& database) {
    SQLite::Database& db = database.db();
    SQLite::Transaction transaction(db);
    SQLite::Statement insert(db,
                             "INSERT INTO meter_records (vehicle_id, record_date, odometer, confirmed_zero) "
                             "VALUES (?, ?, ?, 0)");
    for (int vehicle = 1; vehicle <= kVehicles; ++vehicle) {
        const std::int64_t id = database.saveVehicle(
            Vehicle{std::nullopt, std::to_string(vehicle), "品川 " + std::to_string(vehicle), "", true});
        for (int day = 0; day < kDays; ++day) {
            insert.bind(1, id);
            insert.bind(2, Date(2010, 1, 1).addDays(day).text());
            insert.bind(3, std::int64_t(10000 + day * 250));
            insert.exec();
            insert.reset();
        }
    }
    transaction.commit();
}

double milliseconds(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

TEST(VehiclePageBenchmark, ThirtyThousandReadingsRefreshAndScrollQuickly) {
    testing::TempDatabase database;
    writeDailyReadings(database.db());
    AppController controller(database.db());
    controller.load();
    ASSERT_EQ(controller.meterRows().size(), std::size_t(kVehicles * kDays));

    VehiclePage page(controller);
    page.resize(1050, 720);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QScrollBar* vertical = page.scrollPage()->verticalScrollBar();
    vertical->setValue(vertical->maximum() / 2);
    QApplication::processEvents();

    QElapsedTimer timer;
    timer.start();
    page.refresh();
    QApplication::processEvents();
    page.repaint();
    const double refresh = milliseconds(timer);

    // One screen step per frame, the way a wheel or a dragged scroll bar moves the page.
    constexpr int kFrames = 60;
    timer.restart();
    for (int frame = 0; frame < kFrames; ++frame) {
        vertical->setValue(vertical->value() + 90);
        page.repaint();
    }
    const double perFrame = milliseconds(timer) / kFrames;

    std::cout << "[ figures  ] " << controller.meterRows().size() << " readings: refresh and repaint "
              << refresh << " ms, scroll step " << perFrame << " ms per frame" << std::endl;
    EXPECT_EQ(vertical->value(), vertical->maximum() / 2 + kFrames * 90);
    // Generous bounds for a shared machine; typical figures are printed above.
    EXPECT_LT(refresh, 250.0);
    EXPECT_LT(perFrame, 40.0);
}

} // namespace
} // namespace rolvane
