/*
 * Drives the application shell through a controller on an empty temporary store. The fixture loads
 * the controller before building the shell on it, and showAt sets the width. The tests check which
 * navigation layout each width picks and when the screen is made anew. They also cover the drawer
 * opening, closing and keeping focus, tooltips, accessible roles and names, and controller changes
 * reaching the shown screen in place.
 */
#include "app_controller.h"
#include "support/temp_database.h"
#include "ui/home_page/home_page.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/navigation.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace rolvane {

namespace {

class ShellTest : public ::testing::Test {
protected:
    ShellTest() {
        controller.load();
        shell = std::make_unique<AppShell>(controller);
    }

    // The height stays at 720; only the width chooses the layout. processEvents lets the resize
    // and show take effect before the test reads the shell.
    void showAt(int width) {
        shell->resize(width, 720);
        shell->show();
        QApplication::processEvents();
    }

    // Entries are found by object name, a prefix plus the key, e.g. railEntry-tires or
    // drawerEntry-home.
    NavigationEntry* entry(const QString& prefix, const char* key) const {
        return shell->findChild<NavigationEntry*>(prefix + QString::fromLatin1(key));
    }

    QString homeValue(const char* card) const {
        return shell->screen()
            ->findChild<QWidget*>(QString::fromLatin1(card))
            ->findChild<QLabel*>("value")
            ->text();
    }

    testing::TempDatabase database;
    AppController controller{database.db()};
    std::unique_ptr<AppShell> shell;
};

// No price is set here; the home test expects each such tire to count as missing a price.
Tire newTire(const std::string& number) {
    Tire tire;
    tire.number = number;
    tire.replacementDistance = 100000;
    tire.managementStartDate = Date(2024, 1, 1);
    return tire;
}

} // namespace

TEST_F(ShellTest, ChoosesTheLayoutFromTheWidth) {
    struct Case {
        int width;
        ShellLayout layout;
    };
    // The widths come in pairs across each threshold: 759/760 separates drawer from rail, and
    // 1049/1050 separates rail from extended rail. All cases run on one shell, so the layout
    // changes in both directions.
    for (const Case& c : {Case{760, ShellLayout::rail}, Case{759, ShellLayout::drawer},
                          Case{1050, ShellLayout::extendedRail}, Case{1049, ShellLayout::rail},
                          Case{1280, ShellLayout::extendedRail}, Case{700, ShellLayout::drawer}}) {
        showAt(c.width);
        EXPECT_EQ(shell->currentLayout(), c.layout) << c.width;
        // Rail and extended rail both show the rail and hide the menu button; only the drawer
        // layout does the reverse.
        const bool wide = c.layout != ShellLayout::drawer;
        EXPECT_EQ(shell->findChild<NavigationRail*>()->isVisible(), wide) << c.width;
        EXPECT_EQ(shell->findChild<QToolButton*>("menuButton")->isVisible(), !wide) << c.width;
        EXPECT_EQ(shell->findChild<NavigationRail*>()->isExtended(), c.layout == ShellLayout::extendedRail)
            << c.width;
    }
}

TEST_F(ShellTest, StartsOnHomeInEitherLayout) {
    for (const int width : {1280, 700}) {
        // A fresh shell for each width, so the narrow case does not start from the wide one's
        // state.
        shell = std::make_unique<AppShell>(controller);
        showAt(width);
        EXPECT_EQ(shell->selectedIndex(), 0) << width;
        EXPECT_NE(qobject_cast<HomePage*>(shell->screen()), nullptr) << width;
        // At 1280 the rail's home entry is checked; at 700 it is the drawer's.
        EXPECT_TRUE(entry(width >= 760 ? "railEntry-" : "drawerEntry-", "home")->isChecked()) << width;
    }
}

TEST_F(ShellTest, ChoosingAnEntrySwitchesAndClosesTheDrawer) {
    showAt(700);
    QTest::mouseClick(shell->findChild<QToolButton*>("menuButton"), Qt::LeftButton);
    ASSERT_TRUE(shell->isDrawerOpen());
    QTest::mouseClick(entry("drawerEntry-", "tires"), Qt::LeftButton);
    // Index 2 is tires, in the order the accessible-name test lists the labels.
    EXPECT_EQ(shell->selectedIndex(), 2);
    EXPECT_FALSE(shell->isDrawerOpen());
    // No longer the home page, so a new screen was made.
    EXPECT_EQ(qobject_cast<HomePage*>(shell->screen()), nullptr);
}

