/*
 * Presents a shared ImportPreview as a table: four fixed columns, then one per shown field of the
 * import kind, plus one tick per row. setPreview resets the model and ticks every row. setData
 * changes a tick only where flags() allows, and each change emits tickedChanged. Field-column text
 * is built per row by shownCells and cached for the last row asked for.
 */
#include "ui/settings_page/import_preview_model.h"

#include "ui/common/formats.h"
#include "ui/theme.h"

#include <QColor>

namespace rolvane {

namespace {

// refused leaves the switch for the shared return, which also covers any value outside the three
// cases.
QString outcomeText(ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::add:
        return QStringLiteral("追加");
    case ImportOutcome::skip:
        return QStringLiteral("スキップ");
    case ImportOutcome::refused:
        break;
    }
    return QStringLiteral("取り込めない");
}

// rows() returns this when no preview is set, so it can hand back a reference in every case.
const std::vector<ImportRow> kNoRows;

} // namespace

ImportPreviewModel::ImportPreviewModel(ImportKind kind, QObject* parent)
    : QAbstractTableModel(parent), m_kind(kind), m_fields(shownFields(kind)) {}

void ImportPreviewModel::setPreview(std::shared_ptr<const ImportPreview> preview) {
    beginResetModel();
    m_preview = std::move(preview);
    // Skipped rows are ticked too. data() still shows them unticked, and flags() keeps them from
    // being changed.
    m_ticked.assign(rows().size(), true);
    // The cached cells belong to the previous preview, so the cache is dropped.
    m_cachedRow = -1;
    endResetModel();
    emit tickedChanged();
}

const std::vector<ImportRow>& ImportPreviewModel::rows() const {
    return m_preview ? m_preview->rows : kNoRows;
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows().size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const {
    // firstField is 4, so a kind with 6 shown fields gives 10 columns.
    return parent.isValid() ? 0 : firstField + int(m_fields.size());
}

const std::vector<std::string>& ImportPreviewModel::cellsOf(int row) const {
    // Calls for the same row, one per field column, build its cells once; asking for another row
    // rebuilds them. This needs a preview, which exists whenever there are rows to ask for.
    if (row != m_cachedRow) {
        m_cachedCells = shownCells(*m_preview, std::size_t(row));
        m_cachedRow = row;
    }
    return m_cachedCells;
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const ImportRow& row = rows()[std::size_t(index.row())];
    const bool skipped = row.outcome == ImportOutcome::skip;
    if (role == Qt::CheckStateRole && index.column() == tick) {
        // A skipped row always reads unticked, whatever m_ticked holds for it.
        return !skipped && m_ticked[std::size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::ForegroundRole) {
        if (index.column() == outcome || index.column() == reason) {
            // Outcome and reason are coloured by outcome: error for refused, muted for skipped,
            // reachedPlan for rows to add.
            return row.outcome == ImportOutcome::refused ? theme::error
                   : skipped                             ? theme::onSurfaceVariant
                                                         : theme::reachedPlan;
        }
        return skipped ? theme::onSurfaceVariant : theme::onSurface;
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    switch (index.column()) {
    case tick:
        // The tick column shows no text; only its accessible text names it.
        return role == Qt::AccessibleTextRole ? QStringLiteral("取り込む") : QVariant();
    case sheetRow:
        return QString::number(row.sheetRow);
    case outcome:
        return outcomeText(row.outcome);
    case reason:
        return toQString(row.reason);
    default:
        break;
    }
    // Column 5 maps to field 1. A row with fewer cells than fields shows empty text past its last
    // cell.
    const std::size_t field = std::size_t(index.column() - firstField);
    const auto& cells = cellsOf(index.row());
    return field < cells.size() ? toQString(cells[field]) : QString();
}

bool ImportPreviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != tick || role != Qt::CheckStateRole ||
        !(flags(index) & Qt::ItemIsUserCheckable)) {
        return false;
    }
    m_ticked[std::size_t(index.row())] = value.value<Qt::CheckState>() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    emit tickedChanged();
    return true;
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == tick &&
        rows()[std::size_t(index.row())].outcome != ImportOutcome::skip) {
        flags |= Qt::ItemIsUserCheckable;
    }
    return flags;
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    switch (section) {
    case tick:
        return QStringLiteral("取り込む");
    case sheetRow:
        return QStringLiteral("行");
    case outcome:
        return QStringLiteral("結果");
    case reason:
        return QStringLiteral("理由");
    default:
        break;
    }
    const std::size_t field = std::size_t(section - firstField);
    return field < m_fields.size() ? toQString(m_fields[field].label) : QVariant();
}

} // namespace rolvane
