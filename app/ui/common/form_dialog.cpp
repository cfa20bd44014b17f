/*
 * Builds the program's form dialogs and the shared pieces that other dialogs use. The dialog_parts
 * helpers make the title label, the icon title row and the cancel button, give a dialog the common
 * look, and find the first field under a form area that can take the focus. FormDialog stacks a
 * title, a scroll area holding m_formArea with the caller's form layout, and a cancel and confirm
 * row. Callers fill form() and install the check, warning, save and problem-field callbacks before
 * the dialog runs. confirm() runs them in that order and stops, keeping the dialog open, at the
 * first refusal or exception. markProblem and clearProblem share m_marked and m_markedDescription,
 * so a field gets back its own accessible description after a message has replaced it.
 */
#include "ui/common/form_dialog.h"

#include "ui/common/buttons.h"
#include "ui/common/enter_key.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/theme.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace rolvane {

namespace dialog_parts {

QLabel* createTitle(const QString& title, QWidget* parent) {
    auto* label = createLabel(title, TextRole::title, parent);
    // The "role" property and the object name are both set to dialogTitle, so the label can be
    // selected either way.
    label->setProperty("role", QStringLiteral("dialogTitle"));
    label->setObjectName(QStringLiteral("dialogTitle"));
    label->setWordWrap(true);
    return label;
}

QWidget* createIconTitleRow(const QString& title, const QString& iconName, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* icon = new QLabel(row);
    icon->setPixmap(materialPixmap(iconName, 26, theme::primary));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(24, 24, 24, 4);
    layout->setSpacing(10);
    // With stretch 0 and top alignment the icon stays at its pixmap size beside the first line of
    // a wrapping title, while the title takes the remaining width.
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(createTitle(title, row), 1);
    return row;
}

QPushButton* createCancelButton(QWidget* parent) {
    auto* button = createButton(QStringLiteral("キャンセル"), ButtonVariant::text, {}, parent);
    button->setObjectName(QStringLiteral("cancelButton"));
    return button;
}

void prepare(QDialog* dialog, const QString& title) {
    dialog->setWindowTitle(title);
    dialog->setAccessibleName(title);
    dialog->setModal(true);
    dialog->setProperty("role", QStringLiteral("dialog"));
    dialog->setMinimumWidth(460);
    applyEnterKeyRule(dialog);
}

namespace {

bool takesFocus(const QWidget* widget, const QWidget* area) {
    // isVisibleTo judges visibility relative to area, so a field hidden inside a hidden section is
    // skipped whether or not the area itself is on screen.
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(area);
}

} // namespace

QWidget* firstTextField(const QWidget* area) {
    // findChildren walks the descendants depth-first in the order they were parented, so "first"
    // follows that order, not the tab order or the screen position.
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) && takesFocus(widget, area)) {
            return widget;
        }
    }
    return nullptr;
}

QWidget* firstField(const QWidget* area) {
    QWidget* firstControl = nullptr;
    for (QWidget* widget : area->findChildren<QWidget*>()) {
        if (!takesFocus(widget, area)) {
            continue;
        }
        // Line edits, combo boxes and spin boxes win at once; any other focusable widget, such as
        // a button, is only remembered as the fallback.
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget) ||
            qobject_cast<QAbstractSpinBox*>(widget)) {
            return widget;
        }
        if (!firstControl) {
            firstControl = widget;
        }
    }
    return firstControl;
}

} // namespace dialog_parts

