// The purchase plan section of the plan screen, and the forecast, filter chips and order of the tires
// screen that come from the same plans.
#include "app_controller.h"
#include "support/plan_fleet.h"
#include "support/store_builders.h"
#include "support/temp_database.h"
#include "support/ui/application_look.h"
#include "ui/common/fields.h"
#include "ui/common/file_chooser.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/plan_page/month_card.h"
#include "ui/plan_page/plan_page.h"
#include "ui/plan_page/purchase_plan_section.h"
#include "ui/plan_page/purchase_table_model.h"
#include "ui/tire_page/tire_filter_chips.h"
#include "ui/tire_page/tire_list_model.h"
#include "ui/tire_page/tire_page.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace rolvane {

namespace {

using testing::addReading;
using testing::addVehicle;

// Computed once, when the test program starts, from the real date.
const Date kLastMonth = today().firstOfMonthPlus(-1);

QString cell(const PurchaseTableModel* model, int row, int column, int role = Qt::DisplayRole) {
    return model->index(row, column).data(role).toString();
}

// The month of a date picks its column, for example March gives januaryColumn + 2.
int monthColumn(const Date& month) {
    return PurchaseTableModel::januaryColumn + month.month() - 1;
}

// 1号車, read at the last four month ends: 1,000 km a month up to 103,000 km at the end of last month.
std::int64_t truckReadMonthly(AppDatabase& database) {
    const std::int64_t truck = addVehicle(database, "1号車");
    // back = 3 gives 100,000 km four month ends ago, and back = 0 gives 103,000 km at the end of
    // last month.
    for (int back = 3; back >= 0; --back) {
        addReading(database, truck, kLastMonth.firstOfMonthPlus(-back).lastOfMonth().text(),
                   103000 - back * 1000);
    }
    return truck;
}

// The truck's tires: "DUE" has reached its guide distance (due last month), "S1" lies new in the store
// room.
class PurchaseSectionTest : public ::testing::Test {
protected:
    // DUE starts at 47,500 km and runs 3,000 km, reaching 50,500 km, past its 50,000 km guide, so
    // it is due last month. The stored S1 has the same size and can cover it. A lead of 2 months
    // puts the order month two months before the due month.
    PurchaseSectionTest() {
        const std::int64_t truck = truckReadMonthly(database.db());
        Tire due = testing::newTire("DUE", 47500);
        due.size = "11R22.5";
        due.nextUnitPrice = 45000;
        due.replacementDistance = 50000;
        database->install(kLastMonth.firstOfMonthPlus(-3).lastOfMonth(), 100000, TirePosition::frontLeft,
                          database->saveTire(due), truck);
        Tire stock = testing::newTire("S1", 0);
        stock.size = "11R22.5";
        database->saveTire(stock);
        controller.setSetting(Setting::orderLeadMonths, 2);
        // The rows above were written straight to the store.
        controller.load();
        page = std::make_unique<PlanPage>(controller);
        page->resize(1280, 720);
        page->show();
        section = page->purchaseSection();
        model = section->tableModel();
        // From here on, every change the controller announces refreshes the page, so a tire
        // deleted through the controller shows in the section. The handle is the last member, so
        // it is destroyed before the page it refreshes.
        refresh = controller.addListener([this] { page->refresh(); });
    }

    // The chooser's next path and last title are reset so they don't carry over into another test.
    ~PurchaseSectionTest() override { FileChooser::reset(); }

