/*
 * Gives the navigation widgets their accessibility interfaces: each NavigationEntry reads as a
 * page tab whose selected state follows the button's checked state and whose press action clicks
 * it, and each NavigationList reads as a page tab list. installNavigationAccessibility registers
 * the factory with QAccessible on its first call only.
 */
#include "ui/shell/navigation_accessibility.h"

#include "ui/shell/navigation.h"

#include <QAccessibleWidget>

namespace rolvane {

namespace {

class EntryAccessible : public QAccessibleWidget {
public:
    explicit EntryAccessible(NavigationEntry* entry) : QAccessibleWidget(entry, QAccessible::PageTab) {}

    // Selected is recomputed on every query from isChecked(), so it follows the shared selection
    // without any notification kept here.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = entry()->isChecked();
        return state;
    }

    // Press is put ahead of the base actions, and doAction handles it itself.
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName == pressAction()) {
            // click() emits the button's signals as a mouse click would, so the list's selection
            // logic runs too.
            entry()->click();
        } else {
            QAccessibleWidget::doAction(actionName);
        }
    }

private:
    // The cast holds because the constructor only ever receives a NavigationEntry.
    NavigationEntry* entry() const { return static_cast<NavigationEntry*>(widget()); }
};

// The class-name key is ignored; nullptr for any other object leaves it to other factories or Qt's
// defaults.
QAccessibleInterface* navigationAccessible(const QString&, QObject* object) {
    if (auto* entry = qobject_cast<NavigationEntry*>(object)) {
        return new EntryAccessible(entry);
    }
    if (auto* list = qobject_cast<NavigationList*>(object)) {
        return new QAccessibleWidget(list, QAccessible::PageTabList);
    }
    return nullptr;
}

} // namespace

void installNavigationAccessibility() {
    // The function-local static runs the lambda once, so repeated calls never register the factory
    // twice.
    static const bool installed = [] {
        QAccessible::installFactory(navigationAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace rolvane