// The confirm button is created without a parent and adopted by setParent below. m_formArea and
// m_form also start without a parent and end up owned through setWidget and setLayout.
FormDialog::FormDialog(const QString& title, const QString& confirmText, QWidget* parent)
    : QDialog(parent), m_formArea(new QWidget), m_form(new QVBoxLayout),
      m_confirm(createButton(confirmText, ButtonVariant::filled)),
      m_cancel(dialog_parts::createCancelButton(this)) {
    dialog_parts::prepare(this, title);
    setObjectName(QStringLiteral("formDialog"));
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    m_confirm->setParent(this);
    m_confirm->setDefault(true);

    m_formArea->setObjectName(QStringLiteral("dialogForm"));
    m_formArea->setLayout(m_form);
    m_form->setContentsMargins(24, 4, 24, 8);
    m_form->setSpacing(14);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("dialogScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes from field to field; the area scrolls to the focused one by itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(m_formArea);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 8, 24, 20);
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_confirm);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* heading = dialog_parts::createTitle(title, this);
    heading->setContentsMargins(24, 24, 24, 4);
    layout->addWidget(heading);
    // Stretch 1 gives all spare height to the scroll area, which keeps the title at the top and
    // the buttons at the bottom.
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Confirm goes through confirm() and not accept(), so the check and the save run before the
    // dialog closes.
    connect(m_confirm, &QPushButton::clicked, this, &FormDialog::confirm);
}

void FormDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Opening on the confirm button would let a first Enter save what the user has not filled.
    if (QWidget* field = dialog_parts::firstField(m_formArea)) {
        // The field is chosen on every show, so reopening the same dialog starts again at its
        // first field.
        field->setFocus(Qt::OtherFocusReason);
        if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("dialogScroll"))) {
            scroll->ensureWidgetVisible(field);
        }
    }
}

void FormDialog::setCheck(std::function<std::optional<std::string>()> check) {
    m_check = std::move(check);
}
void FormDialog::setProblemField(std::function<QWidget*()> field) {
    m_problemField = std::move(field);
}

void FormDialog::setSave(std::function<void()> save) {
    m_save = std::move(save);
}

void FormDialog::setWarning(std::function<std::optional<Question>()> warning) {
    m_warning = std::move(warning);
}

void FormDialog::confirm() {
    // Clearing first restores the description left by the previous failed check, so at most one
    // field carries a message at a time.
    clearProblem();
    if (m_check) {
        if (const auto message = m_check()) {
            // markProblem looks for a snackbar shown in this dialog, so showError has to run first
            // for the description to be restored when that snackbar goes.
            showError(this, toQString(*message));
            markProblem(toQString(*message));
            return;
        }
    }
    // The check runs outside the try, so an exception from it leaves confirm(). Exceptions from
    // the warning, the question or the save are caught and shown, and the dialog stays open.
    try {
        if (m_warning) {
            // A nullopt question means there is nothing to warn about. A declined question returns
            // without saving.
            if (const auto question = m_warning(); question && !askConfirmation(this, *question)) {
                return;
            }
        }
        if (m_save) {
            m_save();
        }
    } catch (...) {
        showError(this, std::current_exception());
        return;
    }
    accept();
}

void FormDialog::markProblem(const QString& message) {
    // Example: with no setProblemField, a form holding a disabled line edit and then an enabled
    // one marks the enabled one. When no field is found, nothing is marked.
    QWidget* field = m_problemField ? m_problemField() : dialog_parts::firstTextField(m_formArea);
    if (!field) {
        return;
    }
    // A screen reader reads the message again with the field, where the user goes to correct it.
    m_marked = field;
    // Saved only now: clearProblem at the start of confirm() has already restored any earlier
    // field, so this does not capture an old message.
    m_markedDescription = field->accessibleDescription();
    field->setAccessibleDescription(message);
    field->setFocus(Qt::OtherFocusReason);
    if (auto* scroll = findChild<QScrollArea*>(QStringLiteral("dialogScroll"))) {
        scroll->ensureWidgetVisible(field);
    }
    // The message gone, the field is described as before. The field, not the dialog, receives
    // this: the message may go while the dialog is being destroyed.
    if (Snackbar* shown = Snackbar::shownIn(this)) {
        // Because field is the context, the connection is dropped if the field dies first. The
        // description is captured by value because m_markedDescription may change before the
        // snackbar goes.
        connect(shown, &QObject::destroyed, field,
                [field, description = m_markedDescription] { field->setAccessibleDescription(description); });
    }
}

void FormDialog::clearProblem() {
    // QPointer turns null when the field is deleted, so a deleted field is skipped. Clearing it
    // means a second call restores nothing.
    if (m_marked) {
        m_marked->setAccessibleDescription(m_markedDescription);
    }
    m_marked.clear();
}

} // namespace rolvane
