/*
 * Serves one PurchaseYear to a Qt table view: one row per group, then a totals row, across size,
 * kind, twelve month counts, covered, bought and amount columns. setYear resets the whole model,
 * and every later data and header call reads the stored year. tally() hands back either a group's
 * counts or the year's totals, so the text and styling code treats both kinds of row alike. Month
 * headings and accessible names also depend on the year's month field, which is passed to the
 * presentation text functions.
 */
#include "ui/plan_page/purchase_table_model.h"

#include "presentation/purchase_plan_texts.h"
#include "ui/common/formats.h"
#include "ui/theme.h"

#include <QFont>

namespace rolvane {

namespace {

// The months run from januaryColumn up to but not including coveredColumn, twelve columns in all;
// for example, column 2 is January and column 13 is December.
bool isMonth(int column) {
    return column >= PurchaseTableModel::januaryColumn && column < PurchaseTableModel::coveredColumn;
}

} // namespace

PurchaseTableModel::PurchaseTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void PurchaseTableModel::setYear(PurchaseYear year) {
    beginResetModel();
    m_year = std::move(year);
    endResetModel();
}

int PurchaseTableModel::rowCount(const QModelIndex& parent) const {
    // With no groups there are zero rows, so a totals row never stands alone; three groups give
    // four rows, and row 3 is the totals row.
    return parent.isValid() || m_year.groups.empty() ? 0 : int(m_year.groups.size()) + 1;
}

int PurchaseTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Column::columns;
}

const PurchaseTally& PurchaseTableModel::tally(int row) const {
    // The totals row's index equals groups.size(), which is past the end of groups, so the totals
    // check must come before indexing.
    return isTotalRow(row) ? m_year.total : m_year.groups[std::size_t(row)].tally;
}

QString PurchaseTableModel::text(int row, int column) const {
    const PurchaseTally& counts = tally(row);
    if (isMonth(column)) {
        // The column's offset from januaryColumn picks the month; column januaryColumn + 3 reads
        // months[3].
        return QString::number(counts.months[std::size_t(column - januaryColumn)]);
    }
    switch (column) {
    case sizeColumn:
        return toQString(isTotalRow(row) ? purchaseTotalText(m_year.month)
                                         : purchaseSizeText(m_year.groups[std::size_t(row)].size));
    case kindColumn:
        return isTotalRow(row) ? QString()
                               : toQString(std::string(label(m_year.groups[std::size_t(row)].kind)));
    case coveredColumn:
        return QString::number(counts.covered);
    case boughtColumn:
        return QString::number(counts.bought);
    default:
        // Only amountColumn reaches the default, because the month columns returned earlier.
        return toQString(purchaseAmountText(counts, isTotalRow(row)));
    }
}

QVariant PurchaseTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(row, column);
    case Qt::AccessibleTextRole:
        // A screen reader hears the one-line heading and then the value, so each cell can be
        // understood on its own.
        return columnName(column) + QStringLiteral(" ") + text(row, column);
    case Qt::TextAlignmentRole:
        // Size and kind are left-aligned and every figure is right-aligned; headerData uses the
        // same split so headings line up with their cells.
        return int(column <= kindColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                        : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // A zero month count gets the faint colour; any other cell keeps the view's default.
        if (isMonth(column) && tally(row).months[std::size_t(column - januaryColumn)] == 0) {
            return theme::faintCount;
        }
        return {};
    case Qt::FontRole:
        if (isTotalRow(row)) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        return isTotalRow(row) ? QVariant(theme::surfaceContainer) : QVariant();
    case Qt::ToolTipRole:
        // Only group rows carry item lists, so the totals row has no month tooltips; a month with
        // no items also returns no tooltip.
        if (isMonth(column) && !isTotalRow(row)) {
            const auto& items = m_year.groups[std::size_t(row)].items[std::size_t(column - januaryColumn)];
            return items.empty() ? QVariant() : QVariant(toQString(purchaseCellTooltip(items)));
        }
        return {};
    default:
        return {};
    }
}

QVariant PurchaseTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and out-of-range sections get nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= Column::columns) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return int(section <= kindColumn ? Qt::AlignLeft | Qt::AlignVCenter
                                         : Qt::AlignRight | Qt::AlignVCenter);
    }
    if (role == Qt::AccessibleTextRole) {
        return columnName(section);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    // On two lines where the columns are narrow.
    switch (section) {
    case coveredColumn:
        return QStringLiteral("在庫\n充当");
    case boughtColumn:
        return QStringLiteral("購入\n本数");
    default:
        break;
    }
    if (isMonth(section)) {
        // The offset gives a month number from 1 to 12, which is passed with m_year.month to build
        // the heading.
        return toQString(purchaseMonthHeading(section - januaryColumn + 1, m_year.month));
    }
    return columnName(section);
}

QString PurchaseTableModel::columnName(int column) const {
    if (isMonth(column)) {
        return toQString(purchaseMonthHeader(column - januaryColumn + 1, m_year.month));
    }
    switch (column) {
    case sizeColumn:
        return QStringLiteral("サイズ");
    case kindColumn:
        return QStringLiteral("種類");
    case coveredColumn:
        return QStringLiteral("在庫充当");
    case boughtColumn:
        return QStringLiteral("購入本数");
    default:
        // Reached by amountColumn.
        return QStringLiteral("購入額");
    }
}

} // namespace rolvane
