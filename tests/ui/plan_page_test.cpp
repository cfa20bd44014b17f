/*
 * Builds a PlanPage over a temporary store filled with vehicles, month-end odometer readings,
 * mounted tires, tread inspections and replacement records. The tests then check what the year
 * summary, month cards, undated list, replacement list and month grid show. The fixture writes
 * rows straight to the store, and page() reloads the controller and refreshes the one page it
 * keeps, so a test writes its data first and then calls page(). All dates count back from last
 * month, because today() is the real date. Free helpers read row titles out of TextRowList models,
 * step the year with the buttons, and sample pixel colours from grabbed cards.
 */
#include "ui/plan_page/plan_page.h"

#include "app_controller.h"
#include "presentation/formats.h"
#include "presentation/plan_texts.h"
#include "support/store_builders.h"
#include "support/temp_database.h"
#include "support/ui/application_look.h"
#include "ui/common/alert.h"
#include "ui/common/formats.h"
#include "ui/plan_page/month_card.h"
#include "ui/plan_page/text_row_list.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>
#include <map>

namespace rolvane {

namespace {

using testing::addReading;
using testing::addVehicle;

// A store read at month ends up to the end of last month; today is the real date, as on screen.
class PlanPageTest : public ::testing::Test {
protected:
    // The last day of the month `back` months before last month.
    static Date monthEnd(int back) { return lastMonth.firstOfMonthPlus(-back).lastOfMonth(); }

    // Month-end readings, oldest first, the last one at the end of last month.
    std::int64_t truckReadAt(const std::string& unitName, const std::vector<std::int64_t>& odometers) {
        // The vehicle's id is needed both for the readings below and for mounting tires on it.
        const std::int64_t id = addVehicle(database.db(), unitName);
        for (std::size_t i = 0; i < odometers.size(); ++i) {
            // Reading i of n goes to monthEnd(n-1-i). With four readings, index 0 lands four month
            // ends back (monthEnd(3)) and index 3 at the end of last month (monthEnd(0)).
            addReading(database.db(), id, monthEnd(int(odometers.size() - 1 - i)).text(), odometers[i]);
        }
        return id;
    }

    std::int64_t mount(Tire tire, std::int64_t vehicleId, TirePosition position, int monthsBack,
                       std::int64_t odometer) {
        // Management starts on the mount date, so the tire has no history before the install.
        tire.managementStartDate = monthEnd(monthsBack);
        const std::int64_t id = database->saveTire(tire);
        // The install happens at the same month end as the odometer value given, which should
        // match the truck's reading there for the distances to come out as the tests expect.
        database->install(monthEnd(monthsBack), odometer, position, id, vehicleId);
        return id;
    }

    PlanPage& page() {
        // The controller reloads on every call, so rows written straight to the store since the
        // last call are read.
        controller.load();
        // The page is created once, then shown and given time to lay out at 1280×720. Later calls
        // reuse it, which SelectedYearSurvivesARefresh relies on to check that the year survives a
        // refresh.
        if (!m_page) {
            m_page = std::make_unique<PlanPage>(controller);
            m_page->resize(1280, 720);
            m_page->show();
            QApplication::processEvents();
        }
        m_page->refresh();
        return *m_page;
    }

