#include "ui/vehicle_page/meter_table_model.h"

#include "domain/vehicle_page_texts.h"
#include "ui/common/formats.h"
#include "ui/theme.h"
#include "ui/vehicle_page/table_roles.h"

#include <algorithm>

namespace rolvane {

void MeterTableModel::setRows(std::vector<MeterRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int MeterTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MeterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QString MeterTableModel::text(const MeterRow& row, int column) const {
    switch (column) {
    case unit:
        return toQString(row.unitName);
    case date:
        return toQString(row.recordDate);
    case odometer:
        return toQString(odometerCellText(row.odometer));
    case kind:
        return toQString(meterKindText(row.confirmedZero));
    case usage:
        return row.usageCount == 0 ? toQString(kNoUsageText) : toQString(usageChipLabel(row));
    default:
        return {};
    }
}

QVariant MeterTableModel::rawValue(const MeterRow& row, int column) const {
    switch (column) {
    case odometer:
        return QVariant::fromValue(row.odometer);
    case kind:
        return row.confirmedZero;
    case usage:
        return QVariant::fromValue(row.usageCount);
    case menu:
        return QVariant::fromValue(row.id);
    default:
        return text(row, column);
    }
}

QVariant MeterTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const MeterRow& row = rowAt(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, column);
    case Qt::ToolTipRole:
        if (column == menu) {
            return toQString(kRowMenuTooltip);
        }
        return column == usage && row.usageCount != 0 ? toQString(kUsageChipTooltip) : QVariant();
    case Qt::AccessibleTextRole:
        return column == menu ? toQString(kRowMenuTooltip) : text(row, column);
    case Qt::TextAlignmentRole:
        return column == odometer ? QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ForegroundRole:
        return (column == usage && row.usageCount == 0) || (column == kind && !row.confirmedZero)
                   ? QVariant(theme::outline)
                   : QVariant();
    case table_roles::rawValue:
        return rawValue(row, column);
    default:
        return {};
    }
}

namespace {

std::size_t usageLabelLength(const MeterRow& row) {
    return (row.usageTires ? row.usageTires->size() : 0) + std::to_string(row.usageCount).size();
}

} // namespace

int MeterTableModel::widestRow(int column) const {
    // Stand-ins for the text widths that need no text: the table measures the winner.
    const auto narrower = [column](const MeterRow& a, const MeterRow& b) {
        switch (column) {
        case unit:
            return a.unitName.size() < b.unitName.size();
        case odometer:
            return a.odometer < b.odometer;
        case kind:
            return !a.confirmedZero && b.confirmedZero;
        case usage:
            return usageLabelLength(a) < usageLabelLength(b);
        default:
            return false;
        }
    };
    const auto widest = std::max_element(m_rows.begin(), m_rows.end(), narrower);
    return widest == m_rows.end() ? -1 : int(widest - m_rows.begin());
}

QVariant MeterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        switch (section) {
        case unit:
            return QStringLiteral("号車");
        case date:
            return QStringLiteral("日付");
        case odometer:
            return QStringLiteral("メーター値");
        case kind:
            return QStringLiteral("区分");
        case usage:
            return QStringLiteral("関連するタイヤ履歴");
        case menu:
            return QStringLiteral("操作");
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        if (section == menu) {
            return QVariant::fromValue(Qt::AlignCenter);
        }
        return QVariant::fromValue((section == odometer ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    case table_roles::widestRow:
        return widestRow(section);
    default:
        return {};
    }
}

} // namespace rolvane
