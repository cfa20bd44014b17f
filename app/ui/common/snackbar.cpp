/*
 * Shows one transient message per window. It is placed either inside a dialog's vertical layout,
 * just above its last item, or floating near the bottom centre of any other window. show() deletes
 * the window's current message first and builds the new one. It then either wraps it in an inset
 * holder and grows the dialog, or parents it to the window, filters the window's resizes and
 * re-places it. An accessibility factory, installed once, exposes every Snackbar as an alert. Each
 * message deletes itself, either after durationMs or when its close button is clicked.
 */
#include "ui/common/snackbar.h"

#include "app_controller.h"
#include "presentation/error_text.h"
#include "ui/common/alert.h"
#include "ui/common/buttons.h"
#include "ui/common/formats.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace rolvane {

namespace {

// Every message carries this object name; shownIn searches for it.
const QString kObjectName = QStringLiteral("snackbar");
// The floating width is clamped between 288 and 640 px and kept 16 px from the window's sides and
// bottom.
constexpr int kMinimumWidth = 288;
constexpr int kMaximumWidth = 640;
constexpr int kMargin = 16;
// A message in a dialog lines up with the dialog's fields and buttons.
constexpr int kDialogInset = 24;

// Screen readers announce an alert when it appears (Qt 6.4 has no announcement call).
QAccessibleInterface* alertInterface(const QString& className, QObject* object) {
    // Matched by class name from the meta-object; returning null leaves every other class to Qt's
    // default interfaces.
    if (className == QLatin1String("rolvane::Snackbar")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    }
    return nullptr;
}

void exposeAsAlert() {
    // The static lambda runs once per process, so repeated show() calls never install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(alertInterface);
        return true;
    }();
    (void)installed;
}

// Above the buttons row of a dialog whose layout is a column ending in that row; null elsewhere.
QBoxLayout* dialogColumn(QWidget* window) {
    auto* column = qobject_cast<QDialog*>(window) ? qobject_cast<QBoxLayout*>(window->layout()) : nullptr;
    // Needs a dialog whose layout is a top-to-bottom box with at least one item; that last item is
    // treated as the button row.
    return column && column->direction() == QBoxLayout::TopToBottom && column->count() > 0 ? column : nullptr;
}

// A dialog takes the message's height onto its own where the screen has room, so that its form
// keeps its size instead of scrolling.
void growToFit(QWidget* dialog) {
    // Forces the layout to take the new holder into account before its size hint is read.
    dialog->layout()->activate();
    const QScreen* screen = dialog->screen();
    // Without a screen the room is the current height, so wanted can never exceed it and the
    // dialog does not grow.
    const int room = screen ? screen->availableGeometry().height() : dialog->height();
    const int wanted = std::min(dialog->sizeHint().height(), room);
    // Only grows, and only while visible; a taller dialog is never shrunk, and a hidden one keeps
    // its size.
    if (dialog->isVisible() && dialog->height() < wanted) {
        dialog->resize(dialog->width(), wanted);
    }
}

} // namespace

void showError(QWidget* context, const QString& text) {
    // The plain-text overload passes the text through errorText before showing it, while the
    // exception overloads use AppController::failureText.
    Snackbar::show(context, toQString(errorText(toStdString(text))), Snackbar::Kind::error);
}

void showError(QWidget* context, const std::exception& failure) {
    Snackbar::show(context, toQString(AppController::failureText(failure)), Snackbar::Kind::error);
}

void showError(QWidget* context, const std::exception_ptr& failure) {
    Snackbar::show(context, toQString(AppController::failureText(failure)), Snackbar::Kind::error);
}

void showMessage(QWidget* context, const QString& text) {
    Snackbar::show(context, text, Snackbar::Kind::message);
}

void showLastingMessage(QWidget* context, const QString& text) {
    Snackbar::show(context, text, Snackbar::Kind::lasting);
}

