/*
 * Draws a tire as a rounded pill with an icon and its bold number, sized from that number, and
 * turns a press that moves far enough into a move drag. A press records its point; mouseMoveEvent
 * measures from it and hands over to startDrag, which packs the tire's data and the scaled grab
 * point into mime data, shows an enlarged painted copy and fades the chip until the drag ends.
 */
#include "ui/movement_page/tire_chip.h"

#include "presentation/movement_texts.h"
#include "ui/common/formats.h"
#include "ui/movement_page/tire_mime.h"
#include "ui/movement_page/tire_tooltip.h"
#include "ui/theme.h"

#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QToolTip>

#include <cmath>

namespace rolvane {

namespace {

constexpr int kIconSize = 17;
constexpr int kLeftPadding = 8;
constexpr int kGap = 4;
constexpr int kRightPadding = 10;
// A press that moves this far becomes a drag; less stays a click.
constexpr int kDragStartDistance = 3;

// A tire seen from the side: a thick ring round a small hub.
void paintTireIcon(QPainter& painter, const QRectF& box) {
    // The ring's pen is a fifth of the box wide, 3.4 px for the 17 px icon, and the ellipse is
    // inset by half of it plus half a pixel so the stroke stays inside the box.
    const qreal tread = box.width() * 0.2;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(theme::tireChipIcon, tread));
    painter.drawEllipse(box.adjusted(tread / 2 + 0.5, tread / 2 + 0.5, -tread / 2 - 0.5, -tread / 2 - 0.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::tireChipIcon);
    const qreal hub = box.width() * 0.22;
    painter.drawEllipse(box.center(), hub / 2 + 0.5, hub / 2 + 0.5);
}

QFont numberFont(const QFont& base) {
    QFont font = base;
    font.setBold(true);
    return font;
}

} // namespace

TireChip::TireChip(const ChipContent& content, QWidget* parent)
    : QAbstractButton(parent), m_data(content.data), m_details(toQString(content.details)) {
    setObjectName(QStringLiteral("tireChip"));
    setText(toQString(m_data.tire.number));
    setAccessibleName(toQString(chipName(m_data)));
    setAccessibleDescription(toQString(content.summary));
    setCursor(Qt::OpenHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TireChip::sizeHint() const {
    // Rounded up: a width rounded down would cut the last character off again when painted.
    const int textWidth = int(std::ceil(QFontMetricsF(numberFont(font())).horizontalAdvance(text())));
    // Paddings, icon, gap and text: a 60 px number gives 8 + 17 + 4 + 60 + 10 = 99 px.
    return {kLeftPadding + kIconSize + kGap + textWidth + kRightPadding, chipHeight};
}

QString TireChip::shownNumber(int width) const {
    // A 70 px chip leaves 70 - 10 - 8 - 17 - 4 = 31 px for the number.
    const qreal room = width - kRightPadding - kLeftPadding - kIconSize - kGap;
    return QFontMetricsF(numberFont(font())).elidedText(text(), Qt::ElideRight, room);
}

QSize TireChip::minimumSizeHint() const {
    const int ellipsis = QFontMetrics(numberFont(font())).horizontalAdvance(QStringLiteral("…"));
    return {kLeftPadding + kIconSize + kGap + ellipsis + kRightPadding / 2, chipHeight};
}

void TireChip::paintChip(QPainter& painter, const QRectF& rect) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    // Hover or a held press lightens the fill; focus draws a 2 px edge in the icon colour, so
    // keyboard focus shows apart from hover.
    painter.fillPath(shape, underMouse() || isDown() ? theme::tireChipHoverFill : theme::tireChipFill);
    painter.setPen(QPen(hasFocus() ? theme::tireChipIcon : theme::tireChipEdge, hasFocus() ? 2 : 1));
    painter.drawPath(shape);

    const QRectF iconRect(rect.left() + kLeftPadding, rect.center().y() - kIconSize / 2.0, kIconSize,
                          kIconSize);
    paintTireIcon(painter, iconRect);

    const QFont font = numberFont(this->font());
    painter.setFont(font);
    painter.setPen(theme::onPrimary);
    const QRectF textRect(iconRect.right() + kGap, rect.top(),
                          rect.right() - kRightPadding - iconRect.right() - kGap, rect.height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, shownNumber(int(rect.width())));
}

void TireChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintChip(painter, rect());
}

void TireChip::setTexts(const ChipContent& content) {
    m_details = toQString(content.details);
    setAccessibleDescription(toQString(content.summary));
}

QPixmap TireChip::dragPixmap() const {
    const qreal ratio = devicePixelRatioF();
    const QSizeF scaled = QSizeF(size()) * dragScale;
    // One device pixel more each way, so rounding the scaled size down does not clip the pill's
    // right and bottom edges; the painter's scale then draws the chip's own rect into it.
    QPixmap pixmap((scaled * ratio).toSize() + QSize(1, 1));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.scale(dragScale, dragScale);
    paintChip(painter, rect());
    return pixmap;
}

bool TireChip::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        showTireTooltip(static_cast<QHelpEvent*>(event)->globalPos(), m_details, this);
        return true;
    }
    return QAbstractButton::event(event);
}

void TireChip::mousePressEvent(QMouseEvent* event) {
    m_pressPosition = event->position().toPoint();
    QAbstractButton::mousePressEvent(event);
}

void TireChip::mouseMoveEvent(QMouseEvent* event) {
    // Needs the left button held on a pressed chip; a move of 2 px right and 1 px down reaches the
    // 3 px threshold.
    if (isDown() && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - m_pressPosition).manhattanLength() >= kDragStartDistance) {
        startDrag();
        return;
    }
    QAbstractButton::mouseMoveEvent(event);
}

void TireChip::startDrag() {
    // Clears the pressed state first, so the release that ends the drag is not taken as a click.
    setDown(false);
    QToolTip::hideText();
    // Scaled like the pixmap, so the pointer keeps the same spot on the enlarged copy.
    const QPointF grabOffset = QPointF(m_pressPosition) * dragScale;
    auto* drag = new QDrag(this);
    drag->setMimeData(createTireMimeData(m_data, grabOffset));
    drag->setPixmap(dragPixmap());
    drag->setHotSpot(grabOffset.toPoint());

    setDragged(true);
    // exec runs until the drag ends; the guard keeps a chip deleted meanwhile from being touched.
    const QPointer<TireChip> self(this);
    drag->exec(Qt::MoveAction);
    if (self) {
        setDragged(false);
    }
}

void TireChip::setDragged(bool dragged) {
    if (!dragged) {
        setGraphicsEffect(nullptr);
        return;
    }
    // setGraphicsEffect replaces and deletes any earlier effect; isDragged counts on an effect
    // being set only here.
    auto* faded = new QGraphicsOpacityEffect(this);
    faded->setOpacity(draggedOpacity);
    setGraphicsEffect(faded);
}

} // namespace rolvane
