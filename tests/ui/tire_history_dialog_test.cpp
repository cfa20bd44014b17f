/*
 * Tests the tire history dialog opened from the movement screen's board: which buttons it enables,
 * the path and details it shows, the wear chart it opens over itself, the list of finished periods
 * it can delete, and the destination chooser that leads on to the install dialog. Every dialog is
 * opened through the page's actions and then found with shown<T>(), which can be null. The
 * fixture's fleet provides a mounted, a stored and a finished tire. Confirmation answers are
 * queued before the click that asks the question.
 */
#include "movement_screen_fixture.h"

#include "ui/charts/wear_chart_dialog.h"
#include "ui/common/confirmation.h"
#include "ui/common/fields.h"
#include "ui/common/snackbar.h"
#include "ui/tire_history/delete_history_dialog.h"
#include "ui/tire_history/destination_chooser.h"
#include "ui/tire_history/install_dialog.h"
#include "ui/tire_history/tire_history_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace rolvane {
namespace {

class TireHistoryDialogTest : public MovementScreenTest {
protected:
    // Opens the history through the same action the board uses for a tire's details, then returns
    // the history dialog now shown, or null.
    TireHistoryDialog* openHistory(std::int64_t tireId) {
        page().actions().showTireDetails(*page().actions().board()->tire(tireId));
        return shown<TireHistoryDialog>();
    }
    // Opening the deletion list takes the history dialog's place: the test below finds no history
    // dialog once the list is shown.
    DeleteHistoryDialog* openDeletionList(std::int64_t tireId) {
        openHistory(tireId)->deleteHistoryButton()->click();
        return shown<DeleteHistoryDialog>();
    }
    // Counts this tire's installation rows that have an end date, which are its finished periods,
    // read straight from the controller.
    std::size_t finishedRows(std::int64_t tireId) const {
        std::size_t count = 0;
        for (const InstallationRow& row : m_controller.installationRows()) {
            count += row.tireId == tireId && row.endDate ? 1 : 0;
        }
        return count;
    }
};

TEST_F(TireHistoryDialogTest, DeleteButtonNeedsAFinishedPeriod) {
    struct Case {
        const char* name;
        std::int64_t tire;
        bool enabled;
    };
    // The delete button needs at least one finished period: an open mounting, or no mounting at
    // all, leaves it disabled.
    for (const Case& c : {Case{"only an open period", m_fleet.frontLeftTire, false},
                          Case{"never mounted", m_fleet.storedTire, false},
                          Case{"one finished period", m_fleet.finishedTire, true}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(openHistory(c.tire)->deleteHistoryButton()->isEnabled(), c.enabled);
        // Closes the open dialogs so the next case's shown<> cannot return this one.
        closeDialogs();
    }
}

TEST_F(TireHistoryDialogTest, WearChartOpensOverTheHistory) {
    TireHistoryDialog* history = openHistory(m_fleet.frontLeftTire);
    history->wearChartButton()->click();
    auto* chart = shown<WearChartDialog>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->parentWidget(), history);
    // The chart title keeps the part of the history title before "の履歴" and adds "の摩耗";
    // "T-005の履歴・使用距離" gives "T-005の摩耗".
    EXPECT_EQ(chart->windowTitle(), history->windowTitle().section("の履歴", 0, 0) + "の摩耗");
    EXPECT_TRUE(history->isVisible());
}

TEST_F(TireHistoryDialogTest, ShowsThePathAndTheDetails) {
    TireHistoryDialog* dialog = openHistory(m_fleet.finishedTire);
    EXPECT_EQ(dialog->windowTitle(), "T-005の履歴・使用距離");
    EXPECT_EQ(dialog->pathLabel()->text(), "新品購入 → 1号車 → 保管庫");
    EXPECT_TRUE(dialog->detailsLabel()->text().startsWith("T-005  保管中\n"));
    EXPECT_TRUE(dialog->detailsLabel()->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST_F(TireHistoryDialogTest, DeletingTheLastFinishedPeriodClosesTheListAndDisablesTheButton) {
    DeleteHistoryDialog* list = openDeletionList(m_fleet.finishedTire);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shown<TireHistoryDialog>(), nullptr);
    ASSERT_EQ(list->deleteButtons().size(), 1);
    // The spare period shows its whole odometer difference.
    EXPECT_EQ(list->findChild<QLabel*>("historyPeriod")->text(), "2024-01-10 ～ 2024-06-30  5,000km");

    // The queued yes is consumed by the question the delete click asks; the checks that follow
    // expect the row to be gone by the time click() returns.
    Confirmation::setNextAnswer(true);
    list->deleteButtons()[0]->click();
    const auto question = Confirmation::lastQuestion();
    ASSERT_TRUE(question.has_value());
    EXPECT_EQ(question->title, "この移動履歴を削除しますか？");
    EXPECT_EQ(question->confirmText, "履歴を削除");
    EXPECT_EQ(question->text, "1号車・予備\n2024-01-10 ～ 2024-06-30\n5,000km\n\n"
                              "削除後、累計使用距離と交換予測が自動的に再計算されます。");
    EXPECT_EQ(finishedRows(m_fleet.finishedTire), 0u);
    // Deleting the only finished period closes the list as well, so no dialog is left shown.
    EXPECT_EQ(shownDialog(), nullptr);
    EXPECT_EQ(snackbarText(), "移動履歴を削除しました。");
    EXPECT_FALSE(Snackbar::shownIn(page().window())->isError());

    closeDialogs();
    // Reopened with no finished period left, the button is disabled, as for the "only an open
    // period" case.
    EXPECT_FALSE(openHistory(m_fleet.finishedTire)->deleteHistoryButton()->isEnabled());
}

TEST_F(TireHistoryDialogTest, EachPeriodsDeleteButtonIsNamedByItsPlaceAndDates) {
    // Adds a second finished period: on the second vehicle's front left from 2024-07-01 at 30,000
    // km, taken off on 2024-09-01 at 33,000 km.
    m_controller.install({2024, 7, 1}, 30000, TirePosition::frontLeft, m_fleet.finishedTire, m_fleet.second);
    const auto mounted =
        std::find_if(m_controller.activeInstallations().begin(), m_controller.activeInstallations().end(),
                     [&](const InstallationRow& row) { return row.tireId == m_fleet.finishedTire; });
    ASSERT_NE(mounted, m_controller.activeInstallations().end());
    m_controller.remove({2024, 9, 1}, mounted->id, 33000, "季節交換");

    DeleteHistoryDialog* list = openDeletionList(m_fleet.finishedTire);
    QStringList names;
    for (const QToolButton* button : list->deleteButtons()) {
        names.append(button->accessibleName());
    }
    // The newer period comes first. Each name gives the place, the dates and the action.
    EXPECT_EQ(names, (QStringList{"2号車・前左 2024年7月1日〜2024年9月1日 の履歴を削除",
                                  "1号車・予備 2024年1月10日〜2024年6月30日 の履歴を削除"}));
}

TEST_F(TireHistoryDialogTest, CancellingTheQuestionKeepsTheListAndTheRow) {
    DeleteHistoryDialog* list = openDeletionList(m_fleet.finishedTire);
    Confirmation::setNextAnswer(false);
    list->deleteButtons()[0]->click();
    // Answering no leaves the same list shown and the finished row in place.
    EXPECT_EQ(shown<DeleteHistoryDialog>(), list);
    EXPECT_EQ(finishedRows(m_fleet.finishedTire), 1u);
}

TEST_F(TireHistoryDialogTest, ChoosingADestinationCarriesTheTire) {
    openHistory(m_fleet.finishedTire)->chooseDestinationButton()->click();
    auto* chooser = shown<DestinationChooser>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->windowTitle(), "T-005の移動先");
    // Chooses index 2 of the vehicle combo; the install dialog's title must then name 3号車.
    chooser->vehicleField()->combo()->setCurrentIndex(2);
    chooser->confirm();
    auto* install = shown<InstallDialog>();
    ASSERT_NE(install, nullptr);
    EXPECT_EQ(install->windowTitle(), "T-005を3号車へ取り付け");
}

} // namespace
} // namespace rolvane
