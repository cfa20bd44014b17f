/*
 * Wraps an InspectionSheet as a Qt table model in which table row i shows sheet row m_shown[i],
 * with m_shown listing the rows the current filter lets through. Setting a sheet or a filter
 * rebuilds m_shown inside a model reset. Edits and pastes go straight to the sheet, and then the
 * changed rows are announced followed by sheetChanged(). The depth and status columns read the
 * sheet's text and status for a row; the other columns read the row's tire.
 */
#include "ui/inspection_round/inspection_round_model.h"

#include "presentation/plan_texts.h"
#include "ui/common/formats.h"
#include "ui/theme.h"

#include <algorithm>

namespace rolvane {

// Members are set up in declaration order, so m_filter is already default-constructed when m_shown
// is taken from it.
InspectionRoundModel::InspectionRoundModel(std::unique_ptr<InspectionSheet> sheet, QObject* parent)
    : SheetModel(parent), m_sheet(std::move(sheet)), m_shown(m_sheet->rowsShown(m_filter)) {}

void InspectionRoundModel::setSheet(std::unique_ptr<InspectionSheet> sheet) {
    m_sheet = std::move(sheet);
    showRows();
}

void InspectionRoundModel::setFilter(const RoundFilter& filter) {
    m_filter = filter;
    showRows();
}

// A reset is used because the shown rows may change entirely; sheetChanged() is emitted only once
// the new rows are in place.
void InspectionRoundModel::showRows() {
    beginResetModel();
    m_shown = m_sheet->rowsShown(m_filter);
    endResetModel();
    emit sheetChanged();
}

// The binary search needs m_shown in ascending sheet order. Example: with m_shown {2, 5, 9}, sheet
// row 5 gives table row 1, while sheet row 6 lands on 9 and gives -1.
int InspectionRoundModel::tableRow(std::size_t sheetRow) const {
    const auto found = std::lower_bound(m_shown.begin(), m_shown.end(), sheetRow);
    return found != m_shown.end() && *found == sheetRow ? int(found - m_shown.begin()) : -1;
}

// The sheet gets only the shown sheet rows from the table row down, so hidden rows are left out.
// The row is clamped to 0..rowCount(), so a row past the end passes an empty list. Example: with
// m_shown {2, 5, 9}, row 1 passes {5, 9}.
std::size_t InspectionRoundModel::paste(int row, const QString& clipboard) {
    const std::vector<std::size_t> below(m_shown.begin() + std::clamp(row, 0, rowCount()), m_shown.end());
    const std::size_t overflow = m_sheet->paste(below, toStdString(clipboard));
    rowsChanged(row, rowCount() - 1);
    return overflow;
}

void InspectionRoundModel::refreshAll() {
    rowsChanged(0, rowCount() - 1);
}

// An empty range (first > last, as when no rows are shown) emits only sheetChanged().
void InspectionRoundModel::rowsChanged(int first, int last) {
    if (first <= last) {
        emit dataChanged(index(first, value), index(last, status));
    }
    emit sheetChanged();
}

int InspectionRoundModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_shown.size());
}

int InspectionRoundModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant InspectionRoundModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount_) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromUtf8(kRoundColumns[section]);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::Alignment((section == value ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    default:
        return {};
    }
}

// The table row is mapped to its sheet row through m_shown; at() throws if the index falls outside
// it.
QVariant InspectionRoundModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const std::size_t row = m_shown.at(std::size_t(index.row()));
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
        return textData(m_sheet->tire(row), index.column(), role);
    }
}

// For twoLineRole, the previous column of a tire with an earlier inspection gives its date and
// depth on two lines. Every other case falls through to the one-line text that display and
// accessibility use.
QVariant InspectionRoundModel::textData(const RoundTire& tire, int column, int role) const {
    switch (role) {
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case Qt::ForegroundRole:
        return column == previous && !tire.previous ? theme::outline : theme::onSurface;
    case twoLineRole:
        if (column == previous && tire.previous) {
            return dateFormat(Date::parse(tire.previous->inspectionDate)) + QLatin1Char('\n') +
                   toQString(treadDepthText(tire.previous->treadDepth));
        }
        [[fallthrough]];
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        break;
    default:
        return {};
    }
    switch (column) {
    case unit:
        return toQString(tire.unitName);
    case position:
        return toQString(std::string(label(tire.position)));
    case number:
        return toQString(tire.tire.number);
    case previous:
        return toQString(previousInspectionText(tire));
    default:
        return {};
    }
}

// The depth cell's accessible name identifies the tire, while its description and tooltip carry
// the row's status.
QVariant InspectionRoundModel::valueData(std::size_t row, int role) const {
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return toQString(m_sheet->text(row));
    case Qt::AccessibleTextRole:
        return toQString(roundValueCellName(m_sheet->tire(row)));
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole:
        return toQString(m_sheet->status(row).text);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant InspectionRoundModel::statusData(std::size_t row, int role) const {
    const InspectionStatus& status = m_sheet->status(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return toQString(status.text);
    case Qt::DecorationRole: {
        const QPixmap icon = toneIcon(status.tone);
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case Qt::ForegroundRole:
        return toneColor(status.tone);
    default:
        return {};
    }
}

// Only EditRole edits of the depth column are taken. Text equal to what the sheet holds returns
// true without touching the sheet or emitting anything.
bool InspectionRoundModel::setData(const QModelIndex& index, const QVariant& data, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || index.column() != value ||
        role != Qt::EditRole) {
        return false;
    }
    const std::size_t row = m_shown.at(std::size_t(index.row()));
    if (data.toString() != toQString(m_sheet->text(row))) {
        m_sheet->setText(row, toStdString(data.toString()));
        rowsChanged(index.row(), index.row());
    }
    return true;
}

// Only the depth cell can be selected or edited.
Qt::ItemFlags InspectionRoundModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return index.column() == value ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                   : Qt::ItemIsEnabled;
}

} // namespace rolvane
