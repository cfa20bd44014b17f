// The charts where they hook in: what each shows is the core's figures, every chart has a name, a
// description and a table, and the tread warning questions a reading before it is saved.
#include "app_controller.h"
#include "domain/tread_warnings.h"
#include "presentation/distance_chart.h"
#include "support/plan_fleet.h"
#include "support/temp_database.h"
#include "ui/charts/chart_look.h"
#include "ui/charts/distance_chart_dialog.h"
#include "ui/charts/figure_table.h"
#include "ui/charts/wear_chart_dialog.h"
#include "ui/common/confirmation.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/plan_page/plan_page.h"
#include "ui/plan_page/purchase_chart_section.h"
#include "ui/tire_page/inspection_dialog.h"
#include "ui/tire_page/tire_list_model.h"
#include "ui/tire_page/tire_page.h"
#include "ui/vehicle_page/vehicle_page.h"

#include <QAbstractBarSeries>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsSimpleTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// Takes the bar sets from the chart's first series, which these charts draw as bars.
QList<QBarSet*> barSets(ChartView* view) {
    return qobject_cast<QAbstractBarSeries*>(view->chart()->series().front())->barSets();
}

// Reads one row of a figure table as text, each column through the model's display role.
QStringList tableRow(const FigureTableView* table, int row) {
    QStringList cells;
    for (int column = 0; column < table->model()->columnCount(); ++column) {
        cells << table->model()->index(row, column).data().toString();
    }
    return cells;
}

// The texts drawn into the chart beside the library's own: notes and level axis captions.
QStringList drawnTexts(const QChart* chart) {
    // Looks at each child item of the chart and one level below it; deeper texts are not found.
    QStringList texts;
    for (const QGraphicsItem* item : chart->childItems()) {
        if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(item)) {
            texts << text->text();
        }
        for (const QGraphicsItem* child : item->childItems()) {
            if (const auto* text = dynamic_cast<const QGraphicsSimpleTextItem*>(child)) {
                texts << text->text();
            }
        }
    }
    return texts;
}

QStringList axisTitles(const QChart* chart, Qt::Orientation orientation) {
    QStringList titles;
    for (const QAbstractAxis* axis : chart->axes(orientation)) {
        titles << axis->titleText();
    }
    return titles;
}

// Converts the core's std::string lists to QStrings so they compare with what the widgets show.
QStringList toStrings(const std::vector<std::string>& texts) {
    QStringList result;
    for (const std::string& text : texts) {
        result << toQString(text);
    }
    return result;
}

class ChartDialogsTest : public ::testing::Test {
protected:
    // Confirmation keeps a queued answer and a last question across tests; resetting it on both
    // ends keeps each test's questions its own.
    ChartDialogsTest() { Confirmation::reset(); }
    ~ChartDialogsTest() override { Confirmation::reset(); }

    // Saved straight to the database, so the controller sees it only after load().
    std::int64_t addVehicle() {
        Vehicle vehicle;
        vehicle.unitName = "1号車";
        vehicle.registrationNumber = "品川 100 あ 1";
        return database->saveVehicle(vehicle);
    }

    // 16 mm when new, 4 mm at replacement, 100,000 km replacement distance, starting from zero km.
    std::int64_t addTire(const std::string& number) {
        Tire tire;
        tire.number = number;
        tire.replacementDistance = 100000;
        tire.initialDistance = 0;
        tire.initialTreadDepth = 16.0;
        tire.replacementTreadDepth = 4.0;
        tire.managementStartDate = Date(2023, 1, 1);
        return database->saveTire(tire);
    }

    // Searches the controller's loaded tires, so load() must have run; an unknown number throws.
    const Tire& tireNumbered(const std::string& number) {
        for (const Tire& tire : controller.tires()) {
            if (tire.number == number) {
                return tire;
            }
        }
        throw std::runtime_error(number);
    }

    testing::TempDatabase database;
    AppController controller{database.db()};
};