    testing::ScopedTheme look;
    testing::TempDatabase database;
    AppController controller{database.db()};
    std::unique_ptr<PlanPage> page;
    PurchasePlanSection* section = nullptr;
    PurchaseTableModel* model = nullptr;
    ListenerHandle refresh;
};

TEST_F(PurchaseSectionTest, CountsDueTiresLessStockAndMovesThemToTheOrderMonth) {
    // Attached before the year and the toggle change, the tester checks every signal the model
    // sends on the way.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    page->setSelectedYear(kLastMonth.year());
    // One row for the size and one for the total.
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(cell(model, 0, PurchaseTableModel::sizeColumn), "11R22.5");
    EXPECT_EQ(cell(model, 0, PurchaseTableModel::kindColumn), "夏用");
    EXPECT_EQ(cell(model, 0, monthColumn(kLastMonth)), "1");
    EXPECT_EQ(cell(model, 0, monthColumn(kLastMonth), Qt::ToolTipRole), "DUE　1号車・前左（在庫 S1 を充当）");
    // The stock covers the due tire, so nothing is bought and the amount is 0円.
    EXPECT_EQ(cell(model, 0, PurchaseTableModel::coveredColumn), "1");
    EXPECT_EQ(cell(model, 0, PurchaseTableModel::boughtColumn), "0");
    EXPECT_EQ(cell(model, 0, PurchaseTableModel::amountColumn), "0円");
    EXPECT_EQ(cell(model, 1, PurchaseTableModel::sizeColumn), "合計");
    EXPECT_TRUE(section->table()->isVisible());
    EXPECT_NE(section->findChild<QLabel*>("purchaseExplanation")->text().indexOf("交換予定月の2か月前"), -1);

    // Ordered two months before it is due, perhaps in the year before.
    const Date orderMonth = kLastMonth.firstOfMonthPlus(-2);
    section->orderMonthToggle()->click();
    page->setSelectedYear(orderMonth.year());
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(cell(model, 0, monthColumn(orderMonth)), "1");
    EXPECT_EQ(cell(model, 1, monthColumn(orderMonth)), "1");
    // The headings and the totals say what is counted, as the export does.
    const QString ordered = QString::number(orderMonth.month()) + "月発注";
    // The heading is split over two lines with '\n', which is removed before comparing.
    EXPECT_EQ(model->headerData(monthColumn(orderMonth), Qt::Horizontal).toString().remove('\n'), ordered);
    EXPECT_EQ(cell(model, 0, monthColumn(orderMonth), Qt::AccessibleTextRole), ordered + " 1");
    EXPECT_EQ(cell(model, 1, PurchaseTableModel::sizeColumn), "合計（発注月で集計）");
    // Two years past the order month holds no plan, so the table empties and gives way to the
    // empty label.
    page->setSelectedYear(orderMonth.year() + 2);
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_TRUE(section->table()->isHidden());
    EXPECT_TRUE(section->emptyLabel()->isVisible());

    // Without the stock the tire is bought; the toggle stays through a reload.
    controller.deleteTire(controller.tires().back().id.value());
    // The listener has already refreshed the page. Selecting the year again checks that the toggle
    // stayed on through that refresh.
    page->setSelectedYear(orderMonth.year());
    EXPECT_TRUE(section->orderMonthToggle()->isChecked());
    EXPECT_EQ(cell(model, 0, PurchaseTableModel::boughtColumn), "1");
    EXPECT_EQ(cell(model, 0, PurchaseTableModel::amountColumn), "45,000円");
}

TEST_F(PurchaseSectionTest, ExportWritesTheYearIntoTheChosenFolder) {
    testing::TempDir folder;
    EXPECT_EQ(section->exportButton()->accessibleName(), "購入計画をエクスポート");
    EXPECT_EQ(section->orderMonthToggle()->accessibleName(), "発注月で表示");
    EXPECT_EQ(section->table()->accessibleName(), "購入計画（サイズ別）");

    // An empty next path stands for a cancelled dialog, so nothing is written to the folder.
    FileChooser::setNextPath(std::nullopt);
    QTest::mouseClick(section->exportButton(), Qt::LeftButton);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_EQ(FileChooser::lastTitle(), "購入計画の保存先を選択");

    FileChooser::setNextPath(toQString(folder.path().string()));
    QTest::mouseClick(section->exportButton(), Qt::LeftButton);

    // The workbook name is made of the selected year and today's date as yyyyMMdd.
    const QString workbook = toQString(folder.path().string()) + "/購入計画_" +
                             QString::number(page->selectedYear()) + "_" +
                             toQDate(today()).toString("yyyyMMdd") + ".xlsx";
    const Snackbar* shown = Snackbar::shownIn(page->window());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), "購入計画を出力しました：" + workbook);
    EXPECT_TRUE(std::filesystem::exists(toStdString(workbook)));

    // A path inside the folder that was never created makes the export fail, which must show an
    // error snackbar.
    FileChooser::setNextPath(toQString(folder.file("removed meanwhile")));
    QTest::mouseClick(section->exportButton(), Qt::LeftButton);
    ASSERT_NE(Snackbar::shownIn(page->window()), nullptr);
    EXPECT_TRUE(Snackbar::shownIn(page->window())->isError());
}

