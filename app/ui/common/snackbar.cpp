#include "ui/common/snackbar.h"

#include "presentation/error_text.h"
#include "ui/common/formats.h"

#include <QAccessible>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>

namespace rolvane {

namespace {

const QString kObjectName = QStringLiteral("snackbar");
constexpr int kMinimumWidth = 288;
constexpr int kMaximumWidth = 640;
constexpr int kMargin = 16;

} // namespace

void showError(QWidget* context, const QString& text) {
    Snackbar::show(context, toQString(errorText(toStdString(text))), true);
}

void showError(QWidget* context, const std::exception& failure) {
    Snackbar::show(context, toQString(errorText(failure)), true);
}

void showError(QWidget* context, const std::exception_ptr& failure) {
    Snackbar::show(context, toQString(errorText(failure)), true);
}

void showMessage(QWidget* context, const QString& text) {
    Snackbar::show(context, text, false);
}

Snackbar* Snackbar::show(QWidget* context, const QString& text, bool isError) {
    QWidget* window = context->window();
    delete shownIn(window);
    auto* snackbar = new Snackbar(window, text, isError);
    snackbar->place();
    snackbar->QWidget::show();
    snackbar->raise();
    QAccessibleEvent alert(snackbar->m_label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    return snackbar;
}

Snackbar* Snackbar::shownIn(const QWidget* window) {
    return window->findChild<Snackbar*>(kObjectName, Qt::FindDirectChildrenOnly);
}

Snackbar::Snackbar(QWidget* window, const QString& text, bool isError)
    : QFrame(window), m_label(new QLabel(text, this)), m_isError(isError) {
    setObjectName(kObjectName);
    setProperty("role", isError ? QStringLiteral("errorSnackbar") : QStringLiteral("snackbar"));
    setAttribute(Qt::WA_StyledBackground);
    m_label->setObjectName(QStringLiteral("snackbarText"));
    m_label->setWordWrap(true);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_label->setAccessibleName(text);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(m_label);
    window->installEventFilter(this);
    QTimer::singleShot(durationMs, this, &QObject::deleteLater);
}

QString Snackbar::text() const {
    return m_label->text();
}

bool Snackbar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QFrame::eventFilter(watched, event);
}

void Snackbar::place() {
    const QRect area = parentWidget()->rect();
    // As wide as the text needs, within the window and a readable line length.
    const QMargins margins = layout()->contentsMargins();
    const int textWidth = m_label->fontMetrics()
                              .boundingRect(QRect(0, 0, kMaximumWidth, 10000), Qt::TextWordWrap, text())
                              .width();
    const int wanted = std::max(kMinimumWidth, textWidth + margins.left() + margins.right() + 2);
    const int width = std::min({wanted, kMaximumWidth, area.width() - 2 * kMargin});
    const int height = layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : sizeHint().height();
    setGeometry(area.center().x() - width / 2, area.bottom() - kMargin - height, width, height);
}

} // namespace rolvane
