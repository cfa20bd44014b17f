/*
 * Paints each tire in the list as a rounded card and handles the card's more button. All geometry
 * derives from the item rect: cardRect insets it by half the gap, titleRect spans from past the
 * badge to the more button, and chipRects places the attention and age chips after the number.
 * paint draws card, badge, more button, number, chips and four detail lines from the model's
 * roles, and sizeHint reserves that height. editorEvent tracks which card's more button is hovered
 * and emits moreClicked on a left release inside it. helpEvent shows tooltips for the more button
 * and the attention chip.
 */
#include "ui/tire_page/tire_card_delegate.h"

#include "ui/common/icons.h"
#include "ui/theme.h"
#include "ui/tire_page/tire_list_model.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace rolvane {

namespace {

// Half the gap comes off each side of every item, so neighbouring cards end up a full gap apart.
constexpr int kGap = TireCardDelegate::gap;
constexpr int kPaddingX = 16;
constexpr int kPaddingY = 14;
constexpr int kBadgeSize = 40;
constexpr int kMoreSize = 40;
constexpr int kLineSpacing = 3;
constexpr qreal kRadius = 12;
constexpr int kChipGap = 8;
constexpr int kChipPaddingX = 8;

QRect cardRect(const QRect& itemRect) {
    return itemRect.adjusted(kGap / 2, kGap / 2, -kGap / 2, -kGap / 2);
}

QFont titleFont(const QFont& base) {
    QFont font = base;
    // The title is ten percent larger than the view's font and bold; titleRect, chipRects and
    // paint all measure with this same font.
    font.setPointSizeF(base.pointSizeF() * 1.1);
    font.setBold(true);
    return font;
}

QFont chipFont(const QFont& base) {
    QFont font = base;
    font.setPointSizeF(base.pointSizeF() * 0.9);
    font.setWeight(QFont::Medium);
    return font;
}

QFont badgeFont(const QFont& base) {
    QFont font = base;
    font.setWeight(QFont::Medium);
    return font;
}

// Selection changes the fill. Focus draws a 2-px primary outline that wins over the 1-px hover
// outline. The half-pixel inset keeps the antialiased stroke inside the card rect.
void paintCard(QPainter* painter, const QRect& card, const QStyleOptionViewItem& option) {
    const bool focused = option.state.testFlag(QStyle::State_HasFocus);
    const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
    QPainterPath path;
    path.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter->fillPath(path,
                      option.state.testFlag(QStyle::State_Selected) ? theme::selectedCard : theme::surface);
    if (focused || hovered) {
        painter->setPen(focused ? QPen(theme::primary, 2) : QPen(theme::outlineVariant, 1));
        painter->drawPath(path);
    }
}

void paintBadge(QPainter* painter, const QRect& badge, const QString& text, const QFont& font) {
    painter->setPen(Qt::NoPen);
    painter->setBrush(theme::primaryContainer);
    painter->drawEllipse(badge);
    painter->setPen(theme::onPrimaryContainer);
    painter->setFont(font);
    painter->drawText(badge, Qt::AlignCenter, text);
}

void paintChip(QPainter* painter, const QRect& chip, const QString& text, const QFont& base,
               const QColor& fill, const QColor& color) {
    QPainterPath path;
    // A radius of half the height turns both ends into full semicircles.
    path.addRoundedRect(QRectF(chip), chip.height() / 2.0, chip.height() / 2.0);
    painter->fillPath(path, fill);
    painter->setPen(color);
    painter->setFont(chipFont(base));
    painter->drawText(chip, Qt::AlignCenter, text);
}

// The texts of the chips after the number, left to right; empty for a chip the tire does not have.
std::array<QString, 2> chipTexts(const QModelIndex& index) {
    // The attention chip shows a fixed mark whenever NeedsCheckRole has text; that text itself
    // becomes the chip's tooltip in helpEvent.
    return {index.data(TireListModel::NeedsCheckRole).toString().isEmpty()
                ? QString()
                : QString::fromUtf8(kNeedsCheckMark),
            index.data(TireListModel::AgeRole).toString()};
}

// The chips follow the number and keep to the title line, the number giving way to them.
std::array<QRect, 2> chipRects(const QStyleOptionViewItem& option, const QModelIndex& index) {
    const std::array<QString, 2> texts = chipTexts(index);
    const QFontMetrics chipMetrics(chipFont(option.font));
    // Each present chip costs a gap before it plus its text and padding on both sides; an absent
    // chip costs nothing.
    int chipsWidth = 0;
    for (const QString& text : texts) {
        chipsWidth += text.isEmpty() ? 0 : kChipGap + chipMetrics.horizontalAdvance(text) + 2 * kChipPaddingX;
    }
    const QRect title = TireCardDelegate::titleRect(option);
    const int numberWidth = QFontMetrics(titleFont(option.font)).horizontalAdvance(index.data().toString());
    const int height = chipMetrics.height() + 4;
    // Chips start right after the number but never so far right that they overflow the title line.
    // For example, with a title width of 300, chips of 120 and a number of 250, min(250, 180) puts
    // them 180 from the left, and paint elides the number to fit.
    int left = title.left() + std::min(numberWidth, title.width() - chipsWidth);
    // Default QRects are null, which marks an absent chip for paint and helpEvent.
    std::array<QRect, 2> rects;
    for (std::size_t chip = 0; chip < texts.size(); ++chip) {
        if (texts[chip].isEmpty()) {
            continue;
        }
        const int width = chipMetrics.horizontalAdvance(texts[chip]) + 2 * kChipPaddingX;
        // Centred on the title line's middle, one pixel lower.
        rects[chip] = QRect(left + kChipGap, title.center().y() - height / 2 + 1, width, height);
        left += kChipGap + width;
    }
    return rects;
}

} // namespace

