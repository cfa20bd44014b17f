#pragma once

// What to order and when: the replacement plans grouped by tire size and kind, with the stored tires
// that can stand in for some of them and the month each order must go out.

#include "domain/date.h"
#include "domain/records.h"
#include "domain/replacement_plan.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rolvane {

inline const char* const kNoSizeLabel = "サイズ未入力";
inline const char* const kNoPriceLabel = "単価未入力";

// What the purchase plan reads besides the replacement plans.
struct StockInputs {
    // Every tire: the stored ones are the stock.
    const std::vector<Tire>& tires;
    const std::vector<InstallationRow>& installationRows;
    // Newest first, as the store reads them: a tire's first row is its latest measurement.
    const std::vector<InspectionRow>& treadInspections;
};

// Where a planned tire's price comes from: its own next unit price, the median of the prices of the
// tires planned in the same year's row (size and kind), or nowhere.
enum class PriceSource { entered, estimated, missing };

// One dated replacement plan as an order.
struct PurchaseItem {
    ReplacementPlan plan;
    Date dueMonth;
    Date orderMonth;
    std::optional<std::int64_t> unitPrice;
    PriceSource priceSource = PriceSource::missing;
    // The stored tire that replaces this one instead of a bought tire.
    std::optional<std::string> stockTireNumber;

    bool coveredByStock() const { return stockTireNumber.has_value(); }
    bool operator==(const PurchaseItem&) const = default;
};

// Every dated plan as an order, earliest due month first (plan order within a month), priced only by
// its own next unit price: estimates depend on the year shown and come from purchaseYear. Each stored
// tire that is still fit to run covers one due tire of its size and kind, the earliest first; a
// stored tire without a size covers none.
std::vector<PurchaseItem> purchaseItems(const std::vector<ReplacementPlan>& plans, const StockInputs& stock,
                                        int leadTimeMonths);

// Which month a tire counts in.
enum class PurchaseMonth { due, order };

// Counts and amount of one row of the table.
struct PurchaseTally {
    // Index 0 is January: every planned tire, covered or bought.
    std::array<int, 12> months{};
    int covered = 0;
    int bought = 0;
    // The prices of the bought tires, estimated ones included.
    std::int64_t amount = 0;
    bool estimated = false;
    // A bought tire has no price at all; its amount is not in `amount`.
    bool priceMissing = false;

    void add(const PurchaseItem& item, int month);
    bool operator==(const PurchaseTally&) const = default;
};

struct PurchaseGroup {
    // As entered; empty when the tires have none.
    std::string size;
    TireKind kind = TireKind::summer;
    PurchaseTally tally;
    // Index 0 is January, in plan order.
    std::array<std::vector<PurchaseItem>, 12> items;
};

// The table of one calendar year. A tire without a price of its own gets the median of the prices
// of its row's tires; two middle prices give their mean, halves rounded up.
struct PurchaseYear {
    int year = 0;
    PurchaseMonth month = PurchaseMonth::due;
    // By size, then kind; the group without a size last.
    std::vector<PurchaseGroup> groups;
    PurchaseTally total;
    // The year's tires in month order, as the table counts them.
    std::vector<PurchaseItem> items;
};

PurchaseYear purchaseYear(const std::vector<PurchaseItem>& items, int year, PurchaseMonth month);

// The month an item counts in under `month`.
const Date& countedMonth(const PurchaseItem& item, PurchaseMonth month);

// The heading of a month's column: "1月", or "1月発注" when counting order months.
std::string purchaseMonthHeader(int monthOfYear, PurchaseMonth month);

} // namespace rolvane
