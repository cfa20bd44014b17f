#include "domain/replacement_plan.h"

#include "domain/calculations.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace rolvane {

namespace {

using MonthlyDistances = std::vector<std::optional<std::int64_t>>;

template <typename Row> using RowsById = std::unordered_map<std::int64_t, std::vector<const Row*>>;

// Groups rows by one of their ids, keeping the list order within each group.
template <typename Row> RowsById<Row> groupBy(const std::vector<Row>& rows, std::int64_t Row::*id) {
    RowsById<Row> groups;
    for (const Row& row : rows) {
        groups[row.*id].push_back(&row);
    }
    return groups;
}

template <typename Row> const std::vector<const Row*>& rowsOf(const RowsById<Row>& groups, std::int64_t id) {
    static const std::vector<const Row*> none;
    const auto found = groups.find(id);
    return found == groups.end() ? none : found->second;
}

bool isSpare(const std::string& position) {
    return position == name(TirePosition::spare);
}

std::int64_t roundedKm(double km) {
    return std::llround(km);
}

MonthlyDistances distancesOfMonths(const std::vector<const MeterRow*>& readings, int averageMonths,
                                   const Date& today) {
    // Month ends from the last complete month backwards, one more than the period: newest first, so the
    // keys are in descending text order.
    std::vector<std::string> monthEnds;
    for (int back = 1; back <= averageMonths + 1; ++back) {
        monthEnds.push_back(detail::dateKey(today.firstOfMonthPlus(-back).lastOfMonth()));
    }
    MonthlyDistances odometers(monthEnds.size());
    for (const MeterRow* reading : readings) {
        const auto key =
            std::lower_bound(monthEnds.begin(), monthEnds.end(), reading->recordDate, std::greater<>());
        if (key != monthEnds.end() && *key == reading->recordDate) {
            odometers[key - monthEnds.begin()] = reading->odometer;
        }
    }
    MonthlyDistances distances;
    for (int month = 0; month < averageMonths; ++month) {
        const auto& end = odometers[month];
        const auto& start = odometers[month + 1];
        distances.push_back(end && start && *end >= *start ? std::optional(*end - *start) : std::nullopt);
    }
    return distances;
}

struct TreadPoint {
    std::int64_t tireDistance = 0;
    double treadDepth = 0;
};

struct TreadProjection {
    int months = 0;
    double estimatedDepth = 0;
};

// Projects the wear between the two furthest-run observations onto the distance still to run.
std::optional<TreadProjection> projectTread(const Tire& tire,
                                            const std::vector<const InspectionRow*>& inspections,
                                            std::int64_t currentDistance, double averageMonthlyKm,
                                            const Date& latestRecordDate) {
    std::vector<TreadPoint> points;
    if (tire.initialDistance && tire.initialTreadDepth) {
        points.push_back({*tire.initialDistance, *tire.initialTreadDepth});
    }
    for (const InspectionRow* inspection : inspections) {
        if (inspection->tireDistance) {
            points.push_back({*inspection->tireDistance, inspection->treadDepth});
        }
    }
    std::stable_sort(points.begin(), points.end(), [](const TreadPoint& a, const TreadPoint& b) {
        return a.tireDistance < b.tireDistance;
    });
    if (points.size() < 2) {
        return std::nullopt;
    }
    const TreadPoint& previous = points[points.size() - 2];
    const TreadPoint& last = points.back();
    const std::int64_t distance = last.tireDistance - previous.tireDistance;
    const double wear = previous.treadDepth - last.treadDepth;
    if (distance <= 0 || wear <= 0) {
        return std::nullopt;
    }
    const double rate = wear / double(distance);
    const std::int64_t runSinceLast = std::max<std::int64_t>(currentDistance - last.tireDistance, 0);
    const double replacementDepth = *tire.replacementTreadDepth;
    const double remaining = (last.treadDepth - double(runSinceLast) * rate - replacementDepth) / rate;
    const int months =
        remaining > 0 ? detail::monthsRoundedUp(remaining / averageMonthlyKm, latestRecordDate) : 0;
    return TreadProjection{months, replacementDepth + rate * remaining};
}

// What the plan needs of one vehicle, worked out once however many tires it carries.
struct VehicleForecast {
    std::optional<Date> latestRecordDate;
    MonthlyDistances monthlyDistances;
};

// Indexes the lists once; each plan then reads only its own tire's and vehicle's rows.
class PlanMaker {
public:
    PlanMaker(const PlanInputs& inputs, const Date& today)
        : m_inputs(inputs), m_today(today),
          m_installationsByTire(groupBy(inputs.installationRows, &InstallationRow::tireId)),
          m_readingsByVehicle(groupBy(inputs.meterRows, &MeterRow::vehicleId)),
          m_inspectionsByTire(groupBy(inputs.treadInspections, &InspectionRow::tireId)) {
        for (const InstallationRow& installation : inputs.activeInstallations) {
            m_openByTire.try_emplace(installation.tireId, &installation);
        }
    }

