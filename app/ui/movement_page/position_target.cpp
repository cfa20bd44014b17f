/*
 * A slot of a truck diagram, acting as both a drop target and a button. showMounted sets the
 * slot's accessible texts, creates the chip for a mounted tire, and sets whether drops are taken.
 * setMounted keeps an existing chip when the tire data is equal; otherwise it retires the chip and
 * calls showMounted again. paintEvent draws the highlight shape, a focus ring, and, when empty,
 * two centred text lines. press() is reached from keys, a left click released inside the slot, and
 * a screen reader's press action, through an accessibility factory installed once.
 */
#include "ui/movement_page/position_target.h"

#include "presentation/diagram_geometry.h"
#include "presentation/movement_texts.h"
#include "ui/common/formats.h"
#include "ui/common/retire.h"
#include "ui/movement_page/drop_highlight.h"
#include "ui/movement_page/tire_chip.h"
#include "ui/theme.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace rolvane {

namespace {

struct SlotLook {
    QColor fill;
    QColor border;
    QColor label;
    QColor note;
};

// Wheel slots read as tires on the picture; the bottom slots as places beside the truck.
const SlotLook kWheelLook{theme::wheelSlotFill, theme::wheelSlotBorder, theme::wheelSlotLabel,
                          theme::wheelSlotNote};
const SlotLook kBottomLook{theme::surface, theme::besideSlotBorder, theme::onSurfaceVariant, theme::outline};
// Corner radius of the slot; the focus ring uses one less, to sit 1 px inside.
constexpr int kRadius = 10;
// Gap kept between the chip and the slot's left and right edges.
constexpr int kChipInset = 4;

// A slot to a screen reader: a button whose press action presses the slot.
class SlotAccessible : public QAccessibleWidget {
public:
    // Reported with the Button role, so its press action is offered.
    explicit SlotAccessible(PositionTarget* slot) : QAccessibleWidget(slot, QAccessible::Button) {}
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            static_cast<PositionTarget*>(widget())->press();
            return;
        }
        // Other actions, such as focus, go to the base implementation.
        QAccessibleWidget::doAction(action);
    }
};

// Qt asks each installed factory by class name. Returning null for other classes lets other
// factories and the defaults handle them. The name is matched with its namespace.
QAccessibleInterface* slotAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("rolvane::PositionTarget")) {
        return new SlotAccessible(static_cast<PositionTarget*>(object));
    }
    return nullptr;
}

} // namespace

PositionTarget::PositionTarget(MovementActions& actions, const Vehicle& vehicle, TirePosition position,
                               const std::optional<ChipContent>& mounted, QWidget* parent)
    : ChipDropTarget(actions, parent), m_vehicle(vehicle), m_position(position),
      m_onTruck(diagram::isWheelPosition(position)) {
    setObjectName(QStringLiteral("slot_") +
                  QString::fromLatin1(name(position).data(), name(position).size()));
    // A function-local static runs the lambda once, so the factory is installed by the first slot
    // made and never again.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(slotAccessible);
        return true;
    }();
    (void)accessibleInstalled;
    setFocusPolicy(Qt::StrongFocus);
    showMounted(mounted);
}

void PositionTarget::showMounted(const std::optional<ChipContent>& mounted) {
    const std::optional<std::string> number =
        mounted ? std::optional(mounted->data.tire.number) : std::nullopt;
    setAccessibleName(toQString(slotName(m_vehicle.unitName, m_position, number)));
    setAccessibleDescription(mounted ? toQString(mounted->summary) : QString());
    if (mounted) {
        // The slot is the Tab stop; the chip stays for the mouse (click and drag).
        m_chip = actions().createChip(*mounted, this);
        m_chip->setFocusPolicy(Qt::NoFocus);
    }
    // Only an empty slot takes a chip; over an occupied one the drag belongs to the list behind.
    setAcceptDrops(!m_chip);
}

