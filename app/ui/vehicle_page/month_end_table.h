#pragma once

// The readings sheet's table (SheetTable): columns share the width, and a narrow table leaves the
// registration number out.

#include "ui/entry_sheet/sheet_table.h"

namespace rolvane {

class MonthEndModel;

class MonthEndTable : public SheetTable {
    Q_OBJECT
public:
    // Narrower than this, the registration number column is left out.
    static constexpr int narrowWidth = 760;

    explicit MonthEndTable(MonthEndModel* model, QWidget* parent = nullptr);

protected:
    void arrangeColumns() override;
};

} // namespace rolvane
