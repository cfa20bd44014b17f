#pragma once

// The inspection round's table (SheetTable): narrow columns for the vehicle and the position, the
// status taking what is left; a narrow table gives the previous inspection two lines.

#include "ui/entry_sheet/sheet_table.h"

namespace rolvane {

class InspectionRoundModel;

class InspectionRoundTable : public SheetTable {
    Q_OBJECT
public:
    // Narrower than this, the columns take their narrow widths.
    static constexpr int narrowWidth = 760;

    explicit InspectionRoundTable(InspectionRoundModel* model, QWidget* parent = nullptr);

protected:
    void arrangeColumns() override;
};

} // namespace rolvane
