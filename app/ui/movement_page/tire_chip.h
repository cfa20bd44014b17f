#pragma once

// A tire as a dark pill (tire icon and number) that can be dragged onto a slot or the storage strip.
// Clicking it emits clicked(); resting the pointer on it shows its details text above it. A screen
// reader hears the number and where the tire is, then the short details.
//
//   auto* chip = new TireChip(content);   // a ChipContent of the movement board
//   connect(chip, &QAbstractButton::clicked, this, [=] { openHistory(data.tire); });

#include "presentation/movement_board.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPoint>
#include <QString>

namespace rolvane {

class TireChip : public QAbstractButton {
    Q_OBJECT
public:
    // The copy that follows the pointer is this much larger than the chip.
    static constexpr qreal dragScale = 1.08;
    // The chip in its place while it is dragged.
    static constexpr qreal draggedOpacity = 0.3;
    static constexpr int chipHeight = 34;

    explicit TireChip(const ChipContent& content, QWidget* parent = nullptr);

    const TireDragData& data() const { return m_data; }
    // The texts of `content`, for the same tire in the same place.
    void setTexts(const ChipContent& content);
    QString details() const { return m_details; }
    // The chip drawn dragScale times larger, for the copy that follows the pointer.
    QPixmap dragPixmap() const;
    // Faded to draggedOpacity while its copy is being dragged.
    void setDragged(bool dragged);
    bool isDragged() const { return graphicsEffect() != nullptr; }

    // Wide enough for the whole number.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The number as it fits into a chip `width` wide: whole, or cut with an ellipsis.
    QString shownNumber(int width) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintChip(QPainter& painter, const QRectF& rect) const;
    void startDrag();

    TireDragData m_data;
    QString m_details;
    QPoint m_pressPosition;
};

} // namespace rolvane