TEST_F(ChartDialogsTest, VehicleMenuShowsTheMonthlyDistances) {
    const std::int64_t vehicle = addVehicle();
    // Two month ends in a row, then one missing: one month with a distance, the others gaps.
    const Date lastMonthEnd = today().firstOfMonthPlus(-1).lastOfMonth();
    const Date monthEndBefore = today().firstOfMonthPlus(-2).lastOfMonth();
    database->saveMeterRecord({vehicle, monthEndBefore, 10000, false});
    // 13,200 − 10,000 gives the 3,200 km that the last bar and the table show.
    database->saveMeterRecord({vehicle, lastMonthEnd, 13200, false});
    controller.load();
    VehiclePage page(controller);
    page.show();

    // The distance chart is the menu's last action.
    const std::unique_ptr<QMenu> menu(page.createVehicleMenu(0));
    menu->actions().last()->trigger();
    auto* dialog = page.findChild<DistanceChartDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->windowTitle(), "1号車の月間走行距離");
    // The dialog's figures must equal what the core computes from the same inputs.
    const DistanceChart expected = distanceChart(controller.vehicles().front(), controller.meterRows(),
                                                 controller.setting(Setting::averageMonths), today());
    EXPECT_EQ(dialog->figures().months, expected.months);

    // The bars are the figures: the last month's distance, and gaps as full-height hatching.
    const QList<QBarSet*> sets = barSets(dialog->chartView());
    ASSERT_EQ(sets.size(), 2);
    // Index kDistanceChartMonths − 1 is the last month, with 3,200 km and no gap hatching. Index 0
    // is the oldest month, with no reading, so it has no distance and full-height hatching up to
    // the axis maximum.
    EXPECT_EQ(sets[0]->at(kDistanceChartMonths - 1), 3200);
    EXPECT_EQ(sets[1]->at(kDistanceChartMonths - 1), 0);
    EXPECT_EQ(sets[0]->at(0), 0);
    EXPECT_EQ(sets[1]->at(0), expected.axis.maximum);

    EXPECT_EQ(dialog->chartView()->accessibleName(), "月間走行距離グラフ");
    EXPECT_EQ(dialog->chartView()->accessibleDescription(), toQString(expected.description));
    // The chart takes the focus when the dialog opens.
    EXPECT_EQ(QApplication::focusWidget(), dialog->chartView());
    // Fatal mode aborts on any breach of the model contract by the table.
    QAbstractItemModelTester tester(dialog->table()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(dialog->table()->model()->rowCount(), kDistanceChartMonths);
    // Row 0 is the newest month, as its 3,200 km shows: the table runs in the opposite order to
    // the bars.
    EXPECT_EQ(tableRow(dialog->table(), 0), toStrings(expected.table.rows[0]));
    EXPECT_EQ(tableRow(dialog->table(), 0)[1], "3,200km");
    dialog->closeButton()->click();
    EXPECT_FALSE(dialog->isVisible());
}

// 1号車 was read at two month ends half a year ago: no month of the averaging period has a distance.
TEST_F(ChartDialogsTest, DistanceChartWithoutAMeanSaysWhyAndFitsANarrowWindow) {
    const std::int64_t vehicle = addVehicle();
    database->saveMeterRecord({vehicle, today().firstOfMonthPlus(-7).lastOfMonth(), 10000, false});
    database->saveMeterRecord({vehicle, today().firstOfMonthPlus(-6).lastOfMonth(), 13200, false});
    controller.load();
    // A wide and a narrow program window; the dialog must fit inside each with 32 px to spare in
    // width and in height.
    for (const QSize window : {QSize(1280, 720), QSize(700, 900)}) {
        SCOPED_TRACE(window.width());
        QWidget program;
        program.resize(window);
        DistanceChartDialog dialog(controller, controller.vehicles().front(), today(), &program);
        dialog.show();
        QApplication::processEvents();
        EXPECT_LE(dialog.width(), window.width() - 32);
        EXPECT_LE(dialog.height(), window.height() - 32);
        const QChart* chart = dialog.chartView()->chart();
        EXPECT_TRUE(drawnTexts(chart).contains("平均対象期間に記録がありません"));
        // The unit stands level above the axis, not turned on its side.
        EXPECT_EQ(axisTitles(chart, Qt::Vertical), QStringList{""});
        EXPECT_TRUE(drawnTexts(chart).contains("km"));
        // Every month or every other one is named, the first one always.
        auto* months = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).front());
        ASSERT_NE(months, nullptr);
        EXPECT_GE(months->count(), kDistanceChartMonths / 2);
        // Two-line month labels are compared with their line break written as <br>, the way the
        // axis holds them.
        EXPECT_EQ(months->categoriesLabels().front(),
                  toQString(dialog.figures().monthLabels.front()).replace("\n", "<br>"));
        // Eight rows of the table show without scrolling.
        const auto* scroll = dialog.findChild<QScrollArea*>(QStringLiteral("dialogScroll"));
        const FigureTableView* table = dialog.table();
        // The header's height plus eight fixed-height rows marks the bottom of the eighth row.
        // Mapped into the scroll viewport, that point must not lie below the viewport's bottom.
        const int eighthRowEnd = table->horizontalHeader()->height() + 8 * FigureTableView::rowHeight;
        EXPECT_LE(table->mapTo(scroll->viewport(), QPoint(0, eighthRowEnd)).y(),
                  scroll->viewport()->height());
    }
}

