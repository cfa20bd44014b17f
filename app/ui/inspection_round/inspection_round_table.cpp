/*
 * Sizes the round's columns from one of two width sets, chosen by the viewport's width. The unit,
 * position and number columns fit their widest text up to a cap, and the previous and depth
 * columns take fixed widths.
 */
#include "ui/inspection_round/inspection_round_table.h"

#include "ui/inspection_round/inspection_round_model.h"

#include <algorithm>

namespace rolvane {

namespace {

struct ColumnWidths {
    int previous;
    int value;
    int maximumText;
};
// Widths are in pixels; maximumText is the cap for the three text columns.
constexpr ColumnWidths kWide{196, 132, 180};
constexpr ColumnWidths kNarrow{112, 104, 104};

} // namespace

InspectionRoundTable::InspectionRoundTable(InspectionRoundModel* model, QWidget* parent)
    : SheetTable(model, parent) {
    setObjectName(QStringLiteral("inspectionRoundTable"));
    setAccessibleName(QStringLiteral("点検結果"));
}

void InspectionRoundTable::arrangeColumns() {
    // Example: a 700-pixel viewport is below narrowWidth (760), so each text column gets at most
    // 104 and the previous column gets 112.
    const ColumnWidths& widths = viewport()->width() < narrowWidth ? kNarrow : kWide;
    for (const int column :
         {InspectionRoundModel::unit, InspectionRoundModel::position, InspectionRoundModel::number}) {
        setColumnWidth(column, std::min(widestText(column), widths.maximumText));
    }
    setColumnWidth(InspectionRoundModel::previous, widths.previous);
    setColumnWidth(InspectionRoundModel::value, widths.value);
}

} // namespace rolvane
