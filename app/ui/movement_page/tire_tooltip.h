#pragma once

// A tire's details as a tooltip: the lines kept as they are (double spaces included), wrapped only
// when a line is wider than the tooltip's 440 px, placed above the chip where there is room.

#include <QFont>
#include <QPoint>
#include <QString>

class QWidget;

namespace rolvane {

inline constexpr int kTooltipMaxWidth = 440;

// Rich text whose content is at most kTooltipMaxWidth wide, padding of the tooltip included.
QString tireTooltipHtml(const QString& details, const QFont& font);
// Shows it for `chip` (hidden when the pointer leaves the chip).
void showTireTooltip(const QPoint& globalPosition, const QString& details, QWidget* chip);

} // namespace rolvane