TEST_F(ShellTest, ChoosingTheSelectedEntryChangesNothingButClosesTheDrawer) {
    showAt(700);
    Screen* shown = shell->screen();
    shell->openDrawer();
    QTest::mouseClick(entry("drawerEntry-", "home"), Qt::LeftButton);
    EXPECT_FALSE(shell->isDrawerOpen());
    EXPECT_EQ(shell->selectedIndex(), 0);
    EXPECT_EQ(shell->screen(), shown);

    // The rail behaves the same: choosing home again keeps the screen, and its entry stays
    // checked.
    showAt(1280);
    shown = shell->screen();
    QTest::mouseClick(entry("railEntry-", "home"), Qt::LeftButton);
    EXPECT_EQ(shell->screen(), shown);
    EXPECT_TRUE(entry("railEntry-", "home")->isChecked());
}

TEST_F(ShellTest, MakesTheScreenAnewOnlyWhenDestinationOrLayoutKindChanges) {
    showAt(900);
    // The QPointer turns null when the screen is deleted, which is how the test sees a rebuild.
    QPointer<Screen> shown = shell->screen();
    // 900 is the rail and 1280 the extended rail, the same kind of layout.
    showAt(1280);
    EXPECT_EQ(shell->screen(), shown) << "rail to extended rail keeps the screen";
    showAt(700);
    EXPECT_TRUE(shown.isNull()) << "crossing 760 px makes the screen anew";
    shown = shell->screen();
    // 700 and 759 are both drawer widths, so the screen stays.
    showAt(759);
    EXPECT_EQ(shell->screen(), shown);
    QTest::mouseClick(shell->findChild<QToolButton*>("menuButton"), Qt::LeftButton);
    QTest::mouseClick(entry("drawerEntry-", "settings"), Qt::LeftButton);
    EXPECT_TRUE(shown.isNull()) << "another destination makes a new screen";
    EXPECT_EQ(shell->selectedIndex(), 5);
    // 800 is back on the rail, where the settings entry must now be the checked one.
    showAt(800);
    EXPECT_EQ(shell->selectedIndex(), 5) << "the destination survives a layout change";
    EXPECT_TRUE(entry("railEntry-", "settings")->isChecked());
}

TEST_F(ShellTest, TheCompactRailNamesItsIconsInTooltipsAndTheNarrowBarNamesTheScreen) {
    // Going wide first, then to 900, checks the compact rail after it has been extended.
    showAt(1280);
    showAt(900);
    for (const char* key : {"tires", "movement"}) {
        NavigationEntry* icon = entry("railEntry-", key);
        // A ToolTip help event at the icon's centre, in local and global coordinates, asks the
        // icon for its tooltip as a hover would.
        QHelpEvent hover(QEvent::ToolTip, icon->rect().center(), icon->mapToGlobal(icon->rect().center()));
        QApplication::sendEvent(icon, &hover);
        EXPECT_TRUE(QToolTip::isVisible()) << key;
        EXPECT_EQ(QToolTip::text(), icon->text()) << key;
        QToolTip::hideText();
        // Gone before the next one, which would otherwise take over this one's label.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    }

    showAt(700);
    auto* title = shell->findChild<QLabel*>("appBarTitle");
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), "ホーム");
    // select() changes the title without going through the drawer.
    shell->select(2);
    EXPECT_EQ(title->text(), "タイヤ");
}

