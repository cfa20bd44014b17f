/*
 * A single-line label that paints an elided copy of its full text. resizeEvent recomputes m_shown
 * for the current content width, and paintEvent draws m_shown in place of QLabel's own text. The
 * size hints come from the full text, so layouts offer room for all of it but may shrink the label
 * to the width of one "…".
 */
#include "ui/common/elided_label.h"

#include <QPainter>
#include <QResizeEvent>
#include <QStyle>

namespace rolvane {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent), m_fullText(text) {
    setTextFormat(Qt::PlainText);
    setAccessibleName(text);
}

// Preferred size: for example, text 120 px wide with no margins asks for 120 × one line height.
QSize ElidedLabel::sizeHint() const {
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(m_fullText) + margins.left() + margins.right(),
            fontMetrics().height() + margins.top() + margins.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")), sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // If the text needs 120 px and only 80 are free, the start of the text is kept and "…" ends
    // it.
    m_shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, contentsRect().width());
    // The whole text on hover, only when it is cut.
    setToolTip(m_shown == m_fullText ? QString() : m_fullText);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // AlignVCenter is added to whatever alignment is set, so the one line sits in the vertical
    // middle.
    style()->drawItemText(&painter, contentsRect(), int(alignment() | Qt::AlignVCenter), palette(),
                          isEnabled(), m_shown, foregroundRole());
}

} // namespace rolvane
