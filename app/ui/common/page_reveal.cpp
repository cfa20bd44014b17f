/*
 * Walks up to the nearest QScrollArea ancestor that has a content widget. It scrolls that area so
 * the centre of area, mapped into the content, is in view, with area.height() of margin above and
 * below.
 */
#include "ui/common/page_reveal.h"

#include <QScrollArea>

namespace rolvane {

void revealInPage(QWidget* widget, const QRect& area) {
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* page = qobject_cast<QScrollArea*>(ancestor); page && page->widget()) {
            const QPoint centre = widget->mapTo(page->widget(), area.center());
            page->ensureVisible(centre.x(), centre.y(), 0, area.height());
            return;
        }
    }
}

} // namespace rolvane