TEST_F(ShellTest, EntriesArePageTabsWhoseDefaultActionSwitchesTheNamedScreen) {
    showAt(1280);
    QAccessibleInterface* tires = QAccessible::queryAccessibleInterface(entry("railEntry-", "tires"));
    EXPECT_EQ(tires->role(), QAccessible::PageTab);
    EXPECT_EQ(tires->text(QAccessible::Name), "タイヤ");
    EXPECT_FALSE(tires->state().selected);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(entry("railEntry-", "tires")->parentWidget())->role(),
              QAccessible::PageTabList);

    // Triggers the entry's first accessibility action, as a screen reader would.
    tires->actionInterface()->doAction(tires->actionInterface()->actionNames().front());
    EXPECT_EQ(shell->selectedIndex(), 2);
    EXPECT_TRUE(tires->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(entry("railEntry-", "home"))->state().selected);
    EXPECT_EQ(shell->screen()->accessibleName(), "タイヤ");
}

TEST_F(ShellTest, TheOpenDrawerKeepsTheFocusAmongItsEntries) {
    showAt(700);
    // Keyboard focus only moves within an active window, so the shell is made active first.
    QApplication::setActiveWindow(shell.get());
    auto* menu = shell->findChild<QToolButton*>("menuButton");
    menu->setFocus();
    // With movement (index 3) selected, opening the drawer must put the focus on that entry rather
    // than on the menu button.
    shell->select(3);
    menu->setFocus();
    shell->openDrawer();
    EXPECT_EQ(QApplication::focusWidget(), entry("drawerEntry-", "movement"));
    // Tab walks down the entries and wraps from settings back to home; Backtab then goes back to
    // settings.
    for (const char* key : {"plan", "settings", "home"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), entry("drawerEntry-", key));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), entry("drawerEntry-", "settings"));

    // Escape closes the drawer and gives the focus back to the menu button that had it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(shell->isDrawerOpen());
    EXPECT_EQ(QApplication::focusWidget(), menu);
}

TEST_F(ShellTest, ADrawerEntryChosenByKeyGivesTheFocusToTheNewScreen) {
    showAt(700);
    QApplication::setActiveWindow(shell.get());
    struct Case {
        const char* name;
        QList<Qt::Key> keys;
    };
    // Down on an entry switches the screen as well.
    for (const Case& c :
         {Case{"Down", {Qt::Key_Down}}, Case{"Tab and Space", {Qt::Key_Tab, Qt::Key_Space}}}) {
        SCOPED_TRACE(c.name);
        // Each case starts on home with the drawer opened, so the focus starts on the home entry;
        // either key path ends on entry 1 and selects it.
        shell->select(0);
        shell->openDrawer();
        for (const Qt::Key key : c.keys) {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        EXPECT_FALSE(shell->isDrawerOpen());
        EXPECT_EQ(shell->selectedIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), shell->screen());
        // Tab from the new screen must reach a visible widget, not one of the closed drawer's
        // entries.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(QApplication::focusWidget()->isVisible());
    }
}

TEST_F(ShellTest, AControllerChangeShowsOnTheScreenWithoutRebuildingIt) {
    showAt(1280);
    Screen* shown = shell->screen();
    // The empty store shows zero registered tires.
    EXPECT_EQ(homeValue("summaryRegistered"), "0 本");
    controller.saveTire(newTire("T001"));
    EXPECT_EQ(homeValue("summaryRegistered"), "1 本");
    EXPECT_EQ(homeValue("summaryMissingPrice"), "1 本");
    // The counts changed in place: the same screen object, still on home.
    EXPECT_EQ(shell->screen(), shown);
    EXPECT_EQ(shell->selectedIndex(), 0);

    // On the plan screen (index 4), a save keeps both the selection and the screen.
    shell->select(4);
    shown = shell->screen();
    controller.saveTire(newTire("T002"));
    EXPECT_EQ(shell->selectedIndex(), 4);
    EXPECT_EQ(shell->screen(), shown);
}

TEST_F(ShellTest, NamesEveryNavigationControlForScreenReaders) {
    showAt(900);
    const char* const labels[] = {"ホーム", "車両・距離", "タイヤ", "タイヤ移動", "交換計画", "設定"};
    // The compact rail at 900 holds six entries in navigation order.
    const auto entries = shell->findChild<NavigationRail*>()->findChildren<NavigationEntry*>();
    ASSERT_EQ(entries.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(entries[i]->accessibleName(), QString::fromUtf8(labels[i]));
    }
    EXPECT_EQ(shell->findChild<QToolButton*>("menuButton")->accessibleName(), "メニュー");
}

} // namespace rolvane
