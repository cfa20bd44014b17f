#pragma once

// Cards laid out in equal columns: how many columns a width takes, and where each column lies.

#include <vector>

namespace rolvane {

struct GridColumn {
    int left = 0;
    int width = 0;

    bool operator==(const GridColumn&) const = default;
};

// The columns' spans in whole pixels: (width − gaps) ÷ columns each, the rounding spread so that
// the last column ends exactly at `width`.
std::vector<GridColumn> columnSpans(int width, int columns, int gap);

// As many columns at least `minimumWidth` wide as fit, then balanced over the rows: four items that
// do not fit in one row go two by two, not three and one. At least one.
int balancedColumns(int width, int minimumWidth, int gap, int itemCount);

} // namespace rolvane
