/*
 * Answers the roles that every table model on the page shares and leaves rows and cells to
 * subclasses. Alignment and headers come from the column list, the menu column gets a fixed
 * tooltip and accessible text, and the widest-row role forwards to the subclass's hint.
 */
#include "ui/vehicle_page/data_table_model.h"

#include "presentation/vehicle_page_texts.h"
#include "ui/common/formats.h"
#include "ui/vehicle_page/table_roles.h"

namespace rolvane {

DataTableModel::DataTableModel(QList<Column> columns, int menuColumn, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_menuColumn(menuColumn) {
    // The menu column is centred whatever alignment the caller gave; menuColumn must be a valid
    // index into columns.
    m_columns[menuColumn].alignment = Qt::AlignCenter;
}

int DataTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DataTableModel::data(const QModelIndex& index, int role) const {
    // Invalid indexes get an empty variant before any subclass code runs.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(m_columns[index.column()].alignment);
    }
    if (index.column() == m_menuColumn && (role == Qt::ToolTipRole || role == Qt::AccessibleTextRole)) {
        return toQString(kRowMenuTooltip);
    }
    return cellData(index.row(), index.column(), role);
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return m_columns[section].title;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_columns[section].alignment);
    case table_roles::widestRow:
        return widestRow(section);
    default:
        return {};
    }
}

} // namespace rolvane
