#include "ui/common/enter_key.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace rolvane {

namespace {

bool isEnter(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier;
}

bool isTextField(const QWidget* widget) {
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// Sees the Enter presses that the focused widget left unused on their way up to the root.
class EnterKeyRule : public QObject {
public:
    explicit EnterKeyRule(QWidget* root) : QObject(root), m_root(root) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_root || event->type() != QEvent::KeyPress ||
            !isEnter(static_cast<QKeyEvent*>(event))) {
            return false;
        }
        QWidget* focus = m_root->focusWidget();
        if (auto* button = qobject_cast<QAbstractButton*>(focus)) {
            if (button->isEnabled()) {
                button->click();
            }
            return true;
        }
        // A text field's Enter goes on to the dialog's default button.
        return !isTextField(focus);
    }

private:
    QWidget* m_root;
};

} // namespace

void applyEnterKeyRule(QWidget* root) {
    root->installEventFilter(new EnterKeyRule(root));
}

} // namespace rolvane
