/*
 * Records each widget in a static list of QPointers, which turn null if the widget is deleted,
 * then posts an Alert accessibility event; AlertLog reads or clears that list.
 */
#include "ui/common/alert.h"

#include <QAccessible>

namespace rolvane {

namespace {

QList<QPointer<QWidget>>& log() {
    static QList<QPointer<QWidget>> raised;
    return raised;
}

} // namespace

void raiseAlert(QWidget* widget) {
    log().append(widget);
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QList<QPointer<QWidget>> AlertLog::raised() {
    return log();
}

void AlertLog::clear() {
    log().clear();
}

} // namespace rolvane