TEST_F(ChartDialogsTest, ChartsOverADialogFitTheProgramsWindow) {
    addTire("T001");
    controller.load();
    QWidget program;
    program.resize(700, 900);
    // The expected size is the 700×900 program window less 32, not anything based on this 500×400
    // parent dialog.
    QDialog history(&program);
    history.resize(500, 400);
    WearChartDialog dialog(controller, tireNumbered("T001"), today(), &history);
    EXPECT_EQ(dialog.width(), 700 - 32);
    EXPECT_EQ(dialog.height(), 900 - 32);
    const QChart* chart = dialog.chartView()->chart();
    EXPECT_EQ(axisTitles(chart, Qt::Vertical), QStringList{""});
    // The vertical unit is drawn as level text, not as the axis title.
    EXPECT_TRUE(drawnTexts(chart).contains("残り溝（mm）"));
    EXPECT_EQ(axisTitles(chart, Qt::Horizontal), QStringList{"累計距離（km）"});
}

TEST_F(ChartDialogsTest, TireCardMenuShowsTheWearOfTheForecast) {
    const std::int64_t vehicle = addVehicle();
    const std::int64_t tire = addTire("T001");
    const Date start = today().firstOfMonthPlus(-6).lastOfMonth();
    database->saveMeterRecord({vehicle, start, 10000, false});
    // Installed at the first reading. The five month ends after it add 2,000 km each: 12,000 five
    // months back up to 20,000 at last month's end.
    database->install(start, 10000, TirePosition::frontLeft, tire, vehicle);
    for (int back = 5; back >= 1; --back) {
        database->saveMeterRecord(
            {vehicle, today().firstOfMonthPlus(-back).lastOfMonth(), 10000 + (6 - back) * 2000, false});
    }
    // Together with the starting 16.0 mm, this gives the two observations the table must list.
    database->saveTreadInspection(tire, today().firstOfMonthPlus(-1).lastOfMonth(), 14.0, "");
    controller.load();
    TirePage page(controller);
    page.show();

    // The wear chart is the card menu's last action.
    QMenu* menu = page.openCardMenu(page.list()->model()->index(0, 0));
    ASSERT_NE(menu, nullptr);
    menu->actions().last()->trigger();
    QApplication::processEvents();
    auto* dialog = page.findChild<WearChartDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "T001の摩耗");

    // The controller's own inputs; with a single tire, the first plan is that tire's.
    const PlanInputs inputs{
        controller.tires(),     controller.activeInstallations(), controller.installationRows(),
        controller.meterRows(), controller.treadInspections(),    controller.setting(Setting::averageMonths)};
    const ReplacementPlan plan = createPlans(inputs, today()).front();
    EXPECT_EQ(dialog->figures().plan, plan);
    EXPECT_TRUE(plan.estimatedTreadDepth);
    // The verdict lines are shown joined by line breaks.
    EXPECT_EQ(dialog->verdictLabel()->text(), toStrings(dialog->figures().verdict).join("\n"));
    EXPECT_EQ(dialog->chartView()->accessibleName(), "摩耗グラフ");
    EXPECT_FALSE(dialog->chartView()->accessibleDescription().isEmpty());
    EXPECT_EQ(dialog->observationTable()->model()->rowCount(), 2);
    EXPECT_EQ(dialog->forecastTable()->model()->rowCount(), int(dialog->figures().forecast.rows.size()));
    dialog->reject();
}

