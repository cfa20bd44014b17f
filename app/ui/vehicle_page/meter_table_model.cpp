/*
 * Presents MeterRow values as a DataTableModel. setRows swaps in the whole vector inside a model
 * reset. cellData builds each cell's text, tooltip, muted colour or raw value on demand from the
 * stored row. widestRow ranks rows by cheap per-column keys instead of rendering every text.
 */
#include "ui/vehicle_page/meter_table_model.h"

#include "presentation/vehicle_page_texts.h"
#include "ui/common/formats.h"
#include "ui/theme.h"
#include "ui/vehicle_page/table_roles.h"

namespace rolvane {

namespace {

QString text(const MeterRow& row, int column) {
    switch (column) {
    case MeterTableModel::unit:
        return toQString(row.unitName);
    case MeterTableModel::date:
        return toQString(row.recordDate);
    case MeterTableModel::odometer:
        return toQString(odometerCellText(row.odometer));
    case MeterTableModel::kind:
        return toQString(meterKindText(row.confirmedZero));
    case MeterTableModel::usage:
        // A row with no uses shows the fixed no-usage text instead of the chip label.
        return row.usageCount == 0 ? toQString(kNoUsageText) : toQString(usageChipLabel(row));
    default:
        return {};
    }
}

// Odometer, kind and usage give typed values and the menu column gives the row id; every other
// column falls back to its display text.
QVariant rawValue(const MeterRow& row, int column) {
    switch (column) {
    case MeterTableModel::odometer:
        return QVariant::fromValue(row.odometer);
    case MeterTableModel::kind:
        return row.confirmedZero;
    case MeterTableModel::usage:
        return QVariant::fromValue(row.usageCount);
    case MeterTableModel::menu:
        return QVariant::fromValue(row.id);
    default:
        return text(row, column);
    }
}

// Muted cells are the no-usage text and the kind of readings that are not confirmed zero; cellData
// paints them in the outline colour.
bool isMuted(const MeterRow& row, int column) {
    return (column == MeterTableModel::usage && row.usageCount == 0) ||
           (column == MeterTableModel::kind && !row.confirmedZero);
}

// Approximates the chip label's length as the usage tire text's length (0 when absent) plus the
// count's digits; for example, 12 uses with no tire text gives 2.
std::size_t usageLabelLength(const MeterRow& row) {
    return (row.usageTires ? row.usageTires->size() : 0) + std::to_string(row.usageCount).size();
}

} // namespace

MeterTableModel::MeterTableModel(QObject* parent)
    : DataTableModel({{QStringLiteral("号車")},
                      {QStringLiteral("日付")},
                      {QStringLiteral("メーター値"), Qt::AlignRight | Qt::AlignVCenter},
                      {QStringLiteral("区分")},
                      {QStringLiteral("関連するタイヤ履歴")},
                      {QStringLiteral("操作")}},
                     menu, parent) {}

// Taken by value and moved in; the reset tells views that every row changed.
void MeterTableModel::setRows(std::vector<MeterRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int MeterTableModel::rowCount(const QModelIndex& parent) const {
    // Flat list: a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant MeterTableModel::cellData(int index, int column, int role) const {
    // rowAt uses at(), so an index out of range throws.
    const MeterRow& row = rowAt(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(row, column);
    case Qt::ToolTipRole:
        // A tooltip only on usage cells that show a chip.
        return column == usage && row.usageCount != 0 ? toQString(kUsageChipTooltip) : QVariant();
    case Qt::ForegroundRole:
        return isMuted(row, column) ? QVariant(theme::outline) : QVariant();
    case table_roles::rawValue:
        return rawValue(row, column);
    default:
        return {};
    }
}

// Keys are the unit name length, the odometer value, the confirmedZero flag and the usage label
// length; other columns give 0, or -1 when there are no rows.
int MeterTableModel::widestRow(int column) const {
    // Stand-ins for the text widths that need no text: the table measures the winner.
    switch (column) {
    case unit:
        return widestBy(m_rows, [](const MeterRow& r) { return r.unitName.size(); });
    case odometer:
        return widestBy(m_rows, [](const MeterRow& r) { return r.odometer; });
    case kind:
        return widestBy(m_rows, [](const MeterRow& r) { return r.confirmedZero; });
    case usage:
        return widestBy(m_rows, usageLabelLength);
    default:
        return m_rows.empty() ? -1 : 0;
    }
}

} // namespace rolvane
