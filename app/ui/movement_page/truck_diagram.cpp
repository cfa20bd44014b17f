/*
 * Lays out a vehicle's top view: a rounded frame, the truck picture (or a drawn outline when the
 * picture cannot be loaded), a name plate and one PositionTarget per tire position, placed by the
 * diagram geometry. The constructor makes the slots in kAllTirePositions order, each paired with
 * the content's position entry at the same index, and setContent relies on that order when it
 * hands new mounted tires to the slots. resizeEvent recomputes every slot from the area's width;
 * paintEvent draws only the frame and picture behind the child widgets.
 */
#include "ui/movement_page/truck_diagram.h"

#include "presentation/diagram_geometry.h"
#include "ui/common/elided_label.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/movement_page/position_target.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QVBoxLayout>

#include <cmath>

namespace rolvane {

namespace {

const QString kPicturePath = QStringLiteral(":/assets/truck_top_view.png");

QWidget* createNamePlate(const Vehicle& vehicle, QWidget* parent) {
    auto* plate = new QFrame(parent);
    plate->setObjectName(QStringLiteral("namePlate"));
    plate->setProperty("role", QStringLiteral("namePlate"));
    plate->setMaximumWidth(diagram::kNamePlateMaxWidth);
    auto* icon = new QLabel(plate);
    icon->setPixmap(materialPixmap(QStringLiteral("local_shipping"), 20, theme::primary));
    auto* unit = new ElidedLabel(toQString(vehicle.unitName), plate);
    unit->setObjectName(QStringLiteral("namePlateUnit"));
    QFont bold = unit->font();
    bold.setBold(true);
    unit->setFont(bold);
    auto* registration =
        new ElidedLabel(QStringLiteral("車両番号：") + toQString(vehicle.registrationNumber), plate);
    registration->setObjectName(QStringLiteral("namePlateRegistration"));
    registration->setProperty("role", QStringLiteral("caption"));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(unit);
    texts->addWidget(registration);
    auto* layout = new QHBoxLayout(plate);
    layout->setContentsMargins(8, 5, 10, 5);
    layout->setSpacing(8);
    layout->addWidget(icon, 0, Qt::AlignVCenter);
    layout->addLayout(texts, 1);
    return plate;
}

// The picture at a size, shared by every diagram of that size: decoding and scaling it cost more
// than the rest of a diagram. Null when the picture is missing.
QPixmap truckPicture(const QSize& size, qreal ratio) {
    // The key holds size and device pixel ratio, so screens with different ratios keep separate
    // copies.
    const QString key =
        QStringLiteral("truckTopView/%1x%2@%3").arg(size.width()).arg(size.height()).arg(ratio);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture)) {
        return picture;
    }
    // Decoded once, at first use; when the file cannot be loaded each call returns a null pixmap
    // without caching, and the outline is painted.
    static const QImage source(kPicturePath);
    if (source.isNull()) {
        return picture;
    }
    picture =
        QPixmap::fromImage(source.scaled(size * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    picture.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, picture);
    return picture;
}

QRect toRect(const diagram::Box& box, const QPoint& origin) {
    // Edges are rounded, not the width, so that neighbouring slots keep their gaps.
    const int left = int(std::lround(box.left));
    const int right = int(std::lround(box.left + box.width));
    return QRect(origin.x() + left, origin.y() + int(box.top), right - left, int(box.height));
}

// Stands in for the picture until it is delivered: the truck's outline with its two axles.
void paintTruckOutline(QPainter& painter, const QRectF& area) {
    // Axle bars sit on the vertical centres of the front-left and rear-left-outer slots, reaching
    // half a slot width in from each side; the body lies a slot width plus 10 px inside each side
    // and 18 px below the top, and the cab is its top 96 px.
    const double a = diagram::slotWidth(area.width());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::truckAxle);
    for (const TirePosition axle : {TirePosition::frontLeft, TirePosition::rearLeftOuter}) {
        const diagram::Box slot = diagram::slotBox(axle, area.width());
        painter.drawRoundedRect(
            QRectF(area.left() + a / 2, area.top() + slot.top + slot.height / 2 - 5, area.width() - a, 10), 5,
            5);
    }
    const QRectF body(area.left() + a + 10, area.top() + 18, area.width() - 2 * a - 20, area.height() - 96);
    painter.setBrush(theme::truckBody);
    painter.setPen(QPen(theme::truckBodyEdge, 1.5));
    painter.drawRoundedRect(body, 14, 14);
    painter.setBrush(theme::truckCab);
    painter.drawRoundedRect(QRectF(body.left(), body.top(), body.width(), 96), 14, 14);
}

} // namespace

TruckDiagram::TruckDiagram(MovementActions& actions, const VehicleCardContent& content, QWidget* parent)
    : QWidget(parent), m_namePlate(createNamePlate(content.vehicle, this)) {
    setObjectName(QStringLiteral("truckDiagram"));
    // Height is fixed and width ignored: the grid sets the width, and resizeEvent places the slots
    // to match it.
    setFixedHeight(diagram::kFrameHeight);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (std::size_t i = 0; i < kAllTirePositions.size(); ++i) {
        m_slots.append(new PositionTarget(actions, content.vehicle, kAllTirePositions[i],
                                          content.positions.at(i), this));
    }
    // Raised above the slots made after it, so the plate is not covered where they overlap.
    m_namePlate->raise();
}

PositionTarget* TruckDiagram::slotAt(TirePosition position) const {
    for (PositionTarget* slot : m_slots) {
        if (slot->position() == position) {
            return slot;
        }
    }
    return nullptr;
}

void TruckDiagram::setContent(const VehicleCardContent& content) {
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        m_slots[i]->setMounted(content.positions.at(std::size_t(i)));
    }
}

QRect TruckDiagram::area() const {
    return rect().adjusted(diagram::kAreaInset, diagram::kAreaInset, -diagram::kAreaInset,
                           -diagram::kAreaInset);
}

void TruckDiagram::resizeEvent(QResizeEvent*) {
    const QRect area = this->area();
    for (PositionTarget* slot : m_slots) {
        slot->setGeometry(toRect(diagram::slotBox(slot->position(), area.width()), area.topLeft()));
    }
    const QSize plate = m_namePlate->sizeHint().boundedTo(QSize(diagram::kNamePlateMaxWidth, area.height()));
    m_namePlate->setGeometry(area.left() + int(diagram::kNamePlateLeft),
                             area.top() + int(diagram::kNamePlateTop), plate.width(), plate.height());
}

void TruckDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(frame, theme::truckFrameFill);
    painter.setPen(theme::truckFrameBorder);
    painter.drawPath(frame);

    const QRect area = this->area();
    const QPixmap picture = truckPicture(area.size(), devicePixelRatioF());
    if (picture.isNull()) {
        paintTruckOutline(painter, area);
    } else {
        painter.drawPixmap(area.topLeft(), picture);
    }
}

} // namespace rolvane
