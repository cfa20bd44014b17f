#pragma once

#include "domain/records.h"
#include "ui/vehicle_page/data_table_model.h"

#include <vector>

namespace rolvane {

// The meter readings, one row each in the controller's order (newest first). Texts are made only
// for the rows being painted, so tens of thousands of readings reset in a moment.
class MeterTableModel : public DataTableModel {
    Q_OBJECT
public:
    enum Column { unit, date, odometer, kind, usage, menu };

    explicit MeterTableModel(QObject* parent = nullptr);

    void setRows(std::vector<MeterRow> rows);
    const MeterRow& rowAt(int row) const { return m_rows.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;

protected:
    QVariant cellData(int row, int column, int role) const override;
    int widestRow(int column) const override;

private:
    std::vector<MeterRow> m_rows;
};

} // namespace rolvane
