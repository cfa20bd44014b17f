#include "presentation/column_grid.h"

#include <algorithm>

namespace rolvane {

std::vector<GridColumn> columnSpans(int width, int columns, int gap) {
    columns = std::max(1, columns);
    const int cardsWidth = std::max(0, width - (columns - 1) * gap);
    std::vector<GridColumn> spans;
    for (int column = 0; column < columns; ++column) {
        // Each column ends where the exact share would, so the rounding never piles up at one end.
        const int start = cardsWidth * column / columns;
        const int end = cardsWidth * (column + 1) / columns;
        spans.push_back({start + column * gap, end - start});
    }
    return spans;
}

int balancedColumns(int width, int minimumWidth, int gap, int itemCount) {
    if (itemCount <= 0) {
        return 1;
    }
    const int fitting = std::max(1, (width + gap) / (minimumWidth + gap));
    const int rows = (itemCount + fitting - 1) / fitting;
    return (itemCount + rows - 1) / rows;
}

} // namespace rolvane
