#pragma once

#include "domain/purchase_plan.h"

#include <QAbstractTableModel>

namespace rolvane {

// The purchase plan of one year: one row per size and kind, then the totals row (none when nothing
// is planned). Month cells count the tires and list them in their tooltip; a 0 is shown faintly.
class PurchaseTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        sizeColumn,
        kindColumn,
        januaryColumn,
        coveredColumn = januaryColumn + 12,
        boughtColumn,
        amountColumn,
        columns
    };

    explicit PurchaseTableModel(QObject* parent = nullptr);

    void setYear(PurchaseYear year);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    bool isTotalRow(int row) const { return row == int(m_year.groups.size()); }

private:
    // The heading on one line, as a screen reader says it with each cell: "1月発注".
    QString columnName(int column) const;
    QString text(int row, int column) const;
    const PurchaseTally& tally(int row) const;

    PurchaseYear m_year;
};

} // namespace rolvane
