/*
 * Works out, for each tire in use, the month it should be replaced and the distance it will have
 * run by then. createPlans builds one PlanMaker, which indexes the loaded lists by tire and by
 * vehicle once and then makes one plan per tire in use. Each plan reads the tire's open
 * installation, sums its distance over its installations, and passes the vehicle's monthly
 * distances to TireCalculations::predict; a tread projection from inspections may then replace
 * that month with an earlier one. yearPlan, purchaseAmount and undatedPlans only filter and total
 * finished plans.
 */
#include "domain/replacement_plan.h"

#include "domain/calculations.h"
#include "domain/tread_projection.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace rolvane {

namespace {

using MonthlyDistances = std::vector<std::optional<std::int64_t>>;

bool isSpare(const std::string& position) {
    // Installations store their position as text, so a spare is recognised by comparing with the
    // name of TirePosition::spare.
    return position == name(TirePosition::spare);
}

// The month ends the averaging period reads: the last day of each of its months and of the month before
// them, newest first, so in descending text order. The current month never counts.
std::vector<std::string> monthEndsOfPeriod(int averageMonths, const Date& today) {
    std::vector<std::string> monthEnds;
    // averageMonths + 1 ends bound averageMonths months: with 3 it takes the ends of the four
    // months before the current one and yields three distances.
    for (int back = 1; back <= averageMonths + 1; ++back) {
        monthEnds.push_back(detail::dateKey(today.firstOfMonthPlus(-back).lastOfMonth()));
    }
    return monthEnds;
}

MonthlyDistances distancesOfMonths(const std::vector<const MeterRow*>& readings,
                                   const std::vector<std::string>& monthEnds) {
    MonthlyDistances odometers(monthEnds.size());
    for (const MeterRow* reading : readings) {
        // monthEnds descends, so lower_bound with greater<> finds the first end not after the
        // reading's date. Only an exact match records an odometer, and a later reading in list
        // order on the same end overwrites an earlier one.
        const auto key =
            std::lower_bound(monthEnds.begin(), monthEnds.end(), reading->recordDate, std::greater<>());
        if (key != monthEnds.end() && *key == reading->recordDate) {
            odometers[key - monthEnds.begin()] = reading->odometer;
        }
    }
    MonthlyDistances distances;
    for (std::size_t month = 0; month + 1 < monthEnds.size(); ++month) {
        const auto& end = odometers[month];
        const auto& start = odometers[month + 1];
        // Month i runs from end i+1 to end i: odometers of 11000 and 12000 give 1000. A missing
        // end, or an odometer that fell, leaves that month without a distance.
        distances.push_back(end && start && *end >= *start ? std::optional(*end - *start) : std::nullopt);
    }
    return distances;
}

struct TreadProjection {
    int months = 0;
    double estimatedDepth = 0;
};

// Projects the wear between the two furthest-run observations onto the distance still to run.
std::optional<TreadProjection> projectTread(const Tire& tire,
                                            const std::vector<const InspectionRow*>& inspections,
                                            std::int64_t currentDistance, const MonthlyTotal& average,
                                            const Date& latestRecordDate) {
    const auto line = wearLine(treadPoints(tire, inspections));
    // Any result other than a WearLine means the inspections give no wear line, so no projection
    // is made.
    if (!std::holds_alternative<WearLine>(line)) {
        return std::nullopt;
    }
    const TreadReach reach =
        treadReach(std::get<WearLine>(line), currentDistance, *tire.replacementTreadDepth);
    // A reach already at or past the replacement depth gives 0 months to run.
    const int months = reach.remainingKm > 0 ? average.monthsToRun(reach.remainingKm, latestRecordDate) : 0;
    return TreadProjection{months, reach.estimatedDepth};
}

// What the prediction needs of one vehicle.
struct VehicleForecast {
    std::optional<Date> latestRecordDate;
    MonthlyDistances monthlyDistances;
    MonthlyTotal average;
};

struct VehicleRows {
    // The vehicle's first reading in the list, which is newest first.
    const MeterRow* latest = nullptr;
    // Readings on or after the oldest month end of the averaging period, in list order.
    std::vector<const MeterRow*> recent;
    // Worked out on first use, once however many tires the vehicle carries.
    std::optional<VehicleForecast> forecast;
};

struct TireRows {
    const InstallationRow* open = nullptr;
    std::vector<const InstallationRow*> installations;
    std::vector<const InspectionRow*> inspections;
};

// Indexes the lists once; each plan then reads only its own tire's and vehicle's rows.
class PlanMaker {
public:
    PlanMaker(const PlanInputs& inputs, const Date& today)
        : m_monthEnds(monthEndsOfPeriod(inputs.averageMonths, today)) {
        m_tires.reserve(inputs.tires.size());
        for (const Tire& tire : inputs.tires) {
            // Only tires that have an id and are in use get rows; tireRows returns null for every
            // other tire, so their rows are skipped below.
            if (tire.id && tire.status == TireStatus::inUse) {
                m_tires.try_emplace(*tire.id);
            }
        }
        for (const InstallationRow& installation : inputs.activeInstallations) {
            // The first active installation of a tire in list order becomes its open one; later
            // ones are ignored.
            if (TireRows* rows = tireRows(installation.tireId); rows && !rows->open) {
                rows->open = &installation;
            }
        }
        for (const InstallationRow& installation : inputs.installationRows) {
            if (TireRows* rows = tireRows(installation.tireId)) {
                rows->installations.push_back(&installation);
            }
        }
        for (const InspectionRow& inspection : inputs.treadInspections) {
            if (TireRows* rows = tireRows(inspection.tireId)) {
                rows->inspections.push_back(&inspection);
            }
        }
        // Dates are zero-padded text, so string comparison orders them. With no month ends, the
        // empty view is below every date and every reading counts as recent.
        const std::string_view oldestMonthEnd = m_monthEnds.empty() ? std::string_view() : m_monthEnds.back();
        for (const MeterRow& reading : inputs.meterRows) {
            // Each vehicle with a reading gets an entry; the list is newest first, so the first
            // reading seen is the latest.
            VehicleRows& vehicle = m_vehicles[reading.vehicleId];
            if (!vehicle.latest) {
                vehicle.latest = &reading;
            }
            if (reading.recordDate >= oldestMonthEnd) {
                vehicle.recent.push_back(&reading);
            }
        }
    }

