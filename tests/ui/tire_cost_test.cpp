// The plan screen's cost section, and the age of tires on the tires screen.
#include "app_controller.h"
#include "fleet/generated_fleet.h"
#include "presentation/tire_cost_texts.h"
#include "support/temp_database.h"
#include "support/ui/application_look.h"
#include "ui/charts/chart_look.h"
#include "ui/charts/figure_table.h"
#include "ui/common/file_chooser.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/plan_page/plan_page.h"
#include "ui/plan_page/tire_cost_section.h"
#include "ui/tire_page/tire_card_delegate.h"
#include "ui/tire_page/tire_filter_chips.h"
#include "ui/tire_page/tire_list_model.h"
#include "ui/tire_page/tire_page.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace rolvane {

namespace {

// Fixture for the cost section. Members are built in declaration order, so the database exists
// before the controller takes its handle, and the page, declared last, is destroyed first, before
// the controller it was built on. ScopedTheme applies the application look for each test and hands
// the previous look back afterwards.
class TireCostSectionTest : public ::testing::Test {
protected:
    // FileChooser's answers are set through static calls, so they are reset here so that a path
    // queued by one test never reaches the next.
    ~TireCostSectionTest() override { FileChooser::reset(); }

    // Loads the controller only now, after the test has built its fleet, so the page is built from
    // the rows already saved. It uses the wide screen area (1280 less the 230-pixel rail), and
    // processEvents lets layout and pending updates run before the section is read.
    TireCostSection* showPlanScreen() {
        controller.load();
        page = std::make_unique<PlanPage>(controller);
        page->resize(1280 - 230, 720);
        page->show();
        QApplication::processEvents();
        return page->costSection();
    }