    ReplacementPlan plan(const Tire& tire) {
        ReplacementPlan plan;
        plan.tire = tire;
        plan.basis = "走行距離";
        const auto open = tire.id ? m_openByTire.find(*tire.id) : m_openByTire.end();
        if (open == m_openByTire.end()) {
            plan.message = "取付中の車両がありません。";
            return plan;
        }
        const InstallationRow& installation = *open->second;
        plan.unitName = installation.unitName;
        plan.position = tirePositionByName(installation.position);
        if (isSpare(installation.position)) {
            plan.message = "予備位置は走行距離を加算しません。";
            return plan;
        }

        const std::optional<std::int64_t> currentDistance = accumulatedDistance(tire);
        const VehicleForecast& vehicle = forecast(installation.vehicleId);
        const Prediction prediction = TireCalculations::predict(
            vehicle.latestRecordDate, vehicle.monthlyDistances, tire.replacementDistance, currentDistance);
        plan.replacementMonth = prediction.replacementMonth;
        if (prediction.replacementMonth && currentDistance && vehicle.latestRecordDate) {
            const int months = vehicle.latestRecordDate->monthsUntil(*prediction.replacementMonth);
            plan.distanceAtReplacement = roundedKm(prediction.averageMonthlyKm * months) + *currentDistance;
        }
        plan.currentDistance = currentDistance;
        plan.averageMonthlyKm = prediction.averageMonthlyKm;
        plan.monthsWithData = prediction.monthsWithData;
        plan.missingMonths = prediction.missingMonths;
        plan.latestRecordDate = prediction.latestRecordDate;
        plan.message = prediction.status;

        if (currentDistance && vehicle.latestRecordDate && prediction.averageMonthlyKm > 0 &&
            tire.replacementTreadDepth) {
            const auto projection =
                projectTread(tire, rowsOf(m_inspectionsByTire, *tire.id), *currentDistance,
                             prediction.averageMonthlyKm, *vehicle.latestRecordDate);
            if (projection) {
                plan.estimatedTreadDepth = projection->estimatedDepth;
                const Date treadMonth = vehicle.latestRecordDate->firstOfMonthPlus(projection->months);
                // The tread month wins only when strictly earlier; a tie keeps the distance basis.
                if (!plan.replacementMonth || treadMonth < *plan.replacementMonth) {
                    plan.replacementMonth = treadMonth;
                    plan.distanceAtReplacement =
                        roundedKm(prediction.averageMonthlyKm * projection->months) + *currentDistance;
                    plan.basis = "残り溝";
                    plan.message = "残り溝の予測を優先";
                }
            }
        }
        return plan;
    }

private:
    // The vehicle's latest reading: meter rows come newest first.
    const MeterRow* latestReading(std::int64_t vehicleId) const {
        const auto& readings = rowsOf(m_readingsByVehicle, vehicleId);
        return readings.empty() ? nullptr : readings.front();
    }

    const VehicleForecast& forecast(std::int64_t vehicleId) {
        auto [entry, isNew] = m_forecasts.try_emplace(vehicleId);
        if (isNew) {
            if (const MeterRow* latest = latestReading(vehicleId)) {
                entry->second.latestRecordDate = Date::parse(latest->recordDate);
            }
            entry->second.monthlyDistances =
                distancesOfMonths(rowsOf(m_readingsByVehicle, vehicleId), m_inputs.averageMonths, m_today);
        }
        return entry->second;
    }

    std::optional<std::int64_t> accumulatedDistance(const Tire& tire) const {
        std::int64_t sum = 0;
        for (const InstallationRow* installation : rowsOf(m_installationsByTire, *tire.id)) {
            if (isSpare(installation->position)) {
                continue;
            }
            std::optional<std::int64_t> end = installation->endOdometer;
            if (!end) {
                // An open period runs to the latest reading, if that lies on or after its start.
                const MeterRow* latest = latestReading(installation->vehicleId);
                if (latest && latest->recordDate >= installation->startDate) {
                    end = latest->odometer;
                }
            }
            if (end && *end >= installation->startOdometer) {
                sum += *end - installation->startOdometer;
            }
        }
        if (!tire.initialDistance) {
            return std::nullopt;
        }
        return *tire.initialDistance + sum;
    }

    const PlanInputs& m_inputs;
    Date m_today;
    std::unordered_map<std::int64_t, const InstallationRow*> m_openByTire;
    RowsById<InstallationRow> m_installationsByTire;
    RowsById<MeterRow> m_readingsByVehicle;
    RowsById<InspectionRow> m_inspectionsByTire;
    std::unordered_map<std::int64_t, VehicleForecast> m_forecasts;
};

} // namespace

std::vector<ReplacementPlan> createPlans(const PlanInputs& inputs, const Date& today) {
    PlanMaker maker(inputs, today);
    std::vector<ReplacementPlan> plans;
    for (const Tire& tire : inputs.tires) {
        if (tire.status == TireStatus::inUse) {
            plans.push_back(maker.plan(tire));
        }
    }
    return plans;
}

YearPlan yearPlan(const std::vector<ReplacementPlan>& plans, int year) {
    YearPlan result;
    result.year = year;
    for (const ReplacementPlan& plan : plans) {
        if (!plan.replacementMonth || plan.replacementMonth->year() != year) {
            continue;
        }
        result.plans.push_back(plan);
        result.byMonth[plan.replacementMonth->month() - 1].push_back(plan);
        result.budget += plan.tire.nextUnitPrice.value_or(0);
    }
    return result;
}

std::vector<ReplacementPlan> undatedPlans(const std::vector<ReplacementPlan>& plans) {
    std::vector<ReplacementPlan> result;
    std::copy_if(plans.begin(), plans.end(), std::back_inserter(result),
                 [](const ReplacementPlan& plan) { return !plan.replacementMonth; });
    return result;
}

namespace detail {

std::string dateKey(const Date& date) {
    return date.text();
}

MonthlyDistances monthlyDistances(const std::vector<MeterRow>& meterRows, std::int64_t vehicleId,
                                  int averageMonths, const Date& today) {
    return distancesOfMonths(rowsOf(groupBy(meterRows, &MeterRow::vehicleId), vehicleId), averageMonths,
                             today);
}

} // namespace detail

} // namespace rolvane
