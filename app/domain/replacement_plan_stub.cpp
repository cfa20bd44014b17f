// Stands in for the replacement plan computation until it is merged; drop this file then.
#include "domain/replacement_plan.h"

namespace rolvane {

std::vector<ReplacementPlan> createPlans(const PlanInputs&, const Date&) {
    return {};
}

YearPlan yearPlan(const std::vector<ReplacementPlan>&, int year) {
    YearPlan plan;
    plan.year = year;
    return plan;
}

std::vector<ReplacementPlan> undatedPlans(const std::vector<ReplacementPlan>&) {
    return {};
}

} // namespace rolvane
