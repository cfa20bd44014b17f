/*
 * Paints each list row from one RowLook. It draws an optional rounded box with a hover border and
 * a focus outline, then the icon at the left, then the bold trailing figure at the right. The
 * title and subtitle are centred vertically in the remaining width and elided to fit. sizeHint
 * returns the look's fixed height with zero width, leaving the width to the view.
 */
#include "ui/plan_page/text_row_delegate.h"

#include "ui/common/icons.h"
#include "ui/plan_page/text_rows_model.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace rolvane {

namespace {

// Pixel spacings: the gap under a boxed row, the horizontal padding, the icon's size, and the gap
// between the title and subtitle lines.
constexpr int kBoxGap = 6;
constexpr int kPadding = 10;
constexpr int kIconSize = 20;
constexpr int kLineGap = 2;

} // namespace

TextRowDelegate::TextRowDelegate(RowLook look, QObject* parent)
    : QStyledItemDelegate(parent), m_look(std::move(look)) {}

QSize TextRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    return {0, m_look.height};
}

void TextRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QRect row = option.rect;
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    if (m_look.boxed) {
        // A boxed row gives up kBoxGap at its bottom, so the boxes stand apart while the row
        // height stays m_look.height.
        row.adjust(0, 0, 0, -kBoxGap);
    }
    QPainterPath box;
    // The half-pixel inset keeps the one-pixel antialiased stroke inside the row's rectangle.
    box.addRoundedRect(QRectF(row).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    if (m_look.boxed) {
        painter->fillPath(box, theme::surface);
        painter->setPen(option.state.testFlag(QStyle::State_MouseOver) ? theme::rowBoxHoverBorder
                                                                       : theme::rowBoxBorder);
        painter->drawPath(box);
    }
    // Keyboard users see which row they are on.
    if (focused) {
        // The focus ring uses the same rounded path and is drawn whether or not the row is boxed.
        painter->setPen(QPen(theme::primary, 2));
        painter->drawPath(box);
    }
    QRect content = row.adjusted(kPadding, 0, -kPadding, 0);

    // The icon is centred vertically, then moved down by one pixel.
    const QRect icon(content.left(), content.center().y() - kIconSize / 2 + 1, kIconSize, kIconSize);
    materialIcon(m_look.iconName, m_look.iconColor).paint(painter, icon);
    content.setLeft(icon.right() + 1 + kPadding);

    const QString trailing = index.data(TextRowsModel::TrailingRole).toString();
    if (!trailing.isEmpty()) {
        QFont bold = option.font;
        bold.setBold(true);
        const int width = QFontMetrics(bold).horizontalAdvance(trailing);
        painter->setFont(bold);
        painter->setPen(index.data(TextRowsModel::TrailingColorRole).value<QColor>());
        painter->drawText(content, Qt::AlignRight | Qt::AlignVCenter, trailing);
        // The text area loses the figure's width plus two paddings, so the title and subtitle end
        // before the figure; a 40 px figure pulls the right edge in by 60 px.
        content.setRight(content.right() - width - 2 * kPadding);
    }

    QFont titleFont = option.font;
    titleFont.setBold(m_look.boldTitle);
    QFont subtitleFont = option.font;
    if (m_look.smallSubtitle) {
        // The subtitle is drawn at 86 percent of the base size; for example, 10 pt becomes 8.6 pt.
        subtitleFont.setPointSizeF(option.font.pointSizeF() * 0.86);
    }
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics subtitleMetrics(subtitleFont);
    const int textHeight = titleMetrics.height() + kLineGap + subtitleMetrics.height();
    // Centres the two-line block in the row; integer division rounds any odd leftover down.
    const int top = content.top() + (content.height() - textHeight) / 2;
    const QRect titleLine(content.left(), top, content.width(), titleMetrics.height());
    const QRect subtitleLine(content.left(), titleLine.bottom() + 1 + kLineGap, content.width(),
                             subtitleMetrics.height());

    painter->setFont(titleFont);
    painter->setPen(theme::onSurface);
    painter->drawText(
        titleLine, Qt::AlignLeft | Qt::AlignVCenter,
        titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, titleLine.width()));
    painter->setFont(subtitleFont);
    painter->setPen(theme::rowBoxMuted);
    painter->drawText(subtitleLine, Qt::AlignLeft | Qt::AlignVCenter,
                      subtitleMetrics.elidedText(index.data(TextRowsModel::SubtitleRole).toString(),
                                                 Qt::ElideRight, subtitleLine.width()));
    // Restores the painter's font, pen and antialiasing as they were before this row was painted.
    painter->restore();
}

} // namespace rolvane
