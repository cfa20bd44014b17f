#pragma once

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

namespace rolvane {

// Paints one tire of TireListModel as a card: a round badge, the number in bold and its chips, the three
// lines of text (and a mounted tire's forecast under them) and a "more" button at the right end that opens
// the card's menu.
class TireCardDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static inline const char* const moreTooltip = "編集・削除";

    explicit TireCardDelegate(QObject* parent = nullptr);

    // Cards keep this much space around them, half of it on each side.
    static constexpr int gap = 8;
    // Below this width a card does not share its row with another one.
    static constexpr int minimumCardWidth = 420;

    // Where the "more" button of the card painted into `itemRect` lies.
    static QRect moreButtonRect(const QRect& itemRect);
    // The line of the tire number, the "要確認" chip after it and then the chip of an old tire's age
    // (each null when the tire has none).
    static QRect titleRect(const QStyleOptionViewItem& option);
    static QRect checkChipRect(const QStyleOptionViewItem& option, const QModelIndex& index);
    static QRect ageChipRect(const QStyleOptionViewItem& option, const QModelIndex& index);

    // The width of one item, the card with its share of the gap (the view's columns set it).
    void setItemWidth(int width) { m_itemWidth = width; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    void moreClicked(const QModelIndex& index);

private:
    QPersistentModelIndex m_moreHovered;
    int m_itemWidth = minimumCardWidth;
};

} // namespace rolvane
