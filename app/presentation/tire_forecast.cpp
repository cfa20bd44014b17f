/*
 * Filters and orders the tire register by the replacement forecasts. TireForecasts indexes the
 * plans by tire id once, and the filter, the sort and the card's line all look plans up through
 * it. registerTires applies the text search first, then the chip filter, and for the replacement
 * order a stable sort. The stable sort keeps the given order among tires with equal months.
 */
#include "presentation/tire_forecast.h"

#include "domain/tire_age.h"
#include "presentation/tire_register.h"

#include <algorithm>

namespace rolvane {

namespace {

bool passesFilter(const Tire& tire, const TireListChoice& choice, const TireForecasts& forecasts,
                  const Date& today) {
    // Every filter but dueSoon is decided here; dueSoon leaves the switch for the plan lookup
    // below.
    switch (choice.filter) {
    case TireFilter::all:
        return true;
    case TireFilter::inUse:
        return tire.status == TireStatus::inUse;
    case TireFilter::stored:
        return tire.status == TireStatus::stored;
    case TireFilter::disposed:
        return tire.status == TireStatus::disposed;
    case TireFilter::old:
        return oldTireAge(tire, today, choice.ageLimitYears).has_value();
    case TireFilter::dueSoon:
        break;
    }
    const ReplacementPlan* plan = forecasts.plan(tire);
    // Overdue months count as due, because a negative month count also passes. From March, a June
    // month (3) passes and a July month (4) does not.
    return plan && plan->replacementMonth && today.monthsUntil(*plan->replacementMonth) <= kDueSoonMonths;
}

std::optional<Date> replacementMonth(const Tire& tire, const TireForecasts& forecasts) {
    const ReplacementPlan* plan = forecasts.plan(tire);
    return plan ? plan->replacementMonth : std::nullopt;
}

} // namespace

std::string forecastLine(const ReplacementPlan& plan) {
    if (!plan.replacementMonth) {
        return plan.message;
    }
    return "交換予定 " + std::to_string(plan.replacementMonth->year()) + "年" +
           std::to_string(plan.replacementMonth->month()) + "月（" + plan.basis + "基準）";
}

TireForecasts::TireForecasts(const std::vector<ReplacementPlan>& plans) {
    for (const ReplacementPlan& plan : plans) {
        // Plans without a tire id are skipped, and try_emplace keeps the first plan given for a
        // repeated id.
        if (plan.tire.id) {
            m_plans.try_emplace(*plan.tire.id, plan);
        }
    }
}

const ReplacementPlan* TireForecasts::plan(const Tire& tire) const {
    const auto found = tire.id ? m_plans.find(*tire.id) : m_plans.end();
    return found == m_plans.end() ? nullptr : &found->second;
}

std::optional<std::string> TireForecasts::line(const Tire& tire) const {
    const ReplacementPlan* found = plan(tire);
    // Without a position the plan gives no line, so only a mounted tire's card shows the forecast.
    if (!found || !found->position) {
        return std::nullopt;
    }
    return forecastLine(*found);
}

std::string_view filterLabel(TireFilter filter) {
    switch (filter) {
    case TireFilter::all:
        return "すべて";
    case TireFilter::inUse:
        return "使用中";
    case TireFilter::stored:
        return "保管中";
    case TireFilter::disposed:
        return "廃棄済み";
    case TireFilter::old:
        return "古いタイヤ";
    case TireFilter::dueSoon:
        break;
    }
    // dueSoon's label is returned after the switch; its "3" is fixed text that matches
    // kDueSoonMonths.
    return "3か月以内に交換";
}

std::string_view orderLabel(TireOrder order) {
    return order == TireOrder::byNumber ? "番号順" : "交換予定順";
}

std::vector<Tire> registerTires(const std::vector<Tire>& tires, const TireListChoice& choice,
                                const TireForecasts& forecasts, const Date& today) {
    std::vector<Tire> shown = filterTires(tires, choice.query);
    std::erase_if(shown, [&](const Tire& tire) { return !passesFilter(tire, choice, forecasts, today); });
    if (choice.order == TireOrder::byReplacement) {
        // Tires with a month sort first, and two tires without one compare false both ways. Months
        // Apr, none, Feb come out Feb, Apr, none.
        std::stable_sort(shown.begin(), shown.end(), [&](const Tire& a, const Tire& b) {
            const auto first = replacementMonth(a, forecasts);
            const auto second = replacementMonth(b, forecasts);
            // Tires with a month come first.
            return first && (!second || *first < *second);
        });
    }
    return shown;
}

} // namespace rolvane