    testing::ScopedTheme look;
    testing::TempDatabase database;
    AppController controller{database.db()};
    std::unique_ptr<PlanPage> page;
};

// On a generated fleet with full records: every bar stands for the figure of its table row, the
// cheapest at the top.
TEST_F(TireCostSectionTest, BarsAndTablesShowTheSameFigures) {
    fleet::buildFleet(database.db(), {.vehicles = 6, .years = 4, .fullRecords = true}, today());
    TireCostSection* section = showPlanScreen();
    const CostChart& figures = section->figures();
    FigureTableModel* table = section->table()->figures();
    // Checks the table model's consistency while it lives; in Warning mode problems are reported
    // as Qt warnings instead of stopping the test.
    QAbstractItemModelTester tester(table, QAbstractItemModelTester::FailureReportingMode::Warning);

    const int groups = int(figures.bars.size());
    ASSERT_GE(groups, 5);
    ASSERT_EQ(table->rowCount(), groups);
    ASSERT_EQ(section->chartTable()->figures()->rowCount(), groups);
    ASSERT_EQ(section->finishedBars()->count(), groups);
    // One label per group on the vertical category axis; these labels break lines with <br> where
    // the figures use \n, hence the replace below.
    const QStringList names =
        static_cast<QCategoryAxis*>(section->chartView()->chart()->axes(Qt::Vertical)[0])->categoriesLabels();
    for (int row = 0; row < groups; ++row) {
        SCOPED_TRACE(row);
        // Table rows run from the top, while bar slots are counted from the axis bottom, so row 0
        // (the cheapest) is slot groups-1. With 6 groups, row 2 maps to slot 3.
        const int slot = groups - 1 - row;
        // A zero bar stands for no figure, so it becomes nullopt and costText gives the same text
        // the table shows for a missing cost.
        const auto shown = [](double cost) { return cost > 0 ? std::optional(cost) : std::nullopt; };
        EXPECT_EQ(toQString(costText(shown(section->finishedBars()->at(slot)))),
                  table->index(row, costColumn).data().toString());
        // The projection cell may carry more text after the cost, so only its start is compared.
        EXPECT_TRUE(table->index(row, projectionColumn)
                        .data()
                        .toString()
                        .startsWith(toQString(costText(shown(section->projectedBars()->at(slot))))));
        EXPECT_EQ(QString(names[slot]).replace("<br>", "\n"),
                  toQString(figures.bars[std::size_t(row)].label));
        // A reference row is marked in the chart by its finished bar being selected; the selection
        // must match finishedReference row by row.
        EXPECT_EQ(section->finishedBars()->selectedBars().contains(slot),
                  figures.bars[std::size_t(row)].finishedReference);
        // Any foreground role on the first cell means the row is drawn faint. That must happen
        // exactly when the remarks begin with "参考".
        const bool faint = table->index(row, 0).data(Qt::ForegroundRole).isValid();
        EXPECT_EQ(faint, table->index(row, remarksColumn).data().toString().startsWith("参考"));
    }
    EXPECT_TRUE(section->table()->isVisible());
    EXPECT_TRUE(section->emptyLabel()->isHidden());
    EXPECT_EQ(section->chartView()->accessibleName(), "銘柄別コストグラフ");
    EXPECT_EQ(section->chartView()->accessibleDescription(), toQString(figures.description));
    EXPECT_EQ(section->table()->accessibleName(), "銘柄別コスト");
}

// Tab walks the section in reading order: its export, the chart, the chart's figures, the table.
TEST_F(TireCostSectionTest, TabReachesTheExportTheChartAndBothTables) {
    fleet::buildFleet(database.db(), {.vehicles = 2, .years = 3, .fullRecords = true}, today());
    TireCostSection* section = showPlanScreen();

    QList<QWidget*> tabStops;
    // Walks the focus chain once around, from the section back to itself, keeping descendants that
    // are visible, take Tab focus and have no focus proxy.
    for (QWidget* w = section->nextInFocusChain(); w != section; w = w->nextInFocusChain()) {
        // As Tab skips them: a chart's viewport hands its focus to the chart.
        if (section->isAncestorOf(w) && w->isVisible() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy()) {
            tabStops.append(w);
        }
    }
    EXPECT_EQ(tabStops, (QList<QWidget*>{section->exportButton(), section->chartView(), section->chartTable(),
                                         section->table()}));
    EXPECT_EQ(section->chartTable()->accessibleName(), "銘柄別1,000kmあたりコストの表");
}

// No fleet is built, so there are no tires: the empty label shows, the table is hidden and export
// is disabled.
TEST_F(TireCostSectionTest, WithoutFinishedOrRunningTiresItSaysSo) {
    TireCostSection* section = showPlanScreen();
    EXPECT_TRUE(section->emptyLabel()->isVisible());
    EXPECT_FALSE(section->table()->isVisible());
    EXPECT_FALSE(section->exportButton()->isEnabled());
}

TEST_F(TireCostSectionTest, ExportWritesTheTableIntoTheChosenFolder) {
    fleet::buildFleet(database.db(), {.vehicles = 2, .years = 3, .fullRecords = true}, today());
    TireCostSection* section = showPlanScreen();
    testing::TempDir folder;
    EXPECT_EQ(section->exportButton()->accessibleName(), "銘柄別コストをエクスポート");

    // nullopt stands for cancelling the folder choice. Nothing may be written, but the chooser's
    // title is still recorded.
    FileChooser::setNextPath(std::nullopt);
    QTest::mouseClick(section->exportButton(), Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(FileChooser::lastTitle(), "銘柄別コストの保存先を選択");

    FileChooser::setNextPath(toQString(folder.path().string()));
    QTest::mouseClick(section->exportButton(), Qt::LeftButton);
    // Expected path: the chosen folder, the fixed prefix, today's date as eight digits (yyyyMMdd)
    // and .xlsx.
    const QString workbook = toQString(folder.path().string()) + "/銘柄別コスト_" +
                             toQDate(today()).toString("yyyyMMdd") + ".xlsx";
    ASSERT_NE(Snackbar::shownIn(page->window()), nullptr);
    EXPECT_EQ(Snackbar::shownIn(page->window())->text(), "銘柄別コストを出力しました：" + workbook);
    EXPECT_TRUE(std::filesystem::exists(toStdString(workbook)));

    // A path named inside the temporary folder that the test never creates. Exporting there must
    // end in an error snackbar instead of a written file.
    FileChooser::setNextPath(toQString(folder.file("removed meanwhile")));
    QTest::mouseClick(section->exportButton(), Qt::LeftButton);
    ASSERT_NE(Snackbar::shownIn(page->window()), nullptr);
    EXPECT_TRUE(Snackbar::shownIn(page->window())->isError());
}

// A tire bought on the first of this month six years ago is old, one bought five years ago is not
// until the limit falls.
TEST(TireAgeOnTheTiresScreen, OldTiresAreMarkedAnnouncedAndFiltered) {
    // Builds its own look, database and controller instead of using the fixture, because it saves
    // tires directly with chosen purchase dates.
    const testing::ScopedTheme look;
    testing::TempDatabase database;
    AppController controller(database.db());
    const Date now = today();
    // OLD was bought six years before the first of this month and NEW five. With the limit in
    // force at the start, only OLD counts as old, as the checks below expect.
    for (const auto& [number, purchased] : {std::pair{"OLD", Date(now.year() - 6, now.month(), 1)},
                                            std::pair{"NEW", Date(now.year() - 5, now.month(), 1)}}) {
        Tire tire;
        tire.number = number;
        tire.size = "11R22.5";
        tire.replacementDistance = 90000;
        tire.purchaseDate = purchased;
        tire.managementStartDate = purchased;
        database->saveTire(tire);
    }
    controller.load();
    TirePage page(controller);
    // Refreshes the page on each controller change, so the setSetting calls below reach the
    // filtered list.
    const ListenerHandle refresh = controller.addListener([&page] { page.refresh(); });
    page.resize(1280 - 230, 720);
    page.show();
    QApplication::processEvents();
    const QAbstractItemModel* model = page.list()->model();
    // Asks for at most one exact match on the number; value(0) gives an invalid index when there
    // is none.
    const auto rowOf = [model](const QString& number) {
        return model->match(model->index(0, 0), Qt::DisplayRole, number, 1, Qt::MatchExactly).value(0);
    };

    const QModelIndex old = rowOf("OLD");
    ASSERT_TRUE(old.isValid());
    const QString age = "購入から6年";
    EXPECT_EQ(old.data(TireListModel::AgeRole).toString(), age);
    EXPECT_TRUE(old.data(Qt::AccessibleTextRole).toString().endsWith("、" + age));
    EXPECT_EQ(rowOf("NEW").data(TireListModel::AgeRole).toString(), "");
    // Builds the style option a view would pass for the OLD card, so the delegate can be asked
    // where it draws its chips: an age chip must be there and a check chip must not.
    QStyleOptionViewItem option;
    option.rect = page.list()->visualRect(old);
    option.font = page.list()->font();
    EXPECT_FALSE(TireCardDelegate::ageChipRect(option, old).isNull());
    EXPECT_TRUE(TireCardDelegate::checkChipRect(option, old).isNull());

    QAbstractButton* chip = page.filterChips()->chip(TireFilter::old);
    EXPECT_EQ(chip->accessibleName(), "古いタイヤ");
    QTest::mouseClick(chip, Qt::LeftButton);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->index(0, 0).data().toString(), "OLD");

    // With the old filter still on, a five-year limit makes NEW old too, so both show; seven years
    // leaves none.
    controller.setSetting(Setting::tireAgeLimitYears, 5);
    EXPECT_EQ(model->rowCount(), 2);
    controller.setSetting(Setting::tireAgeLimitYears, 7);
    EXPECT_EQ(model->rowCount(), 0);
}

} // namespace

} // namespace rolvane