TEST_F(ChartDialogsTest, TreadWarningAsksAndTheCardSaysNeedsCheck) {
    const std::int64_t tire = addTire("T001");
    // A first inspection at 14.0 mm; the card has no check note yet.
    database->saveTreadInspection(tire, Date(2024, 1, 31), 14.0, "");
    controller.load();
    TirePage page(controller);
    page.show();
    const QModelIndex card = page.list()->model()->index(0, 0);
    EXPECT_EQ(card.data(TireListModel::NeedsCheckRole).toString(), "");

    // A normal reading asks nothing.
    QPointer<InspectionDialog> dialog =
        static_cast<InspectionDialog*>(page.openInspectionDialog(tireNumbered("T001")));
    dialog->depthField()->setText("13.5");
    dialog->confirm();
    // 13.5 is shallower than 14.0, so nothing is asked and the reading is saved, making two
    // inspections.
    EXPECT_EQ(Confirmation::lastQuestion(), std::nullopt);
    ASSERT_EQ(database->treadInspections().size(), 2u);

    // Deeper than before: "キャンセル" keeps the dialog and saves nothing; "このまま保存" saves.
    dialog = static_cast<InspectionDialog*>(page.openInspectionDialog(tireNumbered("T001")));
    // 15.0 is deeper than the 13.5 saved last, so the warning must ask first.
    dialog->depthField()->setText("15.0");
    Confirmation::setNextAnswer(false);
    dialog->confirm();
    const Question asked{"残り溝の確認", "前回の点検より溝が深くなっています。入力を確認してください。",
                         "このまま保存"};
    EXPECT_EQ(Confirmation::lastQuestion(), asked);
    EXPECT_TRUE(dialog->isVisible());
    // front() is the newest inspection: 13.5 here, and 15.0 once the second answer saves it.
    EXPECT_EQ(database->treadInspections().front().treadDepth, 13.5);
    Confirmation::setNextAnswer(true);
    dialog->confirm();
    EXPECT_EQ(database->treadInspections().front().treadDepth, 15.0);

    // The card is read again through a fresh index after refresh.
    page.refresh();
    const QModelIndex marked = page.list()->model()->index(0, 0);
    EXPECT_EQ(marked.data(TireListModel::NeedsCheckRole).toString(),
              "前回の点検より溝が深くなっています。入力を確認してください。");
    // Screen readers get 要確認 in the card's accessible text.
    EXPECT_TRUE(marked.data(Qt::AccessibleTextRole).toString().contains("要確認"));
}

TEST_F(ChartDialogsTest, PlanScreenPurchasesAddUpAndStayFolded) {
    // The plan fleet is filled relative to today, so the figures move with the date.
    testing::fillPlanFleet(database.db(), today());
    controller.load();
    auto page = std::make_unique<PlanPage>(controller);
    page->show();
    PurchaseChartSection* section = page->purchaseChart();
    ASSERT_TRUE(section->isExpanded());
    const PurchaseChart& figures = section->figures();
    EXPECT_EQ(figures.year, today().year());
    // Row 12 follows the twelve month rows; its last cell is the year total, which must match the
    // budget the page shows.
    EXPECT_EQ(tableRow(section->table(), 12).last(), page->yearBudgetValue()->text());
    const QList<QBarSet*> sets = barSets(section->chartView());
    for (int month = 0; month < 12; ++month) {
        // Each bar is the month's amount as a double, starting with month 0.
        EXPECT_EQ(sets[0]->at(month), double(figures.amounts[std::size_t(month)])) << month;
    }
    // The legend names the amount in yen; the axis repeats nothing.
    EXPECT_EQ(axisTitles(section->chartView()->chart(), Qt::Vertical), QStringList{""});
    // Another year recomputes the figures, the total row and the description.
    page->setSelectedYear(today().year() + 1);
    EXPECT_EQ(section->figures().year, today().year() + 1);
    EXPECT_EQ(tableRow(section->table(), 12).last(), page->yearBudgetValue()->text());
    EXPECT_EQ(section->chartView()->accessibleDescription(), toQString(section->figures().description));

    // Folded, and still folded on the next visit of the screen.
    section->toggleButton()->click();
    EXPECT_FALSE(section->isExpanded());
    EXPECT_EQ(section->toggleButton()->accessibleName(), "グラフを表示");
    // A new page on the same controller starts folded, so the folded state outlives the page.
    page = std::make_unique<PlanPage>(controller);
    EXPECT_FALSE(page->purchaseChart()->isExpanded());
    page->purchaseChart()->toggleButton()->click();
    EXPECT_TRUE(page->purchaseChart()->isExpanded());
}

} // namespace
} // namespace rolvane
