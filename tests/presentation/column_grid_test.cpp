/*
 * Checks columnSpans, which splits a width into columns with fixed gaps, using the column count
 * monthGridColumns gives for each width. It also checks balancedColumns, which picks how many
 * fixed-width columns to use for a number of items.
 */
#include "presentation/column_grid.h"
#include "presentation/plan_texts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rolvane {
namespace {

TEST(ColumnGrid, MonthGridColumnsShareTheWidthWithTenPixelGaps) {
    const auto monthGridColumnSpans = [](int width) {
        return columnSpans(width, monthGridColumns(width), kMonthGridGap);
    };
    // (1000 − 20) ÷ 3 = 326.67: the rounding is spread, the last column ends at the edge.
    EXPECT_EQ(monthGridColumnSpans(1000), (std::vector<GridColumn>{{0, 326}, {336, 327}, {673, 327}}));
    // At 559 px a single column spans the whole width.
    EXPECT_EQ(monthGridColumnSpans(559), (std::vector<GridColumn>{{0, 559}}));

    // These widths sit on both sides of each change in column count. Each column must stay within
    // one pixel of an even share, and the last column must end at the right edge.
    for (const int width : {1250, 1249, 1001, 850, 849, 561, 560, 300}) {
        const std::vector<GridColumn> spans = monthGridColumnSpans(width);
        ASSERT_EQ(int(spans.size()), monthGridColumns(width)) << width;
        const double share = double(width - (int(spans.size()) - 1) * kMonthGridGap) / double(spans.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_LE(std::abs(spans[i].width - share), 1.0) << width << " column " << i;
            if (i > 0) {
                EXPECT_EQ(spans[i].left, spans[i - 1].left + spans[i - 1].width + kMonthGridGap) << width;
            }
        }
        EXPECT_EQ(spans.front().left, 0) << width;
        EXPECT_EQ(spans.back().left + spans.back().width, width) << width;
    }
}

TEST(ColumnGrid, BalancedColumnsFillTheRowsEvenly) {
    struct Case {
        int width;
        int items;
        int columns;
    } cases[] = {
        // 210 px columns 16 px apart: four fit in 1000 px, three in 700.
        {1000, 4, 4}, {700, 4, 2}, {700, 3, 3}, {700, 5, 3}, {200, 4, 1}, {1000, 0, 1}, {1000, 2, 2},
    };
    // Four items in 700 px get two columns rather than three, so the rows hold 2 + 2 instead of 3
    // + 1. No items still gives one column, and two items never get more than two.
    for (const Case& c : cases) {
        EXPECT_EQ(balancedColumns(c.width, 210, 16, c.items), c.columns) << c.width << " " << c.items;
    }
}

} // namespace
} // namespace rolvane