// The plan fleet: the section's totals, the month cards and the tire cards tell the same months.
TEST(PurchasePlanAgreement, SectionMonthCardsAndTireCardsAgree) {
    const testing::ScopedTheme look;
    testing::TempDatabase database;
    testing::fillPlanFleet(database.db(), today());
    AppController controller(database.db());
    controller.load();
    PlanPage plan(controller);
    TirePage tires(controller);
    auto* tireModel = static_cast<TireListModel*>(tires.list()->model());

    // For this year and next, each month's total in the table must match its card's count and the
    // number of tire cards forecast for that month.
    for (const int year : {today().year(), today().year() + 1}) {
        SCOPED_TRACE(year);
        plan.setSelectedYear(year);
        const PurchaseTableModel* table = plan.purchaseSection()->tableModel();
        ASSERT_GT(table->rowCount(), 1);
        // The last row of the table holds the totals.
        const int total = table->rowCount() - 1;
        int planned = 0;
        for (int month = 1; month <= 12; ++month) {
            const QString count = cell(table, total, monthColumn(Date(year, month, 1)));
            EXPECT_EQ(count + "本", plan.monthCard(month)->countLabel()->text()) << month;
            int onCards = 0;
            // "月" ends the prefix, so month 1 does not also match months 10 to 12.
            const QString forecast = QString("交換予定 %1年%2月").arg(year).arg(month);
            for (int row = 0; row < tireModel->rowCount(); ++row) {
                // Each match adds the bool as 1.
                onCards +=
                    tireModel->index(row).data(TireListModel::ForecastRole).toString().startsWith(forecast);
            }
            EXPECT_EQ(QString::number(onCards), count) << month;
            planned += count.toInt();
        }
        EXPECT_EQ(QString::number(planned) + "本", plan.yearReplacementsValue()->text());
        // Every planned tire is either covered from stock or bought.
        EXPECT_EQ(cell(table, total, PurchaseTableModel::coveredColumn).toInt() +
                      cell(table, total, PurchaseTableModel::boughtColumn).toInt(),
                  planned);
    }
}

// Beside the menu of a 1280×720 window the table shows every column whole, in both month modes.
TEST(PurchaseTableWidth, FitsItsCardBesideTheMenuOfAWideWindow) {
    const testing::ScopedTheme look;
    testing::TempDatabase database;
    testing::fillPlanFleet(database.db(), today());
    AppController controller(database.db());
    controller.load();
    PlanPage page(controller);
    // 1050 px is the width left beside the 230 px menu.
    page.resize(1280 - 230, 720);
    page.show();
    QTableView* table = page.purchaseSection()->table();
    for (const bool orderMonths : {false, true}) {
        SCOPED_TRACE(orderMonths ? "order months" : "due months");
        page.purchaseSection()->orderMonthToggle()->setChecked(orderMonths);
        QApplication::processEvents();
        // A maximum of 0 means there is nothing to scroll, so every column fits the visible width.
        EXPECT_EQ(table->horizontalScrollBar()->maximum(), 0);
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex amount = table->model()->index(row, PurchaseTableModel::amountColumn);
            // A row with its own font, such as the totals row if it sets one, is measured in that
            // font rather than in the table's.
            const QFont font = amount.data(Qt::FontRole).isValid() ? amount.data(Qt::FontRole).value<QFont>()
                                                                   : table->font();
            EXPECT_GT(table->columnWidth(PurchaseTableModel::amountColumn),
                      QFontMetrics(font).horizontalAdvance(amount.data().toString()))
                << amount.data().toString().toStdString();
        }
    }
}

// Three tires on the truck: "SOON" is due last month, "LATER" in six months, "SPARE" rides as the
// spare; "BOX" is stored and "OLD" disposed.
class TireForecastTest : public ::testing::Test {
protected:
    TireForecastTest() {
        const std::int64_t truck = truckReadMonthly(database.db());
        const Date mounted = kLastMonth.firstOfMonthPlus(-3).lastOfMonth();
        // Every tire is mounted at 100,000 km four month ends back with a 50,000 km guide. LATER
        // reaches 44,000 km, 6,000 km short of its guide, so it is due six months after last
        // month. SOON reaches 50,500 km, so it is due last month.
        const auto mount = [&](const std::string& number, std::int64_t initial, TirePosition position) {
            Tire tire = testing::newTire(number, initial);
            tire.replacementDistance = 50000;
            database->install(mounted, 100000, position, database->saveTire(tire), truck);
        };
        mount("LATER", 41000, TirePosition::frontRight);
        mount("SOON", 47500, TirePosition::frontLeft);
        mount("SPARE", 0, TirePosition::spare);
        database->saveTire(testing::newTire("BOX"));
        Tire old = testing::newTire("OLD");
        old.status = TireStatus::disposed;
        database->saveTire(old);
        // Loading after the direct writes, before the page is built.
        controller.load();
        page = std::make_unique<TirePage>(controller);
        page->resize(1050, 720);
        page->show();
    }