    // Computed once, from the real date, when the test program starts.
    static inline const Date lastMonth = today().firstOfMonthPlus(-1);
    // The cards' look comes from the application stylesheet.
    testing::ScopedTheme look;
    testing::TempDatabase database;
    // The controller is built from database.db(), so the database member must be declared, and so
    // constructed, before it.
    AppController controller{database.db()};

private:
    // Declared last, so the page is destroyed before the controller and the database it shows.
    std::unique_ptr<PlanPage> m_page;
};

// Returns a new tire with its guide distance and an optional next unit price. Without a price, a
// planned replacement is counted but adds nothing to the budget.
Tire tire(const std::string& number, std::int64_t initialDistance, std::int64_t replacementDistance,
          std::optional<std::int64_t> nextUnitPrice = std::nullopt) {
    Tire tire = testing::newTire(number, initialDistance);
    tire.replacementDistance = replacementDistance;
    tire.nextUnitPrice = nextUnitPrice;
    return tire;
}

QStringList titles(const TextRowList* list) {
    QStringList result;
    for (const TextRow& row : list->rowsModel()->rows()) {
        result.append(row.title);
    }
    return result;
}

// The pointer points into the model's own rows. It stays usable only until the rows are replaced,
// for example by a refresh.
const TextRow* rowTitled(const TextRowList* list, const QString& title) {
    for (const TextRow& row : list->rowsModel()->rows()) {
        if (row.title == title) {
            return &row;
        }
    }
    return nullptr;
}

// Each button click moves the selected year by one, so the loops stop exactly on the given year.
void goToYear(PlanPage& page, int year) {
    while (page.selectedYear() < year) {
        page.nextYearButton()->click();
    }
    while (page.selectedYear() > year) {
        page.previousYearButton()->click();
    }
}

// x = 5 lies inside the rounded outline, so the pixel shows the card's fill. outlineOf samples x =
// 0, on the border itself.
QColor backgroundOf(MonthCard* card) {
    // Left of the card's content, inside its rounded outline.
    return card->grab().toImage().pixelColor(5, card->height() / 2);
}

QColor outlineOf(MonthCard* card) {
    return card->grab().toImage().pixelColor(0, card->height() / 2);
}

} // namespace

// The truck runs 1,000 km a month from its mount at 100,000 km, which puts it 3,000 km further at
// the end of last month. DUE reaches 47,500 + 3,000 = 50,500 km by then, which is past its 50,000
// km guide, so it is planned for last month.
TEST_F(PlanPageTest, EachYearShowsOnlyItsOwnPlans) {
    // 1,000 km a month; tires mounted four month ends ago have run 3,000 km since.
    const std::int64_t truck = truckReadAt("1", {100000, 101000, 102000, 103000});
    mount(tire("DUE", 47500, 50000, 45000), truck, TirePosition::frontLeft, 3, 100000);
    // 12,500 km to go: 13 months after last month.
    mount(tire("LATER", 0, 15500), truck, TirePosition::frontRight, 3, 100000);
    mount(tire("SPARE", 0, 50000), truck, TirePosition::spare, 3, 100000);
    const Date later = lastMonth.firstOfMonthPlus(13);

    struct Expected {
        std::map<int, QString> titleByMonth;
        const char* count;
        const char* budget;
    };
    // A std::map keeps the years in ascending order, so the loop below walks them from the
    // earliest to the latest.
    std::map<int, Expected> years{
        {lastMonth.year() - 1, {{}, "0本", "0円"}},
        {lastMonth.year(), {{{lastMonth.month(), QStringLiteral("DUE　1号車")}}, "1本", "45,000円"}},
        // Counted, but without a next unit price it adds nothing to the budget.
        {later.year(), {{{later.month(), QStringLiteral("LATER　1号車")}}, "1本", "0円"}},
        {later.year() + 1, {{}, "0本", "0円"}},
    };
    // In January the year of last month is the year before; a year between shows nothing.
    for (int year = lastMonth.year(); year < later.year(); ++year) {
        // try_emplace leaves existing entries alone, so only years with no plans get an empty
        // expectation. For example, if today is in January, last month falls in the previous year
        // and the current year is filled in here.
        years.try_emplace(year, Expected{{}, "0本", "0円"});
    }

    PlanPage& shown = page();
    // The page opens on the current year, even when last month lies in the year before.
    EXPECT_EQ(shown.selectedYear(), today().year());
    for (const auto& [year, expected] : years) {
        goToYear(shown, year);
        SCOPED_TRACE(year);
        EXPECT_EQ(shown.yearLabel()->text(), QString::number(year) + QStringLiteral("年"));
        EXPECT_EQ(shown.yearReplacementsValue()->text(), QString::fromUtf8(expected.count));
        EXPECT_EQ(shown.yearBudgetValue()->text(), QString::fromUtf8(expected.budget));
        // The spare cannot be predicted in any year.
        EXPECT_EQ(shown.undatedValue()->text(), QStringLiteral("1本"));
        EXPECT_EQ(shown.averageMonthsValue()->text(), QStringLiteral("3か月"));
        for (int month = 1; month <= 12; ++month) {
            MonthCard* card = shown.monthCard(month);
            const auto title = expected.titleByMonth.find(month);
            // A month with no expected title must show an empty list and the "no plans" label.
            const QStringList plans =
                title == expected.titleByMonth.end() ? QStringList() : QStringList{title->second};
            EXPECT_EQ(titles(card->planList()), plans) << month;
            EXPECT_EQ(card->countLabel()->text(), QString::number(plans.size()) + QStringLiteral("本"))
                << month;
            EXPECT_EQ(card->emptyLabel()->isHidden(), !plans.isEmpty()) << month;
            EXPECT_EQ(card->emptyLabel()->text(), QStringLiteral("交換予定なし"));
            EXPECT_EQ(card->planList()->isHidden(), plans.isEmpty()) << month;
            // Only today's month of today's year counts as current. Its highlight is checked
            // through the stylesheet colours that ScopedTheme applies.
            const bool current = year == today().year() && month == today().month();
            EXPECT_EQ(card->isCurrentMonth(), current) << month;
            EXPECT_EQ(backgroundOf(card), current ? QColor(0xEC, 0xFE, 0xFF) : QColor(Qt::white)) << month;
            EXPECT_EQ(outlineOf(card), current ? QColor(0x06, 0xB6, 0xD4) : QColor(0xB0, 0xBE, 0xC5))
                << month;
        }
    }

    // After walking through the years, this button goes back straight to the current year.
    shown.thisYearButton()->click();
    EXPECT_EQ(shown.selectedYear(), today().year());
    EXPECT_EQ(titles(shown.undatedList()), QStringList{QStringLiteral("SPARE　1号車")});
    EXPECT_EQ(shown.undatedList()->rowsModel()->rows().front().subtitle,
              QStringLiteral("予備位置は走行距離を加算しません。"));
}

TEST_F(PlanPageTest, YearControlsAreNamedForScreenReaders) {
    PlanPage& shown = page();
    EXPECT_EQ(shown.previousYearButton()->accessibleName(), QStringLiteral("前年"));
    EXPECT_EQ(shown.nextYearButton()->accessibleName(), QStringLiteral("翌年"));
    EXPECT_EQ(shown.thisYearButton()->accessibleName(), QStringLiteral("今年"));
    EXPECT_TRUE(shown.noUndatedLabel()->isVisible());
    EXPECT_EQ(shown.noUndatedLabel()->text(), QStringLiteral("予測不可のタイヤはありません。"));
    EXPECT_TRUE(shown.undatedList()->isHidden());
}

// Two clicks forward select the current year + 2, which holds no plan. The undated count is the
// same in every year, so it shows the spare once it appears.
TEST_F(PlanPageTest, SelectedYearSurvivesARefresh) {
    const std::int64_t truck = truckReadAt("1", {100000, 101000, 102000, 103000});
    PlanPage& shown = page();
    shown.nextYearButton()->click();
    shown.nextYearButton()->click();
    EXPECT_EQ(shown.undatedValue()->text(), QStringLiteral("0本"));

    mount(tire("SPARE", 0, 50000), truck, TirePosition::spare, 3, 100000);
    // The same page is reloaded and refreshed; the year chosen before must not reset.
    page();

    EXPECT_EQ(shown.selectedYear(), today().year() + 2);
    EXPECT_EQ(shown.yearLabel()->text(), QString::number(today().year() + 2) + QStringLiteral("年"));
    EXPECT_EQ(shown.undatedValue()->text(), QStringLiteral("1本"));
    // A new page starts at the current year again.
    EXPECT_EQ(PlanPage(controller).selectedYear(), today().year());
}

// Truck 1 reaches 24,000 km on the tires and truck 2 reaches 40,000 km. The wear rate is 4.0 mm
// per 20,000 km, which is 0.2 mm per 1,000 km. So M24 loses 0.8 mm over its 4,000 km after the
// inspection, giving 11.2 mm, and M40 loses 4.0 mm over 20,000 km, giving 8.0 mm.
TEST_F(PlanPageTest, TooltipsTellTheTreadLeftOrThatDataIsMissing) {
    // Both trucks ran 20,000 km in the month after the tires were mounted, then 1,000 km a month; the
    // tires were measured at 12.0 mm after those 20,000 km, against 16.0 mm new.
    const std::int64_t first = truckReadAt("1", {100000, 120000, 121000, 122000, 123000, 124000});
    const std::int64_t second = truckReadAt("2", {200000, 220000, 237000, 238000, 239000, 240000});
    Tire measured = tire("M24", 0, 24500);
    measured.initialTreadDepth = 16.0;
    measured.replacementTreadDepth = 4.0;
    const std::int64_t at24000 = mount(measured, first, TirePosition::frontLeft, 5, 100000);
    measured.number = "M40";
    measured.replacementDistance = 40500;
    const std::int64_t at40000 = mount(measured, second, TirePosition::frontLeft, 5, 200000);
    // This tire has no tread depths set, so its tooltip shows that data is missing.
    mount(tire("NODEPTH", 0, 24500), first, TirePosition::frontRight, 5, 100000);
    database->saveTreadInspection(at24000, monthEnd(4), 12.0, "");
    database->saveTreadInspection(at40000, monthEnd(4), 12.0, "");

    // 500 km to go at 1,000 km a month: all three are due this month.
    const TextRowList* plans = page().monthCard(today().month())->planList();
    // Last month's last day is the date of the newest reading.
    const std::string latest = formatDate(lastMonth.lastOfMonth());
    const struct {
        QString title;
        QString detail;
        std::string tooltip;
    } cases[] = {
        {QStringLiteral("M24　1号車"), QStringLiteral("走行距離基準・予想 25,000km・前左"),
         "最新確認日: " + latest +
             "\n現在距離: 24,000km\n月平均: 1,000km\n判定基準: 走行距離\n"
             "推定残り溝: 11.2mm\n実績: 3か月・不足0か月"},
        {QStringLiteral("M40　2号車"), QStringLiteral("走行距離基準・予想 41,000km・前左"),
         "最新確認日: " + latest +
             "\n現在距離: 40,000km\n月平均: 1,000km\n判定基準: 走行距離\n"
             "推定残り溝: 8.0mm\n実績: 3か月・不足0か月"},
        {QStringLiteral("NODEPTH　1号車"), QStringLiteral("走行距離基準・予想 25,000km・前右"),
         "最新確認日: " + latest +
             "\n現在距離: 24,000km\n月平均: 1,000km\n判定基準: 走行距離\n"
             "推定残り溝: データ不足\n実績: 3か月・不足0か月"},
    };
    for (const auto& c : cases) {
        const TextRow* row = rowTitled(plans, c.title);
        ASSERT_NE(row, nullptr) << c.title.toStdString();
        EXPECT_EQ(row->subtitle, c.detail);
        EXPECT_EQ(row->tooltip, toQString(c.tooltip));
        // The row's position in the model gives the index whose roles are checked against the
        // row's own fields.
        const QModelIndex index = plans->model()->index(int(plans->rowsModel()->rows().indexOf(*row)), 0);
        EXPECT_EQ(index.data(Qt::ToolTipRole).toString(), toQString(c.tooltip));
        // Screen readers get the same text as the tooltip, as the accessible description.
        EXPECT_EQ(index.data(Qt::AccessibleDescriptionRole).toString(), toQString(c.tooltip));
    }
}

TEST_F(PlanPageTest, AYearButtonKeepsTheFocusAndIsDescribedByTheYearItLeadsTo) {
    PlanPage& shown = page();
    // Without an active window, focus calls don't take effect and focusWidget() stays empty.
    QApplication::setActiveWindow(&shown);
    const int thisYear = today().year();
    struct Case {
        QAbstractButton* button;
        int year;
    };
    // The cases run in order: previous goes to the current year − 1, next twice goes back to the
    // current year and then to + 1, and "this year" returns to the current year.
    for (const Case& c :
         {Case{shown.previousYearButton(), thisYear - 1}, Case{shown.nextYearButton(), thisYear},
          Case{shown.nextYearButton(), thisYear + 1}, Case{shown.thisYearButton(), thisYear}}) {
        SCOPED_TRACE(c.button->accessibleName().toStdString());
        c.button->setFocus(Qt::TabFocusReason);
        // Space on a focused push button clicks it, so the key press, not a direct click, drives
        // the year change.
        QTest::keyClick(c.button, Qt::Key_Space);
        EXPECT_EQ(shown.selectedYear(), c.year);
        EXPECT_EQ(QApplication::focusWidget(), c.button);
        // What a screen reader on Linux hears change on the focused control.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(c.button)->text(QAccessible::Description),
                  toQString(yearText(c.year)));
    }
}