    ReplacementPlan plan(const Tire& tire) {
        ReplacementPlan plan;
        plan.tire = tire;
        plan.basis = "走行距離";
        const TireRows* rows = tire.id ? tireRows(*tire.id) : nullptr;
        // A tire without an id or without an open installation gets a plan with only this message
        // and no month.
        if (!rows || !rows->open) {
            plan.message = "取付中の車両がありません。";
            return plan;
        }
        const InstallationRow& installation = *rows->open;
        plan.unitName = installation.unitName;
        plan.position = tirePositionByName(installation.position);
        // A spare position adds no distance, so no prediction is made.
        if (isSpare(installation.position)) {
            plan.message = "予備位置は走行距離を加算しません。";
            return plan;
        }

        const std::optional<std::int64_t> currentDistance = accumulatedDistance(tire, *rows);
        const VehicleForecast& vehicle = forecast(installation.vehicleId);
        const Prediction prediction = TireCalculations::predict(
            vehicle.latestRecordDate, vehicle.monthlyDistances, tire.replacementDistance, currentDistance);
        plan.replacementMonth = prediction.replacementMonth;
        // The distance at replacement adds the average distance over the months from the latest
        // reading to the predicted month onto the current distance.
        if (prediction.replacementMonth && currentDistance && vehicle.latestRecordDate) {
            const int months = vehicle.latestRecordDate->monthsUntil(*prediction.replacementMonth);
            plan.distanceAtReplacement = vehicle.average.distanceIn(months) + *currentDistance;
        }
        plan.currentDistance = currentDistance;
        plan.averageMonthlyKm = prediction.averageMonthlyKm;
        plan.monthsWithData = prediction.monthsWithData;
        plan.missingMonths = prediction.missingMonths;
        plan.latestRecordDate = prediction.latestRecordDate;
        plan.message = prediction.status;

        // The tread projection needs a current distance, a latest reading date and a positive
        // average, and projectTread dereferences replacementTreadDepth, so all four are checked
        // first.
        if (currentDistance && vehicle.latestRecordDate && prediction.averageMonthlyKm > 0 &&
            tire.replacementTreadDepth) {
            applyTreadProjection(plan, rows->inspections, vehicle.average);
        }
        return plan;
    }

private:
    // Rows of tires in use only; others get no plan.
    TireRows* tireRows(std::int64_t tireId) {
        const auto found = m_tires.find(tireId);
        return found == m_tires.end() ? nullptr : &found->second;
    }

    // Sets the estimated depth, and takes the tread month when it is strictly earlier than the distance
    // month.
    static void applyTreadProjection(ReplacementPlan& plan,
                                     const std::vector<const InspectionRow*>& inspections,
                                     const MonthlyTotal& average) {
        const auto projection =
            projectTread(plan.tire, inspections, *plan.currentDistance, average, *plan.latestRecordDate);
        if (!projection) {
            return;
        }
        plan.estimatedTreadDepth = projection->estimatedDepth;
        const Date treadMonth = plan.latestRecordDate->firstOfMonthPlus(projection->months);
        plan.treadMonth = treadMonth;
        // A tie keeps the distance month. For example, a tread month two months before the
        // distance month replaces it, together with its distance and basis.
        if (!plan.replacementMonth || treadMonth < *plan.replacementMonth) {
            plan.replacementMonth = treadMonth;
            plan.distanceAtReplacement = average.distanceIn(projection->months) + *plan.currentDistance;
            plan.basis = "残り溝";
            plan.message = "残り溝の予測を優先";
        }
    }