    // Reads the given role from column 0 of each row, in the order the view's model shows them.
    QStringList shown(int role = Qt::DisplayRole) const {
        QStringList texts;
        for (int row = 0; row < page->list()->model()->rowCount(); ++row) {
            texts << page->list()->model()->index(row, 0).data(role).toString();
        }
        return texts;
    }

    testing::ScopedTheme look;
    testing::TempDatabase database;
    AppController controller{database.db()};
    std::unique_ptr<TirePage> page;
};

QString monthText(const Date& month) {
    return QString("交換予定 %1年%2月（走行距離基準）").arg(month.year()).arg(month.month());
}

TEST_F(TireForecastTest, MountedCardsCarryTheirForecast) {
    // The default order is by number, disposed tires included.
    EXPECT_EQ(shown(), QStringList({"BOX", "LATER", "OLD", "SOON", "SPARE"}));
    // LATER: 6,000 km to go at 1,000 km a month.
    EXPECT_EQ(shown(TireListModel::ForecastRole),
              QStringList({"", monthText(kLastMonth.firstOfMonthPlus(6)), "", monthText(kLastMonth),
                           "予備位置は走行距離を加算しません。"}));
    // Row 3 is SOON in that order. Its accessible text ends with its forecast.
    EXPECT_TRUE(page->list()
                    ->model()
                    ->index(3, 0)
                    .data(Qt::AccessibleTextRole)
                    .toString()
                    .endsWith(monthText(kLastMonth)));
}

TEST_F(TireForecastTest, ChipsFilterWithTheSearchAndTheOrderChoiceSorts) {
    const struct {
        TireFilter filter;
        QString search;
        QStringList numbers;
    } cases[] = {
        {TireFilter::inUse, "", {"LATER", "SOON", "SPARE"}},
        {TireFilter::stored, "", {"BOX"}},
        {TireFilter::disposed, "", {"OLD"}},
        {TireFilter::dueSoon, "", {"SOON"}},
        {TireFilter::inUse, "s", {"SOON", "SPARE"}},
        {TireFilter::all, "", {"BOX", "LATER", "OLD", "SOON", "SPARE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numbers.join(",").toStdString());
        QTest::mouseClick(page->filterChips()->chip(c.filter), Qt::LeftButton);
        page->searchField()->edit()->setText(c.search);
        EXPECT_EQ(page->filterChips()->filter(), c.filter);
        EXPECT_EQ(shown(), c.numbers);
    }
    page->orderBox()->setCurrentIndex(page->orderBox()->findText("交換予定順"));
    // Ordered by replacement date, the dated tires come first, soonest first, then the undated
    // ones by number. The order survives the reload below.
    EXPECT_EQ(shown(), QStringList({"SOON", "LATER", "BOX", "OLD", "SPARE"}));
    controller.load();
    EXPECT_EQ(shown(), QStringList({"SOON", "LATER", "BOX", "OLD", "SPARE"}));
}

TEST_F(TireForecastTest, TabReachesTheOrderChoiceAndEveryChipWhichEnterChooses) {
    page->activateWindow();
    // Focus and Tab only move once the window is really active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    page->searchField()->edit()->setFocus();
    QStringList reached;
    // Eight Tab presses from the search field reach the order choice, the six chips, and then the
    // list.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget()->accessibleName();
    }
    EXPECT_EQ(reached, QStringList({"並び順", "すべて", "使用中", "保管中", "廃棄済み", "3か月以内に交換",
                                    "古いタイヤ", "タイヤ一覧"}));

    page->filterChips()->chip(TireFilter::stored)->setFocus();
    // Return on a focused chip chooses its filter, as a click does.
    QTest::keyClick(page->filterChips()->chip(TireFilter::stored), Qt::Key_Return);
    EXPECT_EQ(shown(), QStringList({"BOX"}));
}

} // namespace

} // namespace rolvane
