#pragma once

#include <Qt>

namespace rolvane::table_roles {

// Data roles of the page's table models, next to the display text.
enum : int {
    // The cell's value as stored (number, date text, flag), for sorting and tests.
    rawValue = Qt::UserRole + 1,
    // Header role: the row whose cell in this column is the widest, to size the column.
    widestRow,
};

} // namespace rolvane::table_roles
