#pragma once

// The shared part of the page's table models: column titles and alignments, the row menu's column
// (tooltip and accessible text "編集・削除"), and the widest-row hint DataTable sizes its columns by.
// A model adds its rows, its cells and which row is widest per column.

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <algorithm>
#include <vector>

namespace rolvane {

class DataTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Column {
        QString title;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    DataTableModel(QList<Column> columns, int menuColumn, QObject* parent);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

protected:
    // Roles of one cell outside the menu column; alignment comes from the column.
    virtual QVariant cellData(int row, int column, int role) const = 0;
    // -1 without rows.
    virtual int widestRow(int column) const = 0;

    // The index of the row with the largest key (a stand-in for the width), the first on a tie.
    template <typename Row, typename Key> static int widestBy(const std::vector<Row>& rows, Key key) {
        const auto widest = std::max_element(rows.begin(), rows.end(),
                                             [&key](const Row& a, const Row& b) { return key(a) < key(b); });
        return widest == rows.end() ? -1 : int(widest - rows.begin());
    }

private:
    QList<Column> m_columns;
    int m_menuColumn;
};

} // namespace rolvane
