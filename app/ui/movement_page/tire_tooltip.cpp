/*
 * Shows a tire's details as a tooltip sized to its widest line and moved above the chip.
 * tireTooltipHtml puts the escaped text into a one-cell table whose width sets where lines wrap;
 * showTireTooltip shows it through QToolTip, then finds the visible tooltip window among the
 * top-level widgets and moves it.
 */
#include "ui/movement_page/tire_tooltip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace rolvane {

namespace {

// The tooltip's padding (left and right) and frame from the stylesheet.
constexpr int kTooltipChrome = 2 * 8 + 2 * 4;
constexpr int kGapAboveChip = 6;

QWidget* shownTooltip() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

void placeAbove(QWidget* tooltip, const QRect& chip) {
    const QScreen* screen = QApplication::screenAt(chip.center());
    if (!screen) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const int top = chip.top() - kGapAboveChip - tooltip->height();
    // Without room above the chip the tooltip stays where QToolTip put it.
    if (top < available.top()) {
        return;
    }
    // Centred over the chip but kept on screen; the upper bound never falls below the left edge,
    // so a tooltip wider than the screen starts at its left.
    const int left = std::clamp(chip.center().x() - tooltip->width() / 2, available.left(),
                                std::max(available.left(), available.right() - tooltip->width()));
    tooltip->move(left, top);
}

} // namespace

QString tireTooltipHtml(const QString& details, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : details.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    // Widest line plus 2 px, capped at 440 - 24 = 416 px so content, padding and frame fit in 440.
    const int width = std::min(widest + 2, kTooltipMaxWidth - kTooltipChrome);
    return QStringLiteral("<table width=\"%1\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                          "<td style=\"white-space:pre-wrap\">%2</td></tr></table>")
        .arg(width)
        .arg(details.toHtmlEscaped());
}

void showTireTooltip(const QPoint& globalPosition, const QString& details, QWidget* chip) {
    QToolTip::showText(globalPosition, tireTooltipHtml(details, QToolTip::font()), chip, chip->rect());
    if (QWidget* tooltip = shownTooltip()) {
        placeAbove(tooltip, QRect(chip->mapToGlobal(QPoint(0, 0)), chip->size()));
    }
}

} // namespace rolvane