QRect TireCardDelegate::titleRect(const QStyleOptionViewItem& option) {
    const QRect card = cardRect(option.rect);
    // Text starts past the badge plus a 16-px gap and stops 8 px short of the more button.
    const int left = card.left() + kPaddingX + kBadgeSize + 16;
    const int right = moreButtonRect(option.rect).left() - 8;
    return {left, card.top() + kPaddingY, right - left, QFontMetrics(titleFont(option.font)).height()};
}

QRect TireCardDelegate::checkChipRect(const QStyleOptionViewItem& option, const QModelIndex& index) {
    return chipRects(option, index)[0];
}

QRect TireCardDelegate::ageChipRect(const QStyleOptionViewItem& option, const QModelIndex& index) {
    return chipRects(option, index)[1];
}

TireCardDelegate::TireCardDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QRect TireCardDelegate::moreButtonRect(const QRect& itemRect) {
    const QRect card = cardRect(itemRect);
    // A 40-px square whose right edge is 8 px inside the card. The +1 is needed because
    // QRect::right() is left + width - 1.
    return {card.right() - 8 - kMoreSize + 1, card.center().y() - kMoreSize / 2, kMoreSize, kMoreSize};
}

void TireCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // save and restore bracket every pen, brush, font and hint change so none leak into other
    // items painted with the same painter.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect card = cardRect(option.rect);
    paintCard(painter, card, option);

    const QRect badge(card.left() + kPaddingX, card.top() + kPaddingY, kBadgeSize, kBadgeSize);
    paintBadge(painter, badge, index.data(TireListModel::BadgeRole).toString(), badgeFont(option.font));

    const QRect more = moreButtonRect(option.rect);
    // Draws the hover circle only for the card editorEvent last found under the pointer, and only
    // while the view still reports hover. This way a stale m_moreHovered leaves no circle after
    // the pointer leaves.
    if (m_moreHovered == index && option.state.testFlag(QStyle::State_MouseOver)) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(theme::surfaceContainer);
        painter->drawEllipse(more);
    }
    // Centres the 24-px icon by putting its top-left half its size above and left of the button's
    // centre.
    painter->drawPixmap(more.center() - QPoint(12, 12),
                        materialPixmap(QStringLiteral("more_vert"), 24, theme::onSurfaceVariant));

    const QRect titleLine = titleRect(option);
    const int textLeft = titleLine.left();
    const int textWidth = titleLine.width();
    const std::array<QRect, 2> chips = chipRects(option, index);
    const std::array<QString, 2> chipText = chipTexts(index);
    const QFont title = titleFont(option.font);
    const QFontMetrics titleMetrics(title);
    int y = titleLine.top();
    painter->setFont(title);
    painter->setPen(theme::onSurface);
    const auto firstChip =
        std::find_if(chips.begin(), chips.end(), [](const QRect& chip) { return !chip.isNull(); });
    // The number gets the room up to the first chip less the gap, or the whole title width when
    // there are no chips, and is elided to that width.
    const int numberWidth = firstChip == chips.end() ? textWidth : firstChip->left() - kChipGap - textLeft;
    painter->drawText(QRect(textLeft, y, numberWidth, titleMetrics.height()),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      titleMetrics.elidedText(index.data().toString(), Qt::ElideRight, numberWidth));
    if (!chips[0].isNull()) {
        paintChip(painter, chips[0], chipText[0], option.font, theme::attentionChipFill, theme::noticeIcon);
    }
    if (!chips[1].isNull()) {
        paintChip(painter, chips[1], chipText[1], option.font, theme::surfaceContainer,
                  theme::onSurfaceVariant);
    }
    y += titleMetrics.height() + kLineSpacing;

    const QFontMetrics lineMetrics(option.font);
    painter->setFont(option.font);
    painter->setPen(theme::onSurfaceVariant);
    for (const int role : {TireListModel::BrandAndSizeRole, TireListModel::LocationRole,
                           TireListModel::TreadRole, TireListModel::ForecastRole}) {
        // Only the last of the four lines, the forecast, switches to the primary colour; restore
        // undoes the pen.
        if (role == TireListModel::ForecastRole) {
            painter->setPen(theme::primary);
        }
        painter->drawText(QRect(textLeft, y, textWidth, lineMetrics.height()),
                          Qt::AlignLeft | Qt::AlignVCenter,
                          lineMetrics.elidedText(index.data(role).toString(), Qt::ElideRight, textWidth));
        y += lineMetrics.height() + kLineSpacing;
    }
    painter->restore();
}

