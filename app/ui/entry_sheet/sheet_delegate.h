#pragma once

// How an entry sheet's cells look and are typed into (its model a SheetModel): each value cell is
// drawn as a field and edited in a line edit over it; the status cell shows the tick when offered,
// the tone's icon and the text on up to two lines. In the line edit Enter and ↓ ask for the next row, ↑ for
// the one before, Tab and Shift+Tab for the next or previous field, and pasting several lines for a column
// paste.

#include <QStyledItemDelegate>

namespace rolvane {

class SheetDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int rowHeight = 52;
    // As the header sections are padded (dataTableHeader in the stylesheet).
    static constexpr int padding = 16;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The field's box inside a value cell.
    static QRect fieldRect(const QRect& cell);

signals:
    void moveRequested(int rows);
    void leaveRequested(bool forward);
    void pasteRequested(const QString& clipboard);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void paintField(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintStatus(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintText(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

} // namespace rolvane