TEST_F(PlanPageTest, TheKeyboardMeetsTheYearFirstHearsItChangeAndSeesEachRowsDetails) {
    const std::int64_t truck = truckReadAt("1", {100000, 101000, 102000, 103000});
    // Each tire with its own distance, so that each row's details differ.
    for (const TirePosition position : {TirePosition::frontLeft, TirePosition::frontRight,
                                        TirePosition::rearLeftOuter, TirePosition::rearLeftInner}) {
        // The int value of each position makes each number and each initial distance unique, 100
        // km apart.
        mount(tire("DUE" + std::to_string(int(position)), 47500 + 100 * int(position), 50000), truck,
              position, 3, 100000);
    }
    PlanPage& shown = page();
    // A 400 px height makes the plan list run past the visible area, so the Down-key steps below
    // must scroll it into view.
    shown.resize(1280, 400);
    QApplication::setActiveWindow(&shown);
    QApplication::processEvents();

    QList<QWidget*> tabStops;
    // The loop walks the focus chain from the page back to itself, keeping the visible widgets
    // that take Tab focus. The three year buttons must come first.
    for (QWidget* w = shown.nextInFocusChain(); w != &shown; w = w->nextInFocusChain()) {
        if (w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
            tabStops.append(w);
        }
    }
    ASSERT_GE(tabStops.size(), 4);
    EXPECT_EQ(tabStops.mid(0, 3),
              (QList<QWidget*>{shown.previousYearButton(), shown.nextYearButton(), shown.thisYearButton()}));

    // The log is cleared so that raised() holds only the alert from the next click, which must be
    // the year label.
    AlertLog::clear();
    shown.nextYearButton()->click();
    EXPECT_EQ(AlertLog::raised(), QList<QPointer<QWidget>>{shown.yearLabel()});
    // The due tires are planned in last month, which may lie in an earlier year than the one just
    // selected.
    goToYear(shown, lastMonth.year());

    auto* page = shown.findChild<QScrollArea*>("scrollPage");
    // Starting at the top means every row that becomes current below must be scrolled into view.
    page->verticalScrollBar()->setValue(0);
    TextRowList* plans = shown.monthCard(lastMonth.month())->planList();
    plans->setFocus(Qt::TabFocusReason);
    // Focusing the list by Tab makes its first row current.
    ASSERT_TRUE(plans->currentIndex().isValid());
    QApplication::processEvents();
    // (Visible on a real display; offscreen, the tooltip's own window takes the activation and so
    // closes at once.)
    EXPECT_EQ(QToolTip::text(), plans->currentIndex().data(Qt::ToolTipRole).toString());
    // Three Down presses move from row 0 to row 3, the fourth tire. Each step checks that the row
    // lies inside the scroll area's viewport and that the tooltip follows it.
    for (int step = 0; step < 3; ++step) {
        QTest::keyClick(plans, Qt::Key_Down);
        const QRect row = plans->visualRect(plans->currentIndex());
        // The row's rectangle is mapped from the list's viewport into the scroll area's viewport,
        // where the visible rectangle is known.
        const QRect shownRow(plans->viewport()->mapTo(page->viewport(), row.topLeft()), row.size());
        EXPECT_TRUE(page->viewport()->rect().contains(shownRow)) << step;
        EXPECT_EQ(QToolTip::text(), plans->currentIndex().data(Qt::ToolTipRole).toString()) << step;
    }
    EXPECT_EQ(plans->currentIndex().row(), 3);
}

