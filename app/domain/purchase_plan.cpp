#include "domain/purchase_plan.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <tuple>
#include <unordered_map>

namespace rolvane {

namespace {

using GroupKey = std::pair<std::string, TireKind>;

GroupKey groupOf(const Tire& tire) {
    return {tire.size, tire.kind};
}

// How a stored tire has been used: whether it sits on a vehicle now, and how far it ran.
struct TireUse {
    bool mounted = false;
    std::int64_t distance = 0;
};

std::unordered_map<std::int64_t, TireUse> usesOfStoredTires(const StockInputs& stock) {
    std::unordered_map<std::int64_t, TireUse> uses;
    for (const Tire& tire : stock.tires) {
        if (tire.id && tire.status == TireStatus::stored) {
            uses.try_emplace(*tire.id);
        }
    }
    for (const InstallationRow& row : stock.installationRows) {
        const auto use = uses.find(row.tireId);
        if (use == uses.end()) {
            continue;
        }
        if (!row.endDate || !row.endOdometer) {
            use->second.mounted = true;
        } else if (row.position != name(TirePosition::spare)) {
            use->second.distance += std::max<std::int64_t>(0, *row.endOdometer - row.startOdometer);
        }
    }
    return uses;
}

// A stored tire can replace a worn one when its latest tread lies above its replacement depth, or,
// never measured, when it has run no distance at all.
bool fitToRun(const Tire& tire, const TireUse& use, const InspectionRow* newest) {
    if (use.mounted) {
        return false;
    }
    if (newest) {
        return tire.replacementTreadDepth && newest->treadDepth > *tire.replacementTreadDepth;
    }
    return tire.initialDistance == 0 && use.distance == 0;
}

// The numbers of the stored tires fit to run, by size and kind, in the order of the tires list.
std::map<GroupKey, std::deque<std::string>> stockByGroup(const StockInputs& stock) {
    const auto uses = usesOfStoredTires(stock);
    std::unordered_map<std::int64_t, const InspectionRow*> newest;
    for (const InspectionRow& row : stock.treadInspections) {
        newest.try_emplace(row.tireId, &row);
    }
    std::map<GroupKey, std::deque<std::string>> byGroup;
    for (const Tire& tire : stock.tires) {
        const auto use = tire.id ? uses.find(*tire.id) : uses.end();
        if (use == uses.end()) {
            continue;
        }
        // "Of the same size" cannot hold for a size nobody entered.
        if (tire.size.empty()) {
            continue;
        }
        const auto inspection = newest.find(*tire.id);
        if (fitToRun(tire, use->second, inspection == newest.end() ? nullptr : inspection->second)) {
            byGroup[groupOf(tire)].push_back(tire.number);
        }
    }
    return byGroup;
}

// The median of the next unit prices entered for the items of each size and kind; two middle prices
// give their mean, halves rounded up.
std::map<GroupKey, std::int64_t> medianPrices(const std::vector<PurchaseItem>& items) {
    std::map<GroupKey, std::vector<std::int64_t>> prices;
    for (const PurchaseItem& item : items) {
        if (item.plan.tire.nextUnitPrice) {
            prices[groupOf(item.plan.tire)].push_back(*item.plan.tire.nextUnitPrice);
        }
    }
    std::map<GroupKey, std::int64_t> medians;
    for (auto& [group, list] : prices) {
        std::sort(list.begin(), list.end());
        const std::size_t middle = list.size() / 2;
        medians[group] = list.size() % 2 == 1
                             ? list[middle]
                             : std::llround((double(list[middle - 1]) + double(list[middle])) / 2);
    }
    return medians;
}

// Gives each item without a price of its own the median of its group.
void estimateMissingPrices(std::vector<PurchaseItem>& items) {
    const auto medians = medianPrices(items);
    for (PurchaseItem& item : items) {
        if (item.priceSource != PriceSource::missing) {
            continue;
        }
        if (const auto median = medians.find(groupOf(item.plan.tire)); median != medians.end()) {
            item.unitPrice = median->second;
            item.priceSource = PriceSource::estimated;
        }
    }
}

bool groupComesFirst(const PurchaseGroup& a, const PurchaseGroup& b) {
    return std::make_tuple(a.size.empty(), a.size, a.kind) < std::make_tuple(b.size.empty(), b.size, b.kind);
}

} // namespace

std::vector<PurchaseItem> purchaseItems(const std::vector<ReplacementPlan>& plans, const StockInputs& stock,
                                        int leadTimeMonths) {
    std::vector<PurchaseItem> items;
    for (const ReplacementPlan& plan : plans) {
        if (!plan.replacementMonth) {
            continue;
        }
        PurchaseItem item;
        item.plan = plan;
        item.dueMonth = *plan.replacementMonth;
        item.orderMonth = plan.replacementMonth->firstOfMonthPlus(-leadTimeMonths);
        if (plan.tire.nextUnitPrice) {
            item.unitPrice = plan.tire.nextUnitPrice;
            item.priceSource = PriceSource::entered;
        }
        items.push_back(std::move(item));
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const PurchaseItem& a, const PurchaseItem& b) { return a.dueMonth < b.dueMonth; });
    auto available = stockByGroup(stock);
    for (PurchaseItem& item : items) {
        const auto stockOfGroup = available.find(groupOf(item.plan.tire));
        if (stockOfGroup != available.end() && !stockOfGroup->second.empty()) {
            item.stockTireNumber = std::move(stockOfGroup->second.front());
            stockOfGroup->second.pop_front();
        }
    }
    return items;
}

void PurchaseTally::add(const PurchaseItem& item, int month) {
    ++months[std::size_t(month - 1)];
    if (item.coveredByStock()) {
        ++covered;
        return;
    }
    ++bought;
    if (item.unitPrice) {
        amount += *item.unitPrice;
        estimated = estimated || item.priceSource == PriceSource::estimated;
    } else {
        priceMissing = true;
    }
}

const Date& countedMonth(const PurchaseItem& item, PurchaseMonth month) {
    return month == PurchaseMonth::due ? item.dueMonth : item.orderMonth;
}

std::string purchaseMonthHeader(int monthOfYear, PurchaseMonth month) {
    return std::to_string(monthOfYear) + (month == PurchaseMonth::due ? "月" : "月発注");
}

PurchaseYear purchaseYear(const std::vector<PurchaseItem>& items, int year, PurchaseMonth month) {
    PurchaseYear result{year, month, {}, {}, {}};
    for (const PurchaseItem& item : items) {
        if (countedMonth(item, month).year() == year) {
            result.items.push_back(item);
        }
    }
    // Order months keep the due order, so sorting by the counted month keeps plan order within one.
    std::stable_sort(result.items.begin(), result.items.end(), [month](const auto& a, const auto& b) {
        return countedMonth(a, month) < countedMonth(b, month);
    });
    estimateMissingPrices(result.items);
    std::map<GroupKey, PurchaseGroup> groups;
    for (const PurchaseItem& item : result.items) {
        const int monthOfYear = countedMonth(item, month).month();
        PurchaseGroup& group = groups[groupOf(item.plan.tire)];
        group.size = item.plan.tire.size;
        group.kind = item.plan.tire.kind;
        group.tally.add(item, monthOfYear);
        group.items[std::size_t(monthOfYear - 1)].push_back(item);
        result.total.add(item, monthOfYear);
    }
    for (auto& [key, group] : groups) {
        result.groups.push_back(std::move(group));
    }
    std::sort(result.groups.begin(), result.groups.end(), groupComesFirst);
    return result;
}

} // namespace rolvane
