#pragma once

// The look of a drop target that would take the chip dragged over it: a teal tint with a stronger
// teal border, faded in and out over 150 ms. The target widget paints itself through paint().
//
//   m_highlight = new DropHighlight(this);               // repaints `this` while it fades
//   m_highlight->setActive(true);                        // in dragEnterEvent, when accepting
//   m_highlight->paint(painter, rect, 10, fill, border); // in paintEvent

#include <QColor>
#include <QObject>
#include <QRectF>

class QPainter;
class QVariantAnimation;
class QWidget;

namespace rolvane {

class DropHighlight : public QObject {
    Q_OBJECT
public:
    static constexpr int durationMs = 150;

    explicit DropHighlight(QWidget* target);
    void setActive(bool active);
    bool isActive() const { return m_active; }
    // The tint laid over the target's own fill: transparent at rest, teal while highlighted.
    QColor tint() const { return m_tint; }

    void paint(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
               const QColor& border) const;

private:
    QWidget* m_target;
    QVariantAnimation* m_animation;
    QColor m_tint;
    bool m_active = false;
};

} // namespace rolvane