// The records are written newest first and are expected in the same order. The difference is
// actual minus planned: +1,000 and +0 km show in teal, and −1,000 km in orange.
TEST_F(PlanPageTest, ReplacementsShowTheirDifferenceToThePlan) {
    const std::int64_t tireId = database->saveTire(testing::newTire("T001"));
    const QColor teal(0x00, 0x79, 0x6B);
    const QColor orange(0xEF, 0x6C, 0x00);
    const struct {
        const char* date;
        std::optional<std::int64_t> actual;
        std::optional<std::int64_t> planned;
        QString subtitle;
        QString difference;
        QColor color;
    } cases[] = {
        {"2024-04-04", 31000, 30000, QStringLiteral("実績 31,000km ／ 計画 30,000km"),
         QStringLiteral("+1,000km"), teal},
        {"2024-04-03", 29000, 30000, QStringLiteral("実績 29,000km ／ 計画 30,000km"),
         QStringLiteral("-1,000km"), orange},
        {"2024-04-02", 30000, 30000, QStringLiteral("実績 30,000km ／ 計画 30,000km"), QStringLiteral("+0km"),
         teal},
        {"2024-04-01", 31000, std::nullopt, QStringLiteral("実績 31,000km ／ 計画 不明"), {}, {}},
    };
    for (const auto& c : cases) {
        const std::int64_t id = database->saveReplacementRecord(tireId, testing::day(c.date), "摩耗",
                                                                c.actual, c.planned.value_or(0), "");
        if (!c.planned) {
            testing::execSql(database.db(), "UPDATE replacement_records SET planned_distance=NULL WHERE id=" +
                                                std::to_string(id));
        }
    }

    PlanPage& shown = page();
    const QList<TextRow>& rows = shown.replacementList()->rowsModel()->rows();
    ASSERT_EQ(rows.size(), qsizetype(std::size(cases)));
    EXPECT_TRUE(shown.noReplacementsLabel()->isHidden());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(rows[qsizetype(i)].title, QStringLiteral("T001　%1　摩耗").arg(QLatin1String(c.date)));
        EXPECT_EQ(rows[qsizetype(i)].subtitle, c.subtitle);
        EXPECT_EQ(rows[qsizetype(i)].trailing, c.difference) << c.date;
        // A row without a difference has no trailing colour worth checking.
        if (!c.difference.isEmpty()) {
            EXPECT_EQ(rows[qsizetype(i)].trailingColor, c.color) << c.date;
        }
    }
}

