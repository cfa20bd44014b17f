/*
 * Sizes the readings sheet's columns for the current viewport width. Below narrowWidth it uses the
 * narrow widths and hides the registration column; otherwise it uses the wide widths. Unit and
 * registration take their widest text, capped at maximumText, while previous, value and distance
 * get fixed widths.
 */
#include "ui/vehicle_page/month_end_table.h"

#include "ui/vehicle_page/month_end_model.h"

#include <algorithm>

namespace rolvane {

namespace {

struct ColumnWidths {
    int previous;
    int value;
    int distance;
    int maximumText;
};
// Fixed pixel widths; maximumText caps the two text columns.
constexpr ColumnWidths kWide{204, 150, 124, 200};
constexpr ColumnWidths kNarrow{118, 112, 104, 120};

} // namespace

MonthEndTable::MonthEndTable(MonthEndModel* model, QWidget* parent) : SheetTable(model, parent) {
    setObjectName(QStringLiteral("monthEndTable"));
    setAccessibleName(QStringLiteral("月末メーター"));
}

void MonthEndTable::arrangeColumns() {
    const bool narrow = viewport()->width() < narrowWidth;
    const ColumnWidths& widths = narrow ? kNarrow : kWide;
    setColumnHidden(MonthEndModel::registration, narrow);
    // For example, a unit name 260 pixels wide gets 200 in a wide table and 120 in a narrow one.
    setColumnWidth(MonthEndModel::unit, std::min(widestText(MonthEndModel::unit), widths.maximumText));
    setColumnWidth(MonthEndModel::registration,
                   std::min(widestText(MonthEndModel::registration), widths.maximumText));
    setColumnWidth(MonthEndModel::previous, widths.previous);
    setColumnWidth(MonthEndModel::value, widths.value);
    setColumnWidth(MonthEndModel::distance, widths.distance);
}

} // namespace rolvane
