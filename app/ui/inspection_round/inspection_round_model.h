#pragma once

// The inspection round as a table model: one row per mounted tire that the filter lets through; the
// depth column is editable. Every change of a row updates its status at once and emits
// sheetChanged(). Rows typed into stay in the sheet while a filter hides them.

#include "presentation/inspection_sheet.h"
#include "ui/entry_sheet/sheet_model.h"

#include <memory>
#include <vector>

namespace rolvane {

class InspectionRoundModel : public SheetModel {
    Q_OBJECT
public:
    enum Column { unit, position, number, previous, value, status, columnCount_ };

    explicit InspectionRoundModel(std::unique_ptr<InspectionSheet> sheet, QObject* parent = nullptr);

    // Replaces every row (another date); the filter stays.
    void setSheet(std::unique_ptr<InspectionSheet> sheet);
    InspectionSheet& sheet() { return *m_sheet; }
    const InspectionSheet& sheet() const { return *m_sheet; }
    void setFilter(const RoundFilter& filter);
    const RoundFilter& filter() const { return m_filter; }
    // The sheet's rows shown, top to bottom.
    const std::vector<std::size_t>& shownRows() const { return m_shown; }
    // The table row that shows a sheet row; -1 while the filter hides it.
    int tableRow(std::size_t sheetRow) const;
    // After the sheet's rows were marked from outside (the store's refusals).
    void refreshAll();

    int valueColumn() const override { return value; }
    int statusColumn() const override { return status; }
    std::size_t paste(int row, const QString& clipboard) override;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant valueData(std::size_t row, int role) const;
    QVariant statusData(std::size_t row, int role) const;
    QVariant textData(const RoundTire& tire, int column, int role) const;
    void rowsChanged(int first, int last);
    void showRows();

    std::unique_ptr<InspectionSheet> m_sheet;
    RoundFilter m_filter;
    std::vector<std::size_t> m_shown;
};

} // namespace rolvane