TEST_F(PlanPageTest, OnlyTheTwelveNewestReplacementsAreListed) {
    // With no records yet, the empty label is shown with its hint.
    EXPECT_FALSE(page().noReplacementsLabel()->isHidden());
    EXPECT_EQ(page().noReplacementsLabel()->text(),
              QStringLiteral("交換実績はまだありません。タイヤ画面から登録できます。"));

    const std::int64_t tireId = database->saveTire(testing::newTire("T001"));
    // Written out of date order: the list goes by date, not by when a record was entered.
    for (const int day : {7, 1, 14, 3, 12, 9, 2, 13, 5, 11, 4, 10, 6, 8}) {
        database->saveReplacementRecord(tireId, Date(2024, 4, day), "摩耗", 1000, 1000, "");
    }
    QStringList newest;
    for (int day = 14; day >= 3; --day) {
        newest.append(
            QStringLiteral("T001　%1　摩耗").arg(QString::fromStdString(Date(2024, 4, day).text())));
    }
    EXPECT_EQ(titles(page().replacementList()), newest);
    EXPECT_TRUE(page().noReplacementsLabel()->isHidden());
}

TEST_F(PlanPageTest, MonthGridColumnsFollowItsWidth) {
    QWidget* grid = page().monthGrid();
    const struct {
        int width;
        int columns;
    } cases[] = {{1250, 4}, {1249, 3}, {1000, 3}, {850, 3}, {849, 2}, {560, 2}, {559, 1}};
    for (const auto& c : cases) {
        // Setting the layout's geometry directly tests one width at a time without resizing the
        // page. The height comes from heightForWidth.
        grid->layout()->setGeometry(QRect(0, 0, c.width, grid->layout()->heightForWidth(c.width)));
        SCOPED_TRACE(c.width);
        // The first row holds `columns` cards 10 px apart; the next card starts the second row.
        for (int i = 1; i < c.columns; ++i) {
            const QRect left = page().monthCard(i)->geometry();
            const QRect right = page().monthCard(i + 1)->geometry();
            EXPECT_EQ(right.top(), left.top());
            // QRect::right() is left + width − 1, so the + 1 gives the card's end and the 10 is
            // the gap.
            EXPECT_EQ(right.left(), left.right() + 1 + 10);
        }
        const QRect nextRow = page().monthCard(c.columns + 1)->geometry();
        EXPECT_EQ(nextRow.left(), 0);
        EXPECT_EQ(nextRow.top(), MonthCard::cardHeight + 10);
        // The first row's last card ends exactly at the grid width, so the cards share all the
        // space left after the gaps.
        EXPECT_EQ(page().monthCard(c.columns)->geometry().right() + 1, c.width);
        // Rows are 12 ÷ columns rounded up. For example, 3 columns give 4 rows, so the height is 4
        // × (cardHeight + 10) − 10, with no gap below the last row.
        EXPECT_EQ(grid->layout()->heightForWidth(c.width),
                  (12 + c.columns - 1) / c.columns * (MonthCard::cardHeight + 10) - 10);
    }
    grid->layout()->setGeometry(QRect(0, 0, 1000, grid->layout()->heightForWidth(1000)));
    // (1000 − 20) ÷ 3 = 326.67 each.
    for (const int month : {1, 2, 3}) {
        EXPECT_NEAR(page().monthCard(month)->width(), 980.0 / 3, 1.0);
        EXPECT_EQ(page().monthCard(month)->height(), 190);
    }
}

