// Pictures of the plan screen's cost section and of the tires screen's old tires, from a generated
// fleet with full records whose spare tires have stayed on their trucks for seven years (for looking
// at, not compared).
#include "app_controller.h"
#include "fleet/generated_fleet.h"
#include "support/temp_database.h"
#include "support/ui/application_look.h"
#include "support/ui/gallery.h"
#include "ui/charts/figure_table.h"
#include "ui/common/formats.h"
#include "ui/plan_page/plan_page.h"
#include "ui/plan_page/tire_cost_section.h"
#include "ui/tire_page/tire_filter_chips.h"
#include "ui/tire_page/tire_page.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace rolvane {

namespace {

struct CostWindowSize {
    const char* name;
    QSize size;
};
// The screen area beside the navigation rail at 1280x720, and a narrow window (drawer, full width).
const CostWindowSize kCostWindows[] = {{"wide", {1280 - 230, 720}}, {"narrow", {700, 900}}};

class TireCostGallery : public ::testing::Test {
protected:
    TireCostGallery() {
        fleet::buildFleet(database.db(), {.vehicles = 12, .years = 7, .fullRecords = true}, today());
        controller.load();
    }

    testing::ScopedTheme look;
    testing::TempDatabase database;
    AppController controller{database.db()};
};

// The section from its heading, and again from its table.
TEST_F(TireCostGallery, PlanScreenSection) {
    for (const CostWindowSize& window : kCostWindows) {
        PlanPage page(controller);
        page.resize(window.size);
        page.show();
        testing::settle(5);
        auto* scroll = page.findChild<QScrollArea*>();
        TireCostSection* section = page.costSection();
        for (const auto& [part, top] : {std::pair{"", static_cast<QWidget*>(section)},
                                        std::pair{"_table", static_cast<QWidget*>(section->table())}}) {
            scroll->verticalScrollBar()->setValue(top->mapTo(scroll->widget(), QPoint(0, 0)).y() - 16);
            testing::settle(5);
            EXPECT_TRUE(
                page.grab().save(testing::galleryFile(QString("plan_costs%1_%2").arg(part, window.name))));
        }
    }
}

TEST_F(TireCostGallery, OldTiresOnTheTiresScreen) {
    for (const CostWindowSize& window : kCostWindows) {
        TirePage page(controller);
        page.resize(window.size);
        page.show();
        page.filterChips()->chip(TireFilter::old)->click();
        testing::settle(5);
        ASSERT_GT(page.list()->model()->rowCount(), 0);
        EXPECT_TRUE(page.grab().save(testing::galleryFile(QString("tires_old_%1").arg(window.name))));
    }
}

} // namespace

} // namespace rolvane
