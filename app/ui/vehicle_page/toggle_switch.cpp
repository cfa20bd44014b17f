/*
 * Draws a check box as a rounded track with a round thumb, keeping the check box's state and
 * signals. The fixed size policy holds the widget at sizeHint, hitButton makes the whole widget
 * clickable, and paintEvent reads isChecked and hasFocus afresh on every paint.
 */
#include "ui/vehicle_page/toggle_switch.h"

#include "ui/theme.h"

#include <QPainter>

namespace rolvane {

namespace {

constexpr int kTrackWidth = 48;
constexpr int kTrackHeight = 28;
constexpr int kMargin = 4;

} // namespace

// The fixed size policy keeps layouts from stretching the widget past its hint.
ToggleSwitch::ToggleSwitch(QWidget* parent) : QCheckBox(parent) {
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ToggleSwitch::sizeHint() const {
    // A 48 by 28 track plus 4 pixels on each side gives 56 by 36, room for the focus ring drawn 3
    // pixels outside the track.
    return {kTrackWidth + 2 * kMargin, kTrackHeight + 2 * kMargin};
}

// Any point inside the widget toggles it, not only the default indicator area.
bool ToggleSwitch::hitButton(const QPoint& position) const {
    return rect().contains(position);
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The track is centred vertically, so a taller widget keeps it in the middle.
    const QRectF track(kMargin, (height() - kTrackHeight) / 2.0, kTrackWidth, kTrackHeight);
    const qreal radius = kTrackHeight / 2.0;
    const bool on = isChecked();
    if (hasFocus()) {
        painter.setPen(QPen(theme::primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(track.adjusted(-3, -3, 3, 3), radius + 3, radius + 3);
    }
    painter.setPen(on ? QPen(theme::primary, 2) : QPen(theme::outline, 2));
    painter.setBrush(on ? theme::primary : theme::surfaceContainer);
    // Inset by one pixel so the 2 pixel pen stays inside the track.
    painter.drawRoundedRect(track.adjusted(1, 1, -1, -1), radius - 1, radius - 1);
    // The thumb grows when on, as in the Material switch.
    const qreal thumb = on ? kTrackHeight - 8 : kTrackHeight - 12;
    // The thumb centre sits one radius from the track's end: x 38 when on with a 20 pixel thumb, x
    // 18 when off with a 16 pixel thumb.
    const qreal centreX = on ? track.right() - radius : track.left() + radius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(on ? theme::onPrimary : theme::outline);
    painter.drawEllipse(QPointF(centreX, track.center().y()), thumb / 2, thumb / 2);
}

} // namespace rolvane
