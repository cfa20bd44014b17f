/*
 * Adapts a MonthEndSheet to Qt's item model: it owns the sheet, reads every cell from it and
 * writes edits and ticks back into it. Each edit or paste goes through rowsChanged, which repaints
 * the affected rows and emits sheetChanged for the dialog; setSheet instead resets the whole
 * model. The value column is editable. The status column shows the status text, icon and tone
 * colour, plus a checkbox for zero-distance rows. All other columns are read-only text, and every
 * column reports the row's tone under toneRole.
 */
#include "ui/vehicle_page/month_end_model.h"

#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/theme.h"

#include <iterator>

namespace rolvane {

namespace {

constexpr int kStatusIconSize = 18;

// Errors and warnings show their own icon; otherwise a reading the history uses shows the amber marker.
QVariant statusIcon(const RowStatus& status) {
    // Built on the first call and shared by every later one.
    static const QPixmap history =
        materialPixmap(QStringLiteral("history"), kStatusIconSize, theme::noticeIcon);
    // A tone icon takes priority over the history marker.
    if (const QPixmap icon = toneIcon(status.tone); !icon.isNull()) {
        return icon;
    }
    return status.usedByHistory ? QVariant(history) : QVariant();
}

// The status and, for a reading the history uses, what saving does to it.
QString statusDescription(const RowStatus& status) {
    QStringList lines;
    if (!status.text.empty()) {
        lines << toQString(status.text);
    }
    if (status.usedByHistory) {
        lines << toQString(status.notice);
    }
    // Empty when there is neither status text nor history use.
    return lines.join(QLatin1Char('\n'));
}

} // namespace

MonthEndModel::MonthEndModel(std::unique_ptr<MonthEndSheet> sheet, QObject* parent)
    : SheetModel(parent), m_sheet(std::move(sheet)) {}

// A reset covers a changed row count; sheetChanged afterwards lets the dialog update its controls.
void MonthEndModel::setSheet(std::unique_ptr<MonthEndSheet> sheet) {
    beginResetModel();
    m_sheet = std::move(sheet);
    endResetModel();
    emit sheetChanged();
}

// The sheet fills from row downward, so every row from there to the end is repainted; the returned
// count of lines that did not fit is passed on.
std::size_t MonthEndModel::paste(int row, const QString& clipboard) {
    const std::size_t overflow = m_sheet->paste(std::size_t(row), toStdString(clipboard));
    rowsChanged(row, rowCount() - 1);
    return overflow;
}

void MonthEndModel::refreshAll() {
    rowsChanged(0, rowCount() - 1);
}

void MonthEndModel::rowsChanged(int first, int last) {
    if (first <= last) {
        // Spans the previous column through the status column, leaving out unit and registration;
        // with an empty sheet last is -1, so only sheetChanged is emitted.
        emit dataChanged(index(first, previous), index(last, status));
    }
    emit sheetChanged();
}

int MonthEndModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_sheet->size());
}

int MonthEndModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant MonthEndModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount_) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // section is range-checked above, so the index stays within 0 to columnCount_ - 1.
        return QString::fromUtf8(kSheetColumns[section]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(
            (section == value || section == distance ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant MonthEndModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const auto row = std::size_t(index.row());
    const SheetVehicle& vehicle = m_sheet->vehicle(row);
    // The whole row takes the tone's tint.
    if (role == toneRole) {
        return int(m_sheet->status(row).tone);
    }
    switch (index.column()) {
    case value:
        return valueData(row, role);
    case status:
        return statusData(row, role);
    default:
        break;
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(
            Qt::Alignment((index.column() == distance ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    if (role == Qt::ForegroundRole) {
        // A vehicle without a previous reading shows that column muted.
        return index.column() == previous && !vehicle.previous ? theme::outline : theme::onSurface;
    }
    // The date goes on the first line, and the odometer followed by " km" on the second.
    if (role == twoLineRole && index.column() == previous && vehicle.previous) {
        return dateFormat(Date::parse(vehicle.previous->date)) + QLatin1Char('\n') +
               numberFormat(vehicle.previous->odometer) + QStringLiteral(" km");
    }
    // Other roles stop here, so the text below answers display and accessible text, and also
    // twoLineRole for any cell without the two-line form.
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole && role != twoLineRole) {
        return {};
    }
    switch (index.column()) {
    case unit:
        return toQString(vehicle.unitName);
    case registration:
        return toQString(vehicle.registrationNumber);
    case previous:
        return toQString(previousReadingText(vehicle));
    case distance:
        return toQString(sheetDistanceText(m_sheet->status(row).distance));
    default:
        return {};
    }
}

QVariant MonthEndModel::valueData(std::size_t row, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        // The cell shows the formatted value, while editing starts from the raw text as typed.
        return toQString(m_sheet->valueText(row));
    case Qt::EditRole:
        return toQString(m_sheet->text(row));
    case Qt::AccessibleTextRole:
        return toQString(sheetValueCellName(m_sheet->vehicle(row).unitName));
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole:
        return statusDescription(m_sheet->status(row));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant MonthEndModel::statusData(std::size_t row, int role) const {
    const RowStatus status = m_sheet->status(row);
    switch (role) {
    case Qt::DisplayRole:
        return toQString(status.text);
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return statusDescription(status);
    case Qt::DecorationRole:
        return statusIcon(status);
    case Qt::ForegroundRole:
        return toneColor(status.tone);
    case Qt::CheckStateRole:
        // The tick exists only on zero-distance rows, which matches flags making only those cells
        // checkable.
        if (!status.zeroDistance) {
            return {};
        }
        return m_sheet->confirmedZero(row) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool MonthEndModel::setData(const QModelIndex& index, const QVariant& data, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return false;
    }
    const auto row = std::size_t(index.row());
    if (index.column() == value && role == Qt::EditRole) {
        // Committing unchanged text succeeds without touching the sheet or emitting anything, so
        // entering and leaving a cell signals no change.
        if (data.toString() == toQString(m_sheet->text(row))) {
            return true;
        }
        m_sheet->setText(row, toStdString(data.toString()));
    } else if (index.column() == status && role == Qt::CheckStateRole) {
        m_sheet->setConfirmedZero(row, data.value<Qt::CheckState>() == Qt::Checked);
    } else {
        return false;
    }
    // Only the edited row is repainted.
    rowsChanged(index.row(), index.row());
    return true;
}

Qt::ItemFlags MonthEndModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    // Value cells are always editable; status cells become selectable and checkable only on
    // zero-distance rows; every other cell is only enabled.
    if (index.column() == value) {
        flags |= Qt::ItemIsSelectable | Qt::ItemIsEditable;
    } else if (index.column() == status && m_sheet->status(std::size_t(index.row())).zeroDistance) {
        flags |= Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
    }
    return flags;
}

} // namespace rolvane
