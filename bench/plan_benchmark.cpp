#include "domain/replacement_plan.h"

#include "support/random_fleet.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace rolvane {

namespace {

const Date today{2024, 5, 20};

// 2,000 tires in use on 200 vehicles, with ten years of readings, installations and inspections.
testing::PlanRows& largeFleet() {
    static testing::PlanRows fleet = testing::randomFleet(
        {.vehicles = 200, .tiresPerVehicle = 10, .years = 10, .today = today, .seed = 1});
    return fleet;
}

void createPlansOfLargeFleet(benchmark::State& state) {
    const PlanInputs inputs = largeFleet().inputs(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(createPlans(inputs, today));
    }
    state.counters["tiresInUse"] =
        double(std::count_if(inputs.tires.begin(), inputs.tires.end(),
                             [](const Tire& tire) { return tire.status == TireStatus::inUse; }));
    state.counters["meterRows"] = double(inputs.meterRows.size());
}

// What the plan screen computes on each drawing: the plans, the year and the tires without a month.
void planScreenSetOfLargeFleet(benchmark::State& state) {
    const PlanInputs inputs = largeFleet().inputs(int(state.range(0)));
    for (auto _ : state) {
        const auto plans = createPlans(inputs, today);
        benchmark::DoNotOptimize(yearPlan(plans, today.year()));
        benchmark::DoNotOptimize(undatedPlans(plans));
    }
}

BENCHMARK(createPlansOfLargeFleet)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond)->Repetitions(10);
BENCHMARK(planScreenSetOfLargeFleet)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

} // namespace rolvane
