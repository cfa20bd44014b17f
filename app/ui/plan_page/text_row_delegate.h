#pragma once

#include <QColor>
#include <QString>
#include <QStyledItemDelegate>

namespace rolvane {

// How the rows of one list look; every row of the list has the same icon and height.
struct RowLook {
    QString iconName;
    QColor iconColor;
    int height = 52;
    // A white rounded box per row, with a gap under it.
    bool boxed = false;
    bool boldTitle = false;
    // A smaller second line.
    bool smallSubtitle = false;
};

// Paints a TextRowsModel row: icon, title over subtitle (both cut with an ellipsis), and the trailing
// figure in bold at the right end.
class TextRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TextRowDelegate(RowLook look, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    RowLook m_look;
};

} // namespace rolvane
