/*
 * Holds a list of TextRow and returns its fields by role; setRows replaces all the rows with a
 * full model reset. The tooltip and the accessible description share one rule: an empty string
 * gives no value.
 */
#include "ui/plan_page/text_rows_model.h"

#include <QStringList>

namespace rolvane {

void TextRowsModel::setRows(QList<TextRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int TextRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TextRowsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const TextRow& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return row.title;
    case SubtitleRole:
        return row.subtitle;
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return row.tooltip.isEmpty() ? QVariant() : QVariant(row.tooltip);
    case TrailingRole:
        return row.trailing;
    case TrailingColorRole:
        return row.trailingColor;
    case Qt::AccessibleTextRole: {
        QStringList texts{row.title, row.subtitle, row.trailing};
        // Empty subtitle or trailing texts are dropped so the join leaves no double spaces; "A",
        // "" and "3" give "A 3".
        texts.removeAll(QString());
        return texts.join(QLatin1Char(' '));
    }
    default:
        return {};
    }
}

} // namespace rolvane
