#pragma once

// Scrolls the page that holds a widget so that a part of the widget is in view: a list or table
// that grows inside a scrolling page (or scrolls its own rows within it) brings the row the keys
// moved to into the page's view as well.
//
//   revealInPage(viewport(), visualRect(current));

#include <QRect>

class QWidget;

namespace rolvane {

// `area` is in `widget`'s coordinates; nothing happens outside a scrolling page.
void revealInPage(QWidget* widget, const QRect& area);

} // namespace rolvane