Snackbar* Snackbar::show(QWidget* context, const QString& text, Kind kind) {
    exposeAsAlert();
    QWidget* window = context->window();
    // Deleting null is a no-op; deleting a message held in a dialog also schedules its holder's
    // deletion.
    delete shownIn(window);
    Snackbar* snackbar = nullptr;
    if (QBoxLayout* column = dialogColumn(window)) {
        // The holder insets the message and goes with it.
        auto* holder = new QWidget(window);
        auto* row = new QHBoxLayout(holder);
        row->setContentsMargins(kDialogInset, 0, kDialogInset, 0);
        snackbar = new Snackbar(holder, text, kind);
        row->addWidget(snackbar);
        // When the message deletes itself, its holder follows, so the dialog's column does not
        // keep an empty inset row.
        connect(snackbar, &QObject::destroyed, holder, &QObject::deleteLater);
        // Inserted at count() - 1 so the message lands above the last item, the button row.
        column->insertWidget(column->count() - 1, holder);
        holder->QWidget::show();
        growToFit(window);
    } else {
        snackbar = new Snackbar(window, text, kind);
        // Only floating messages respond to resizes in eventFilter; a message in a dialog is laid
        // out by the dialog.
        snackbar->m_floating = true;
        window->installEventFilter(snackbar);
        snackbar->place();
        // Qualified as QWidget::show because the static Snackbar::show hides it.
        snackbar->QWidget::show();
        // Raised so sibling widgets created before it do not cover it.
        snackbar->raise();
    }
    raiseAlert(snackbar);
    return snackbar;
}

Snackbar* Snackbar::shownIn(const QWidget* window) {
    // Dialogs are children of the screens they belong to: only this window's own message counts.
    for (Snackbar* snackbar : window->findChildren<Snackbar*>(kObjectName)) {
        if (snackbar->window() == window) {
            return snackbar;
        }
    }
    return nullptr;
}

Snackbar::Snackbar(QWidget* parent, const QString& text, Kind kind)
    : QFrame(parent), m_label(new QLabel(text, this)), m_kind(kind) {
    setObjectName(kObjectName);
    // Errors get their own role so the style rules can colour them differently.
    setProperty("role", kind == Kind::error ? QStringLiteral("errorSnackbar") : QStringLiteral("snackbar"));
    setAttribute(Qt::WA_StyledBackground);
    setAccessibleName(text);
    m_label->setObjectName(QStringLiteral("snackbarText"));
    m_label->setWordWrap(true);
    // Plain text keeps markup-like characters in messages from being interpreted as rich text.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setAccessibleName(text);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(m_label, 1);
    if (kind == Kind::lasting) {
        m_close = createButton(QStringLiteral("閉じる"), ButtonVariant::text, {}, this);
        m_close->setObjectName(QStringLiteral("snackbarCloseButton"));
        layout->addWidget(m_close, 0, Qt::AlignVCenter);
        // A lasting message has no timer; only the close button ends it.
        connect(m_close, &QPushButton::clicked, this, &QObject::deleteLater);
    } else {
        // The message is the timer's context, so a message deleted earlier by a newer one cancels
        // its own pending deletion.
        QTimer::singleShot(durationMs, this, &QObject::deleteLater);
    }
}

QString Snackbar::text() const {
    return m_label->text();
}

bool Snackbar::eventFilter(QObject* watched, QEvent* event) {
    // Never consumes the event: the result of the base filter is returned unchanged.
    if (m_floating && watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QFrame::eventFilter(watched, event);
}

void Snackbar::place() {
    const QRect area = parentWidget()->rect();
    // As wide as the text needs, within the window and a readable line length.
    const QMargins margins = layout()->contentsMargins();
    // The close button's width plus the layout spacing is counted only for a lasting message.
    const int closeWidth = m_close ? m_close->sizeHint().width() + layout()->spacing() : 0;
    // Measured at the 640 px limit with word wrap, so a long text reports at most about that
    // width.
    const int textWidth = m_label->fontMetrics()
                              .boundingRect(QRect(0, 0, kMaximumWidth, 10000), Qt::TextWordWrap, text())
                              .width();
    // Example: 200 px of text, no button and 16 + 16 margins give 234, which is raised to the 288
    // minimum; the extra 2 px is added to the measured width.
    const int wanted = std::max(kMinimumWidth, textWidth + closeWidth + margins.left() + margins.right() + 2);
    // Example: in a 500 px window the width is min(288, 640, 468) = 288; in a 300 px window it
    // drops to 268, below the minimum.
    const int width = std::min({wanted, kMaximumWidth, area.width() - 2 * kMargin});
    // The height follows the chosen width, so wrapped text gets the lines it needs.
    const int height = layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : sizeHint().height();
    // Centred horizontally, with the bottom edge kMargin above the window's bottom.
    setGeometry(area.center().x() - width / 2, area.bottom() - kMargin - height, width, height);
}

} // namespace rolvane
