/*
 * Paints the page's table cells. CellDelegate::paint tints the row (the focused table's current
 * row, else the hovered row, both read from the DataTable in the style option), draws a divider
 * along the cell's bottom edge, then hands the padded rectangle to the virtual paintContent.
 * sizeHint measures through the virtual contentWidth. IconCellDelegate overrides both as a pair,
 * so what it draws and the column width it asks for stay equal. The row menu look draws a fixed
 * icon with a hover circle; the usage look draws a bordered chip with a link icon when the raw
 * value is nonzero, and plain text when it is zero.
 */
#include "ui/vehicle_page/table_delegates.h"

#include "ui/common/icons.h"
#include "ui/theme.h"
#include "ui/vehicle_page/data_table.h"
#include "ui/vehicle_page/table_roles.h"

#include <QPainter>
#include <QPainterPath>

namespace rolvane {

namespace {

// Chip metrics in pixels, shared by paintUsageChip and contentWidth so the measured width and the
// drawn chip match.
constexpr int kChipHeight = 28;
constexpr int kChipIcon = 18;
constexpr int kChipLeft = 8;
constexpr int kChipGap = 6;
constexpr int kChipRight = 12;
// Menu icon size and the diameter of its hover circle; the diameter is also the menu column's
// content width.
constexpr int kMenuIcon = 22;
constexpr int kMenuCircle = 36;

// Null when the view is not a DataTable; callers then draw no row tint and no hover circle.
const DataTable* tableOf(const QStyleOptionViewItem& option) {
    return qobject_cast<const DataTable*>(option.widget);
}

// Falls back to the theme's text colour when the model gives no value convertible to a colour.
QColor textColor(const QModelIndex& index) {
    const QVariant foreground = index.data(Qt::ForegroundRole);
    return foreground.canConvert<QColor>() ? foreground.value<QColor>() : theme::onSurface;
}

} // namespace

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    painter->save();
    const DataTable* table = tableOf(option);
    // The current-row tint wins over hover and needs focus; without focus the current row is
    // tinted only if it is also hovered.
    if (table && table->hasFocus() && table->currentIndex().row() == index.row()) {
        painter->fillRect(option.rect, theme::tableCurrentRow);
    } else if (table && table->hoveredRow() == index.row()) {
        painter->fillRect(option.rect, theme::tableHoverRow);
    }
    // Each cell draws its own stretch of the divider, so a row's cells join into one line.
    painter->setPen(theme::tableDivider);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    // For example, a cell from x 0 to 200 gets a content area from 16 to 184, 168 pixels wide.
    paintContent(painter, option, option.rect.adjusted(padding, 0, -padding, 0), index);
    painter->restore();
}

// Height is always DataTable::rowHeight; width follows contentWidth, so a 100 pixel text asks for
// 100 + 32 + 2 = 134.
QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // Two pixels over the measured text: advances are fractional and the text must not be elided.
    return {contentWidth(option, index) + 2 * padding + 2, DataTable::rowHeight};
}

void CellDelegate::paintContent(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                                const QModelIndex& index) const {
    // Without an alignment role the text sits left and vertically centred.
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment align =
        alignment.isValid() ? Qt::Alignment(alignment.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
    // Elided to the padded width, so a column narrower than its text ends in an ellipsis.
    const QString text = option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, area.width());
    painter->setFont(option.font);
    painter->setPen(textColor(index));
    painter->drawText(area, int(align), text);
}

int CellDelegate::contentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return option.fontMetrics.horizontalAdvance(index.data().toString());
}

// The pixmap is made once for the look and reused for every cell painted.
IconCellDelegate::IconCellDelegate(Look look, QObject* parent)
    : CellDelegate(parent), m_look(look),
      m_icon(look == Look::usageChip
                 ? materialPixmap(QStringLiteral("link"), kChipIcon, theme::primary)
                 : materialPixmap(QStringLiteral("more_vert"), kMenuIcon, theme::onSurfaceVariant)) {}

void IconCellDelegate::paintContent(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                                    const QModelIndex& index) const {
    if (m_look == Look::rowMenu) {
        paintRowMenu(painter, option, area, index);
    } else if (index.data(table_roles::rawValue).toLongLong() == 0) {
        CellDelegate::paintContent(painter, option, area, index);
    } else {
        paintUsageChip(painter, option, area, index);
    }
}

void IconCellDelegate::paintUsageChip(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QRect& area, const QModelIndex& index) const {
    // The chip is as wide as it measured, but never wider than the cell, so a narrow column clips
    // the chip and elides its label.
    const int width = qMin(contentWidth(option, index), area.width());
    // Centred vertically one pixel low: with the area's centre at y 24 the chip runs from 11 to
    // 38.
    const QRect chip(area.left(), area.center().y() - kChipHeight / 2 + 1, width, kChipHeight);
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    // The half-pixel inset puts the one-pixel border on pixel centres inside the chip, with
    // corners of radius 8.
    outline.addRoundedRect(QRectF(chip).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter->fillPath(outline, theme::usageChipFill);
    painter->setPen(theme::usageChipBorder);
    painter->drawPath(outline);
    const QRect icon(chip.left() + kChipLeft, chip.center().y() - kChipIcon / 2 + 1, kChipIcon, kChipIcon);
    painter->drawPixmap(icon, m_icon);
    // The label starts 8 + 18 + 6 = 32 pixels in from the chip's left and stops 12 before its
    // right.
    const QRect label = chip.adjusted(kChipLeft + kChipIcon + kChipGap, 0, -kChipRight, 0);
    painter->setFont(option.font);
    painter->setPen(theme::onSurfaceVariant);
    painter->drawText(label, Qt::AlignLeft | Qt::AlignVCenter,
                      option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, label.width()));
}

void IconCellDelegate::paintRowMenu(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                                    const QModelIndex& index) const {
    // The icon and circle are centred one pixel right and down of the cell's centre.
    const QPoint centre = area.center() + QPoint(1, 1);
    const DataTable* table = tableOf(option);
    // The circle shows only when the pointer is over this very cell, not merely over its row.
    if (table && table->hoveredRow() == index.row() && table->hoveredColumn() == index.column()) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(theme::menuHover);
        painter->drawEllipse(centre, kMenuCircle / 2, kMenuCircle / 2);
    }
    const QRect icon(centre.x() - kMenuIcon / 2, centre.y() - kMenuIcon / 2, kMenuIcon, kMenuIcon);
    painter->drawPixmap(icon, m_icon);
}

// Must make the same choice as paintContent, or the column's width would not fit what is drawn.
int IconCellDelegate::contentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (m_look == Look::rowMenu) {
        return kMenuCircle;
    }
    const int text = CellDelegate::contentWidth(option, index);
    if (index.data(table_roles::rawValue).toLongLong() == 0) {
        return text;
    }
    // For a 50 pixel text: 8 + 18 + 6 + 50 + 12 = 94, and sizeHint then asks for 94 + 34 = 128.
    return kChipLeft + kChipIcon + kChipGap + text + kChipRight;
}

} // namespace rolvane