TEST(TextRowsModel, BehavesAsAListModel) {
    TextRowsModel model;
    // In Fatal mode, the tester aborts as soon as any model signal or answer breaks the
    // QAbstractItemModel rules.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The fields of each row are title, subtitle, tooltip, trailing text and trailing colour.
    model.setRows({{QStringLiteral("T001　1号車"),
                    QStringLiteral("走行距離基準・予想 45,000km・前左"),
                    QStringLiteral("最新確認日: 2024/05/10"),
                    {},
                    {}},
                   {QStringLiteral("T002"),
                    QStringLiteral("実績 1km ／ 計画 2km"),
                    {},
                    QStringLiteral("-1km"),
                    QColor(0xEF, 0x6C, 0x00)}});
    EXPECT_EQ(model.rowCount(), 2);
    const QModelIndex second = model.index(1, 0);
    // The accessible text joins the title, subtitle and trailing text with spaces. The empty
    // tooltip is left out.
    EXPECT_EQ(second.data(Qt::AccessibleTextRole).toString(),
              QStringLiteral("T002 実績 1km ／ 計画 2km -1km"));
    EXPECT_FALSE(second.data(Qt::ToolTipRole).isValid());
    EXPECT_EQ(model.index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("最新確認日: 2024/05/10"));
    // An empty list must reset the model to zero rows without upsetting the tester.
    model.setRows({});
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace rolvane