QSize TireCardDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int title = QFontMetrics(titleFont(option.font)).height();
    const int line = QFontMetrics(option.font).height();
    // Every card keeps room for the forecast line that mounted tires carry.
    const int height = kGap + 2 * kPaddingY + title + 4 * (kLineSpacing + line);
    return {m_itemWidth, height};
}

bool TireCardDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::MouseMove) {
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        // A persistent index keeps tracking the item across model changes, unlike the index passed
        // in.
        const QPersistentModelIndex hovered = moreButtonRect(option.rect).contains(point)
                                                  ? QPersistentModelIndex(index)
                                                  : QPersistentModelIndex();
        // Repaints only when the hovered more button moves to another card or off one, so both the
        // old and new cards redraw.
        if (hovered != m_moreHovered) {
            if (auto* view = qobject_cast<const QAbstractItemView*>(option.widget)) {
                view->viewport()->update();
            }
            m_moreHovered = hovered;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            moreButtonRect(option.rect).contains(mouse->position().toPoint())) {
            emit moreClicked(index);
            // Consumes the release so the base handling doesn't also act on it.
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool TireCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                 const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The more button is tested first. Passing its rect makes the tip hide once the pointer leaves
    // that rect.
    if (event->type() == QEvent::ToolTip && moreButtonRect(option.rect).contains(event->pos())) {
        QToolTip::showText(event->globalPos(), QString::fromUtf8(moreTooltip), view->viewport(),
                           moreButtonRect(option.rect));
        return true;
    }
    // An absent attention chip has a null rect, which contains no point, so it never shows a
    // tooltip.
    if (const QRect chip = checkChipRect(option, index);
        event->type() == QEvent::ToolTip && chip.contains(event->pos())) {
        QToolTip::showText(event->globalPos(), index.data(TireListModel::NeedsCheckRole).toString(),
                           view->viewport(), chip);
        return true;
    }
    // Any other help event hides a showing tip. Returning true for every event means the base
    // class's helpEvent is never reached.
    QToolTip::hideText();
    return true;
}

} // namespace rolvane
