// Pictures of the charts for looking at (not compared): the distance and wear dialogs and the plan
// screen's purchase chart, from the sample fleet, in a wide and a narrow window.
#include "support/sample_fleet.h"
#include "support/ui/gallery.h"
#include "ui/charts/distance_chart_dialog.h"
#include "ui/charts/wear_chart_dialog.h"
#include "ui/common/confirmation.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/plan_page/plan_page.h"
#include "ui/plan_page/purchase_chart_section.h"
#include "ui/tire_page/inspection_dialog.h"
#include "ui/tire_page/tire_page.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>

namespace rolvane {

namespace {

// Names one window size for picture file names; every gallery test loops over both entries of
// kWindows.
struct WindowSize {
    const char* name;
    QSize size;
};
// Wide is 1280×720 and narrow 700×900; each picture below is saved once per entry, with the
// entry's name as the file suffix.
const std::array kWindows{WindowSize{"wide", {1280, 720}}, WindowSize{"narrow", {700, 900}}};

using testing::saveGalleryImage;
using testing::saveGalleryPicture;
using testing::settle;

// As it opens over its window, then once more scrolled to its end.
void saveDialog(QDialog* dialog, const QString& name) {
    saveGalleryPicture(*dialog, name);
    // Looks the scroll area up by object name, so a dialog without a child called dialogScroll
    // gives only the first picture.
    auto* scroll = dialog->findChild<QScrollArea*>(QStringLiteral("dialogScroll"));
    // A maximum of 0 means the content already fits, and a second picture would repeat the first.
    if (scroll && scroll->verticalScrollBar()->maximum() > 0) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        saveGalleryPicture(*dialog, name + QStringLiteral("_end"));
    }
}

// Builds the sample fleet once for the whole suite and loads the controller, so every test here
// reads the same rows through controller().
class ChartGallery : public testing::GalleryTest {
protected:
    static void SetUpTestSuite() {
        GalleryTest::SetUpTestSuite();
        s_fleet = testing::buildSampleFleet(database(), today());
        // The controller is loaded after the fleet is written so its lists hold the new rows.
        controller().load();
    }

    // Maps a position in s_fleet.vehicleIds to the controller's loaded Vehicle with that id, and
    // throws std::runtime_error when no loaded vehicle matches.
    static const Vehicle& vehicle(std::size_t index) {
        for (const Vehicle& each : controller().vehicles()) {
            if (each.id == s_fleet.vehicleIds[index]) {
                return each;
            }
        }
        throw std::runtime_error("no vehicle");
    }

    // Finds the controller's loaded Tire by id, and throws std::runtime_error when none matches.
    static const Tire& tire(std::int64_t id) {
        for (const Tire& each : controller().tires()) {
            if (each.id == id) {
                return each;
            }
        }
        throw std::runtime_error("no tire");
    }