void PositionTarget::setMounted(const std::optional<ChipContent>& mounted) {
    // Same tire data: only the texts and description change, and the chip widget keeps its place
    // and state.
    if (m_chip && mounted && m_chip->data() == mounted->data) {
        setAccessibleDescription(toQString(mounted->summary));
        m_chip->setTexts(*mounted);
        return;
    }
    if (m_chip) {
        // m_chip is nulled before showMounted runs, so setAcceptDrops there sees the slot as empty
        // unless a new chip is made.
        retire(std::exchange(m_chip, nullptr));
    }
    showMounted(mounted);
    if (m_chip) {
        // A chip made after layout gets no resizeEvent of the slot, and a child added to a shown
        // parent starts hidden, hence both calls.
        placeChip();
        m_chip->show();
    }
    update();
}

void PositionTarget::resizeEvent(QResizeEvent*) {
    placeChip();
}

void PositionTarget::placeChip() {
    if (m_chip) {
        // On a wheel the chip fills the tire; beside the truck it keeps its own width.
        const int room = width() - 2 * kChipInset;
        // For a slot 120 px wide, room is 112. On a wheel the chip is 112 wide at x 4. Beside the
        // truck, a 90 px size hint gives width 90 at x 15.
        const int chipWidth = m_onTruck ? room : std::min(room, m_chip->sizeHint().width());
        m_chip->setGeometry((width() - chipWidth) / 2, (height() - TireChip::chipHeight) / 2, chipWidth,
                            TireChip::chipHeight);
    }
}

void PositionTarget::paintEvent(QPaintEvent*) {
    const SlotLook& look = m_onTruck ? kWheelLook : kBottomLook;
    QPainter painter(this);
    // The highlight draws the fill, the border and any drop tint.
    highlight()->paint(painter, rect(), kRadius, look.fill, look.border);
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_onTruck ? theme::tireChipIcon : theme::primary, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
    }
    if (m_chip) {
        return;
    }
    // lines.value() yields an empty string for a missing line, so text without a newline draws an
    // empty note.
    const QStringList lines = toQString(emptySlotText(m_position)).split(QLatin1Char('\n'));
    QFont labelFont = font();
    labelFont.setBold(true);
    QFont noteFont = font();
    noteFont.setPointSizeF(font().pointSizeF() * 0.9);
    const int labelHeight = QFontMetrics(labelFont).height();
    const int noteHeight = QFontMetrics(noteFont).height();
    // Label and note are centred as one block; with height 60, a label of 18 and a note of 16, top
    // is 13.
    const int top = (height() - labelHeight - noteHeight) / 2;
    painter.setFont(labelFont);
    painter.setPen(look.label);
    painter.drawText(QRect(0, top, width(), labelHeight), Qt::AlignCenter, lines.value(0));
    painter.setFont(noteFont);
    painter.setPen(look.note);
    painter.drawText(QRect(0, top + labelHeight, width(), noteHeight), Qt::AlignCenter, lines.value(1));
}

std::optional<TireDragData> PositionTarget::acceptable(const QMimeData* mime) const {
    // Occupied slots never accept, matching the setAcceptDrops rule in showMounted.
    if (m_chip) {
        return std::nullopt;
    }
    return ChipDropTarget::acceptable(mime);
}

void PositionTarget::dropped(const TireDragData& data) {
    actions().handleDrop(data, m_vehicle, m_position);
}

void PositionTarget::press() {
    if (m_chip) {
        actions().showTireDetails(m_chip->data().tire);
    } else {
        actions().chooseStoredTire(m_vehicle, m_position);
    }
}

void PositionTarget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press();
        return;
    default:
        // Other keys go to the base class.
        ChipDropTarget::keyPressEvent(event);
    }
}

void PositionTarget::mousePressEvent(QMouseEvent* event) {
    // Taken, so that the release comes here too.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void PositionTarget::mouseReleaseEvent(QMouseEvent* event) {
    // The press counts only if released inside the slot, so moving off before releasing does
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        press();
        return;
    }
    ChipDropTarget::mouseReleaseEvent(event);
}

void PositionTarget::focusInEvent(QFocusEvent* event) {
    ChipDropTarget::focusInEvent(event);
    // Repaints to add or remove the focus ring.
    update();
}

void PositionTarget::focusOutEvent(QFocusEvent* event) {
    ChipDropTarget::focusOutEvent(event);
    update();
}

} // namespace rolvane