    const MeterRow* latestReading(std::int64_t vehicleId) const {
        const auto found = m_vehicles.find(vehicleId);
        return found == m_vehicles.end() ? nullptr : found->second.latest;
    }

    // The forecast is made for the first plan that asks for this vehicle and is reused by its
    // other tires. A vehicle with no readings gets an entry here, with no latest date and no
    // distance in any month.
    const VehicleForecast& forecast(std::int64_t vehicleId) {
        VehicleRows& vehicle = m_vehicles[vehicleId];
        if (!vehicle.forecast) {
            vehicle.forecast.emplace();
            if (vehicle.latest) {
                vehicle.forecast->latestRecordDate = Date::parse(vehicle.latest->recordDate);
            }
            vehicle.forecast->monthlyDistances = distancesOfMonths(vehicle.recent, m_monthEnds);
            vehicle.forecast->average = MonthlyTotal::of(vehicle.forecast->monthlyDistances);
        }
        return *vehicle.forecast;
    }

    std::optional<std::int64_t> accumulatedDistance(const Tire& tire, const TireRows& rows) const {
        std::int64_t sum = 0;
        for (const InstallationRow* installation : rows.installations) {
            // Spare periods add no distance, matching the spare check in plan.
            if (isSpare(installation->position)) {
                continue;
            }
            std::optional<std::int64_t> end = installation->endOdometer;
            if (!end) {
                // An open period runs to the latest reading, if that lies on or after its start.
                const MeterRow* latest = latestReading(installation->vehicleId);
                // An open period adds nothing when its vehicle has no reading on or after the
                // period's start.
                if (latest && latest->recordDate >= installation->startDate) {
                    end = latest->odometer;
                }
            }
            // A period whose end is below its start adds nothing. With an initial 5000, a closed
            // period from 10000 to 13000 and an open one from 20000 to a latest reading of 21500,
            // the result is 9500.
            if (end && *end >= installation->startOdometer) {
                sum += *end - installation->startOdometer;
            }
        }
        // Without an initial distance the sum alone is not the tire's distance, so nothing is
        // returned.
        if (!tire.initialDistance) {
            return std::nullopt;
        }
        return *tire.initialDistance + sum;
    }

    const std::vector<std::string> m_monthEnds;
    std::unordered_map<std::int64_t, TireRows> m_tires;
    std::unordered_map<std::int64_t, VehicleRows> m_vehicles;
};

} // namespace

std::vector<ReplacementPlan> createPlans(const PlanInputs& inputs, const Date& today) {
    PlanMaker maker(inputs, today);
    std::vector<ReplacementPlan> plans;
    plans.reserve(inputs.tires.size());
    for (const Tire& tire : inputs.tires) {
        // Plans follow the order of the tires list; an in-use tire without an id still gets a
        // plan, carrying the no-vehicle message.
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
        // month() runs from 1 to 12, so January lands at index 0.
        result.byMonth[plan.replacementMonth->month() - 1].push_back(plan);
    }
    result.budget = purchaseAmount(result.plans);
    return result;
}

std::int64_t purchaseAmount(const std::vector<ReplacementPlan>& plans) {
    std::int64_t amount = 0;
    for (const ReplacementPlan& plan : plans) {
        // A tire without a next unit price adds nothing to the amount.
        amount += plan.tire.nextUnitPrice.value_or(0);
    }
    return amount;
}

std::vector<ReplacementPlan> undatedPlans(const std::vector<ReplacementPlan>& plans) {
    std::vector<ReplacementPlan> result;
    std::copy_if(plans.begin(), plans.end(), std::back_inserter(result),
                 [](const ReplacementPlan& plan) { return !plan.replacementMonth; });
    return result;
}

MonthlyDistances monthlyDistances(const std::vector<MeterRow>& meterRows, std::int64_t vehicleId,
                                  int averageMonths, const Date& today) {
    std::vector<const MeterRow*> readings;
    // Every reading of the vehicle is passed, not only recent ones; only readings exactly on a
    // month end count, so the result matches what PlanMaker computes.
    for (const MeterRow& reading : meterRows) {
        if (reading.vehicleId == vehicleId) {
            readings.push_back(&reading);
        }
    }
    return distancesOfMonths(readings, monthEndsOfPeriod(averageMonths, today));
}

namespace detail {

std::string dateKey(const Date& date) {
    return date.text();
}

} // namespace detail

} // namespace rolvane
