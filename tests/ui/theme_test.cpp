#include "ui/theme.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>

#include <gtest/gtest.h>

namespace rolvane {

TEST(Theme, SetsTheProgramsFontBackgroundAndTooltipDelayButNoDisplayNameForTitles) {
    theme::applyTheme(*qApp);
    // Unset, the display name is the application name, and Qt appends nothing to window titles.
    EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName());
    EXPECT_EQ(QApplication::font().family(), "Noto Sans CJK JP");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0xF5, 0xF7, 0xF8));
    // Asked through the stylesheet's style, as widgets ask it.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 250);
    EXPECT_FALSE(qApp->styleSheet().isEmpty());
}

} // namespace rolvane
