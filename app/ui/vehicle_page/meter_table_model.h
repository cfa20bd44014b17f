#pragma once

#include "domain/rows.h"

#include <QAbstractTableModel>

#include <vector>

namespace rolvane {

// The meter readings, one row each in the controller's order (newest first). Texts are made only
// for the rows being painted, so tens of thousands of readings reset in a moment.
class MeterTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { unit, date, odometer, kind, usage, menu, columnCount_ };

    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<MeterRow> rows);
    const MeterRow& rowAt(int row) const { return m_rows.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(const MeterRow& row, int column) const;
    QVariant rawValue(const MeterRow& row, int column) const;
    int widestRow(int column) const;

    std::vector<MeterRow> m_rows;
};

} // namespace rolvane
