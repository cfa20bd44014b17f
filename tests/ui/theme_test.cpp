#include "ui/theme.h"

#include "support/ui/application_look.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>

#include <gtest/gtest.h>

namespace rolvane {

TEST(Theme, SetsTheProgramsFontBackgroundAndTooltipDelayButNoDisplayNameForTitles) {
    const testing::ApplicationLookGuard previousLook;
    theme::applyTheme(*qApp);
    // Unset, the display name is the application name, and Qt appends nothing to window titles.
    EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName());
    EXPECT_EQ(QApplication::font().family(), "Noto Sans CJK JP");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0xF5, 0xF7, 0xF8));
    // Asked through the stylesheet's style, as widgets ask it.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
    EXPECT_FALSE(qApp->styleSheet().isEmpty());
}

// Tests that apply the theme hand the next test the look they found, whatever order they run in.
TEST(Theme, AScopedThemeLeavesTheLookItFound) {
    const QFont font = QApplication::font();
    const QString style = QApplication::style()->name();
    const QColor window = QApplication::palette().color(QPalette::Window);
    const QString styleSheet = qApp->styleSheet();
    {
        const testing::ScopedTheme look;
        ASSERT_EQ(QApplication::font().family(), "Noto Sans CJK JP");
    }
    EXPECT_EQ(QApplication::font(), font);
    EXPECT_EQ(QApplication::style()->name(), style);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), window);
    EXPECT_EQ(qApp->styleSheet(), styleSheet);
}

} // namespace rolvane
