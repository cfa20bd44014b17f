#pragma once

// The month-end readings sheet as a table model: one row per active vehicle; the value column is
// editable, the status column carries the zero-distance tick when it is offered. Every change of a
// row updates that row's distance and status at once and emits sheetChanged().

#include "presentation/month_end_sheet.h"

#include <QAbstractTableModel>

#include <memory>

namespace rolvane {

class MonthEndModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { unit, registration, previous, value, distance, status, columnCount_ };
    // The previous reading on two lines, for a narrow column.
    static constexpr int twoLineRole = Qt::UserRole + 1;
    // The row's RowTone as an int.
    static constexpr int toneRole = Qt::UserRole + 2;

    explicit MonthEndModel(std::unique_ptr<MonthEndSheet> sheet, QObject* parent = nullptr);

    // Replaces every row (another month).
    void setSheet(std::unique_ptr<MonthEndSheet> sheet);
    MonthEndSheet& sheet() { return *m_sheet; }
    const MonthEndSheet& sheet() const { return *m_sheet; }
    // Fills the rows from `row` downward with a pasted column; returns the lines that found no row.
    std::size_t paste(int row, const QString& clipboard);
    // After the sheet's rows were marked from outside (the store's refusals).
    void refreshAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void sheetChanged();

private:
    QVariant statusData(std::size_t row, int role) const;
    QVariant valueData(std::size_t row, int role) const;
    void rowsChanged(int first, int last);

    std::unique_ptr<MonthEndSheet> m_sheet;
};

} // namespace rolvane
