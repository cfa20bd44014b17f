/*
 * Checks that costTable turns a CostTable of brand, size and kind groups into display rows with
 * their faint flags, and that costNotes explains the marks used. It also checks that costChart
 * draws the same figures in the same order as bars, with a text table and a spoken description.
 */
#include "presentation/tire_cost_chart.h"
#include "presentation/tire_cost_texts.h"

#include <gtest/gtest.h>

namespace rolvane {

namespace {

// Three groups: one with finished and running tires, one of a single finished tire with two left
// out, one with nothing to show.
CostTable sampleTable() {
    CostTable table;
    table.groups = {
        {.brand = "ヨコハマ 710R",
         .size = "11R22.5",
         .kind = TireKind::summer,
         .finished = {.tires = 3, .distance = 300000, .price = 150000, .nextUnitPrices = 1},
         .running = {.tires = 2, .distance = 200000, .price = 110000}},
        {.brand = "",
         .size = "",
         .kind = TireKind::winter,
         .finished = {.tires = 1, .distance = 50000, .price = 40000, .noDistance = 1, .noPrice = 1},
         .running = {}},
        {.brand = "X", .size = "245/70R19.5", .kind = TireKind::other, .finished = {}, .running = {}},
    };
    // These table-wide counts feed the note on tires left out for an unknown distance or price.
    table.noDistance = 1;
    table.noPrice = 1;
    return table;
}

TEST(TireCostTexts, TableShowsEachGroupsFiguresAndMarks) {
    const FigureTable figures = costTable(sampleTable());

    EXPECT_EQ(figures.headers, (std::vector<std::string>{"銘柄", "サイズ", "種類", "本数", "平均走行距離",
                                                         "平均単価", "1,000kmあたりコスト", "予測", "備考"}));
    using Row = std::vector<std::string>;
    // In the first row, 300,000 km over 3 tires is 100,000km, and 150,000 yen over 3 is 50,000
    // yen. That gives 50,000 / 100 = 500 yen per 1,000 km. The ※ marks that one price came from
    // the next planned unit price. The running pair gives 110,000 / 200 = 550円. The second row's
    // single tire gives 800 yen, is marked 参考, and shows 除外2本 for its two left-out tires. The
    // empty group shows dashes.
    EXPECT_EQ(figures.rows, (std::vector<Row>{
                                {"ヨコハマ 710R", "11R22.5", "夏用", "3本", "100,000km", "※50,000円", "500円",
                                 "550円（2本）", ""},
                                {"銘柄未入力", "サイズ未入力", "冬用", "1本", "50,000km", "40,000円", "800円",
                                 "—", "参考・除外2本"},
                                {"X", "245/70R19.5", "その他", "0本", "—", "—", "—", "—", ""},
                            }));
    // Only the second row, with one finished tire, is faint. The group of three and the group with
    // none are not.
    EXPECT_EQ(figures.faint, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(
        costNotes(sampleTable()),
        (std::vector<std::string>{
            "※ 購入実績金額のないタイヤは、次回予定単価で計算しています。",
            "廃棄したタイヤのうち距離の分からない1本と金額の分からない1本は、実績に含めていません（除外）。",
            "「参考」の行は、3本未満のタイヤから求めた数字です。"}));
    // A table with nothing marked needs no notes.
    EXPECT_TRUE(costNotes(CostTable{}).empty());
}

TEST(TireCostTexts, ChartDrawsTheTablesFiguresInItsOrder) {
    const CostTable table = sampleTable();
    const FigureTable figures = costTable(table);
    const CostChart chart = costChart(table);

    ASSERT_EQ(chart.bars.size(), figures.rows.size());
    // Each bar must agree with its table row. The label is brand, a newline, then size・kind. A
    // finished cost above zero matches the cost column, a zero cost shows as —, and the projection
    // column starts with the projected cost. Neither bar may exceed the axis maximum.
    for (std::size_t row = 0; row < chart.bars.size(); ++row) {
        const CostBar& bar = chart.bars[row];
        const auto drawn = [](double cost) { return cost > 0 ? std::optional(cost) : std::nullopt; };
        EXPECT_EQ(bar.label, figures.rows[row][brandColumn] + "\n" + figures.rows[row][sizeColumn] + "・" +
                                 figures.rows[row][kindColumn]);
        EXPECT_EQ(costText(drawn(bar.finished)), figures.rows[row][costColumn]) << row;
        EXPECT_EQ(figures.rows[row][projectionColumn].rfind(costText(drawn(bar.projected)), 0), 0u) << row;
        EXPECT_LE(std::max(bar.finished, bar.projected), chart.axis.maximum);
    }
    EXPECT_EQ(chart.bars[0], (CostBar{"ヨコハマ 710R\n11R22.5・夏用", 500, 550, false, true}));
    EXPECT_EQ(chart.bars[2], (CostBar{"X\n245/70R19.5・その他", 0, 0, false, false}));
    using Row = std::vector<std::string>;
    // In the chart's table the label sits on one line. Costs from fewer than three tires carry 参考,
    // such as the two running tires' 550円 and the one finished tire's 800円.
    EXPECT_EQ(chart.table.rows, (std::vector<Row>{{"ヨコハマ 710R 11R22.5・夏用", "500円", "550円（参考）"},
                                                  {"銘柄未入力 サイズ未入力・冬用", "800円（参考）", "—"},
                                                  {"X 245/70R19.5・その他", "—", "—"}}));
    EXPECT_EQ(chart.table.faint, figures.faint);
    EXPECT_EQ(chart.faintNote, "薄い棒は、3本未満のタイヤから求めた参考の数字です。");
    // The description counts the groups and names the lowest finished cost, with its group.
    EXPECT_EQ(chart.description, "銘柄・サイズ別の1,000kmあたりコスト、3組。最も安いのはヨコハマ 710R "
                                 "11R22.5・夏用の 500円（実績）。");
}

} // namespace

} // namespace rolvane
