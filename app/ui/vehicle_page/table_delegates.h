#pragma once

// How the page's table cells are painted: padded, elided text with a divider under each row and
// the hovered row tinted; the usage chip; the row menu's "more" icon.

#include <QPixmap>
#include <QStyledItemDelegate>

namespace rolvane {

class CellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int padding = 16;

    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    // The cell without its padding.
    virtual void paintContent(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                              const QModelIndex& index) const;
    virtual int contentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

// A cell with an icon: the usage chip (a link icon and the text when the reading is used, raw value
// above 0; else muted text) or the row menu's "more" button.
class IconCellDelegate : public CellDelegate {
    Q_OBJECT
public:
    enum class Look { usageChip, rowMenu };
    explicit IconCellDelegate(Look look, QObject* parent = nullptr);

protected:
    void paintContent(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                      const QModelIndex& index) const override;
    int contentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintUsageChip(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                        const QModelIndex& index) const;
    void paintRowMenu(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                      const QModelIndex& index) const;

    Look m_look;
    QPixmap m_icon;
};

} // namespace rolvane
