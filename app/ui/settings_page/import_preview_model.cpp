#include "ui/settings_page/import_preview_model.h"

#include "ui/common/formats.h"
#include "ui/theme.h"

#include <QColor>

namespace rolvane {

namespace {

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

} // namespace

ImportPreviewModel::ImportPreviewModel(ImportKind kind, QObject* parent)
    : QAbstractTableModel(parent), m_kind(kind) {}

void ImportPreviewModel::setRows(std::vector<ImportRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    m_ticked.assign(m_rows.size(), true);
    endResetModel();
    emit tickedChanged();
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : firstField + int(importFields(m_kind).size());
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const ImportRow& row = m_rows[std::size_t(index.row())];
    const bool skipped = row.outcome == ImportOutcome::skip;
    if (role == Qt::CheckStateRole && index.column() == tick) {
        return !skipped && m_ticked[std::size_t(index.row())] ? Qt::Checked : Qt::Unchecked;
    }
    if (role == Qt::ForegroundRole) {
        if (index.column() == outcome || index.column() == reason) {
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
    const std::size_t field = std::size_t(index.column() - firstField);
    return field < row.cells.size() ? toQString(row.cells[field]) : QString();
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
        m_rows[std::size_t(index.row())].outcome != ImportOutcome::skip) {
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
    const auto& fields = importFields(m_kind);
    const std::size_t field = std::size_t(section - firstField);
    return field < fields.size() ? toQString(fields[field].label) : QVariant();
}

} // namespace rolvane
