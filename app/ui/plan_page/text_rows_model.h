#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QString>

namespace rolvane {

// One line of a plan list: texts worded in core, shown by a delegate.
struct TextRow {
    QString title;
    QString subtitle;
    // Shown when the row is pointed at; empty for none.
    QString tooltip;
    // Right-aligned figure in `trailingColor`; empty for none.
    QString trailing;
    QColor trailingColor;

    bool operator==(const TextRow&) const = default;
};

class TextRowsModel : public QAbstractListModel {
    Q_OBJECT
public:
    // DisplayRole is the title; ToolTipRole the tooltip; AccessibleTextRole all texts of the row.
    enum Role { SubtitleRole = Qt::UserRole, TrailingRole, TrailingColorRole };

    using QAbstractListModel::QAbstractListModel;

    void setRows(QList<TextRow> rows);
    const QList<TextRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<TextRow> m_rows;
};

} // namespace rolvane
