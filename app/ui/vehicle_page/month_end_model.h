#pragma once

// The month-end readings sheet as a table model: one row per active vehicle; the value column is
// editable, the status column carries the zero-distance tick when it is offered. Every change of a
// row updates that row's distance and status at once and emits sheetChanged(). Its previous reading
// has a two-line text.

#include "presentation/month_end_sheet.h"
#include "ui/entry_sheet/sheet_model.h"

#include <memory>

namespace rolvane {

class MonthEndModel : public SheetModel {
    Q_OBJECT
public:
    enum Column { unit, registration, previous, value, distance, status, columnCount_ };

    explicit MonthEndModel(std::unique_ptr<MonthEndSheet> sheet, QObject* parent = nullptr);

    // Replaces every row (another month).
    void setSheet(std::unique_ptr<MonthEndSheet> sheet);
    MonthEndSheet& sheet() { return *m_sheet; }
    const MonthEndSheet& sheet() const { return *m_sheet; }
    int valueColumn() const override { return value; }
    int statusColumn() const override { return status; }
    std::size_t paste(int row, const QString& clipboard) override;
    // After the sheet's rows were marked from outside (the store's refusals).
    void refreshAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant statusData(std::size_t row, int role) const;
    QVariant valueData(std::size_t row, int role) const;
    void rowsChanged(int first, int last);

    std::unique_ptr<MonthEndSheet> m_sheet;
};

} // namespace rolvane
