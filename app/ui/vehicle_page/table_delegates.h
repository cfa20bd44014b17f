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

// A chip with a link icon when the reading is used (raw value above 0), else muted text.
class UsageChipDelegate : public CellDelegate {
    Q_OBJECT
public:
    explicit UsageChipDelegate(QObject* parent = nullptr);

protected:
    void paintContent(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                      const QModelIndex& index) const override;
    int contentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap m_icon;
};

class RowMenuDelegate : public CellDelegate {
    Q_OBJECT
public:
    explicit RowMenuDelegate(QObject* parent = nullptr);

protected:
    void paintContent(QPainter* painter, const QStyleOptionViewItem& option, const QRect& area,
                      const QModelIndex& index) const override;
    int contentWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap m_icon;
};

} // namespace rolvane
