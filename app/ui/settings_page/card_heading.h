#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QWidget;

namespace rolvane {

// The top row of a settings card: an icon, the bold title and a second line under it. Append
// trailing controls to the returned row.
QHBoxLayout* createCardHeading(QWidget* card, const QString& iconName, const QString& title,
                               QLabel* secondLine);

} // namespace rolvane
