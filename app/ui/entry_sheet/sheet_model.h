#pragma once

// What the shared sheet table and its delegate need of an entry sheet's model: one column of value
// fields typed into, one status column (with an optional tick), and the row's tone as a role. Every
// change of rows emits sheetChanged().

#include "presentation/entry_sheet.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPixmap>

#include <cstddef>

namespace rolvane {

class SheetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // A text on two lines, for a narrow column.
    static constexpr int twoLineRole = Qt::UserRole + 1;
    // The row's RowTone as an int: the whole row takes its tint.
    static constexpr int toneRole = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;

    virtual int valueColumn() const = 0;
    virtual int statusColumn() const = 0;
    // Fills the rows from `row` downward with a pasted column; returns the lines that found no row.
    virtual std::size_t paste(int row, const QString& clipboard) = 0;

signals:
    void sheetChanged();
};

// The status text's colour of a tone.
QColor toneColor(RowTone tone);
// The icon errors and warnings show before their text; null for the other tones.
QPixmap toneIcon(RowTone tone);

} // namespace rolvane
