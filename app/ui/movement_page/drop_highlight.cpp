/*
 * Fades a tint between transparent and a fixed teal alpha, and paints a rounded shape with it.
 * setActive restarts the animation from whatever tint is current. Each animation step stores the
 * colour and repaints the target. The target's paintEvent then calls paint(), which derives the
 * border's width and colour from how far the tint has faded in.
 */
#include "ui/movement_page/drop_highlight.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QWidget>

namespace rolvane {

namespace {

QColor withAlpha(const QColor& color, int alpha) {
    QColor result = color;
    result.setAlpha(alpha);
    return result;
}

// Rest and active share the accent's RGB and differ only in alpha (0 and 84), so the fade changes
// opacity alone.
const QColor kRestTint = withAlpha(theme::accentTeal, 0);
const QColor kActiveTint = withAlpha(theme::accentTeal, 84);

// Linear blend per channel in floating point: share 0 gives `from`, 1 gives `to`, 0.5 the
// midpoint.
QColor mixed(const QColor& from, const QColor& to, qreal share) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * share);
}

} // namespace

DropHighlight::DropHighlight(QWidget* target)
    : QObject(target), m_target(target), m_animation(new QVariantAnimation(this)), m_tint(kRestTint) {
    m_animation->setDuration(durationMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_tint = value.value<QColor>();
        m_target->update();
    });
}

void DropHighlight::setActive(bool active) {
    if (active == m_active) {
        return;
    }
    m_active = active;
    // Stopping and then starting from the current m_tint lets a reversal midway fade back from
    // where it is, instead of jumping to an end colour.
    m_animation->stop();
    m_animation->setStartValue(m_tint);
    m_animation->setEndValue(active ? kActiveTint : kRestTint);
    m_animation->start();
}

void DropHighlight::paint(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
                          const QColor& border) const {
    // 0 at rest and 1 when fully active; a tint at half the active alpha gives 0.5, so a 1.5 px
    // border halfway between `border` and dropBorder.
    const qreal strength = m_tint.alphaF() / kActiveTint.alphaF();
    const qreal borderWidth = 1 + strength;
    // Inset by half the pen width so the stroke, which is centred on the path, stays inside
    // `rect`.
    const QRectF inner = rect.adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(inner, radius, radius);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, fill);
    // The tint goes over the fill, so at rest (alpha 0) the fill shows unchanged.
    painter.fillPath(shape, m_tint);
    painter.setPen(QPen(mixed(border, theme::dropBorder, strength), borderWidth));
    painter.drawPath(shape);
}

} // namespace rolvane
