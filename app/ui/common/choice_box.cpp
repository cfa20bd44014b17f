/*
 * Key and wheel handling run the base handler inside m_stepping, so any activation they cause only
 * sets m_pending. Activations outside those handlers, such as a pick from the list, emit chosen at
 * once. settle() emits the pending choice on Enter or when focus leaves the field.
 */
#include "ui/common/choice_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWheelEvent>

namespace rolvane {

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_stepping) {
            m_pending = true;
            return;
        }
        m_pending = false;
        emit chosen(index);
    });
}

void ChoiceBox::keyPressEvent(QKeyEvent* event) {
    // Enter with a pending choice is consumed here and not passed on to the base class.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_pending) {
        settle();
        return;
    }
    m_stepping = true;
    QComboBox::keyPressEvent(event);
    m_stepping = false;
}

void ChoiceBox::wheelEvent(QWheelEvent* event) {
    m_stepping = true;
    QComboBox::wheelEvent(event);
    m_stepping = false;
}

void ChoiceBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // The list taking the focus is not leaving the field.
    if (event->reason() != Qt::PopupFocusReason && m_pending) {
        settle();
    }
}

void ChoiceBox::settle() {
    m_pending = false;
    emit chosen(currentIndex());
}

} // namespace rolvane