    // Filled in SetUpTestSuite and shared by every test of the suite, which read its ids.
    static testing::SampleFleet s_fleet;
};

testing::SampleFleet ChartGallery::s_fleet;

TEST_F(ChartGallery, DistanceDialog) {
    for (const WindowSize& window : kWindows) {
        // 1号車 reads every month end; 5号車 missed one half a year ago; 6号車 stopped reporting.
        for (const std::size_t truck : {0u, 4u, 5u}) {
            // A fresh parent sized like the window per picture. The dialog is declared after it,
            // so it is destroyed first and leaves its parent before the parent goes.
            QWidget program;
            program.resize(window.size);
            DistanceChartDialog dialog(controller(), vehicle(truck), today(), &program);
            saveDialog(&dialog, QStringLiteral("chart_distance_%1_%2").arg(truck + 1).arg(window.name));
        }
    }
}

TEST_F(ChartGallery, WearDialog) {
    // Inspected every half year; never inspected; in storage; carried as the spare.
    const std::int64_t inspected = controller().treadInspections().front().tireId;
    const std::int64_t uninspected = controller().activeInstallations().back().tireId;
    const std::pair<const char*, std::int64_t> tires[] = {{"inspected", inspected},
                                                          {"uninspected", uninspected},
                                                          {"stored", s_fleet.storedWinterTireId},
                                                          {"spare", s_fleet.spareMountedTireId}};
    for (const WindowSize& window : kWindows) {
        for (const auto& [name, id] : tires) {
            QWidget program;
            program.resize(window.size);
            WearChartDialog dialog(controller(), tire(id), today(), &program);
            // Two-argument arg fills %1 with the case and %2 with the window, e.g.
            // chart_wear_spare_narrow.
            saveDialog(&dialog, QStringLiteral("chart_wear_%1_%2").arg(name, window.name));
        }
    }
}

// A tire measured twice after it was mounted, then run on far past its replacement depth.
using WornTireGallery = testing::GalleryTest;

// Writes its own vehicle, readings, tire and inspections rather than the sample fleet, then shows
// the first loaded tire.
TEST_F(WornTireGallery, WearDialog) {
    Vehicle truck;
    truck.unitName = "1号車";
    truck.registrationNumber = "品川 100 あ 1";
    const std::int64_t vehicle = database().saveVehicle(truck);
    // Last day of the month back months before today; back 5 is the end of the month five months
    // ago.
    const auto monthEnd = [](int back) { return today().firstOfMonthPlus(-back).lastOfMonth(); };
    for (int back = 5; back >= 1; --back) {
        // Readings climb 3000 a month: back 5 gives 101000, back 1 gives 113000.
        database().saveMeterRecord({vehicle, monthEnd(back), 101000 + (5 - back) * 3000, false});
    }
    Tire worn;
    worn.number = "T001";
    worn.size = "11R22.5";
    worn.replacementDistance = 200000;
    worn.initialDistance = 78000;
    worn.initialTreadDepth = 16.0;
    worn.replacementTreadDepth = 4.0;
    worn.managementStartDate = monthEnd(6);
    const std::int64_t tire = database().saveTire(worn);
    database().install(monthEnd(5), 101000, TirePosition::frontLeft, tire, vehicle);
    // The two readings fall from 9.0 to 6.0 in one month (3000 of meter distance), leaving 2.0
    // above the replacement depth of 4.0 while readings go on for three more months.
    database().saveTreadInspection(tire, monthEnd(5), 9.0, "");
    database().saveTreadInspection(tire, monthEnd(4), 6.0, "");
    // Reload so the controller sees the rows written straight to the database.
    controller().load();
    for (const WindowSize& window : kWindows) {
        QWidget program;
        program.resize(window.size);
        WearChartDialog dialog(controller(), controller().tires().front(), today(), &program);
        saveDialog(&dialog, QStringLiteral("chart_wear_worn_past_%1").arg(window.name));
    }
}

TEST_F(ChartGallery, PlanScreenPurchaseChart) {
    for (const WindowSize& window : kWindows) {
        PlanPage page(controller());
        // Widths of 760 or more lose 230: wide gives a 1050×720 page, narrow keeps 700×900.
        page.resize(window.size - QSize(window.size.width() >= 760 ? 230 : 0, 0));
        page.show();
        settle();
        // Stops the test if the chart starts folded, since the first two pictures are meant to
        // show it open.
        ASSERT_TRUE(page.purchaseChart()->isExpanded());
        saveGalleryImage(page.grab().toImage(), QStringLiteral("chart_purchase_%1").arg(window.name));
        page.setSelectedYear(today().year() + 1);
        settle();
        saveGalleryImage(page.grab().toImage(),
                         QStringLiteral("chart_purchase_next_year_%1").arg(window.name));
        // A click folds the chart for the third picture; the second click unfolds it again before
        // the next window size's page is checked.
        page.purchaseChart()->toggleButton()->click();
        settle();
        saveGalleryImage(page.grab().toImage(), QStringLiteral("chart_purchase_folded_%1").arg(window.name));
        page.purchaseChart()->toggleButton()->click();
    }
}

// A tire measured deeper than before and one worn far faster than so far: both cards say 要確認, and
// saving such a reading asks first.
using TreadWarningGallery = testing::GalleryTest;

TEST_F(TreadWarningGallery, CardsAndQuestion) {
    // This suite has no shared setup, so it writes its own sample fleet and loads it.
    testing::buildSampleFleet(database(), today());
    controller().load();
    const InspectionRow latest = controller().treadInspections().front();
    database().saveTreadInspection(latest.tireId, today(), latest.treadDepth + 1.0, "");
    // The controller is not reloaded until below, so index 1 still reads the list loaded above,
    // untouched by the save just made.
    const InspectionRow other = controller().treadInspections()[1];
    // One tire reads 1.0 deeper than its latest depth, another 6.0 shallower, both dated today.
    database().saveTreadInspection(other.tireId, today(), other.treadDepth - 6.0, "");
    controller().load();

    for (const WindowSize& window : kWindows) {
        TirePage page(controller());
        page.resize(window.size - QSize(window.size.width() >= 760 ? 230 : 0, 0));
        page.show();
        settle();
        saveGalleryImage(page.grab().toImage(), QStringLiteral("tires_needing_check_%1").arg(window.name));
    }

    TirePage page(controller());
    page.resize(1050, 720);
    page.show();
    const Tire* tire = nullptr;
    for (const Tire& each : controller().tires()) {
        if (each.id == latest.tireId) {
            tire = &each;
        }
    }
    ASSERT_NE(tire, nullptr);
    auto* dialog = static_cast<InspectionDialog*>(page.openInspectionDialog(*tire));
    // Enters 2.0 above the latest reading, deeper than before, so confirming has to ask first.
    dialog->depthField()->edit()->setText(QString::number(latest.treadDepth + 2.0));
    settle();
    QImage question;
    // Queued before confirm: the question's own event loop runs this timer, which grabs the modal
    // widget that is not the inspection dialog and rejects it so confirm returns. If no question
    // opens, question stays null and the assert below fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* asked = QApplication::activeModalWidget(); asked && asked != dialog) {
            question = asked->grab().toImage();
            static_cast<QDialog*>(asked)->reject();
        }
    });
    dialog->confirm();
    ASSERT_FALSE(question.isNull());
    saveGalleryImage(question, QStringLiteral("inspection_tread_warning"));
    // Closes the inspection dialog after the question was answered with a reject.
    dialog->reject();
}

} // namespace

} // namespace rolvane
