/*
 * Turns one result row of the list statements into a record, one specialisation per record type,
 * each reading its columns by name. Tire turns kind, status and its dates into domain values,
 * while DashboardRow keeps those as the stored text. The joined columns tire_number and unit_name
 * come from the joins in the list statements, so a record type fits only a statement that selects
 * them.
 */
#include "data/record_rows.h"

namespace rolvane {

template <> Vehicle recordFromRow<Vehicle>(RowReader& row) {
    Vehicle vehicle;
    vehicle.id = row.requireInt("id");
    vehicle.unitName = row.requireText("unit_name");
    vehicle.registrationNumber = row.requireText("registration_number");
    vehicle.notes = row.textOrEmpty("notes");
    // Only the stored value 1 reads as active; 0 or any other number, such as 2, reads as
    // inactive.
    vehicle.active = row.requireInt("active") == 1;
    return vehicle;
}

template <> Tire recordFromRow<Tire>(RowReader& row) {
    Tire tire;
    tire.id = row.requireInt("id");
    tire.number = row.requireText("number");
    tire.brand = row.textOrEmpty("brand");
    tire.size = row.textOrEmpty("size");
    tire.kind = tireKindByName(row.requireText("kind"));
    // The date is parsed only when the column gives one; otherwise purchaseDate keeps its default.
    if (const auto purchase = row.optionalText("purchase_date")) {
        tire.purchaseDate = Date::parse(*purchase);
    }
    tire.purchaseAmount = row.optionalInt("purchase_amount");
    tire.nextUnitPrice = row.optionalInt("next_unit_price");
    tire.replacementDistance = row.requireInt("replacement_distance");
    tire.initialDistance = row.optionalInt("initial_distance");
    // Unlike the purchase date, this one is required, and its text is always parsed.
    tire.managementStartDate = Date::parse(row.requireText("management_start_date"));
    tire.initialTreadDepth = row.optionalNumber("initial_tread_depth");
    tire.replacementTreadDepth = row.optionalNumber("replacement_tread_depth");
    tire.notes = row.textOrEmpty("notes");
    tire.status = tireStatusByName(row.requireText("status"));
    return tire;
}

template <> MeterRow recordFromRow<MeterRow>(RowReader& row) {
    MeterRow r;
    r.id = row.requireInt("id");
    r.vehicleId = row.requireInt("vehicle_id");
    r.recordDate = row.requireText("record_date");
    r.odometer = row.requireInt("odometer");
    r.confirmedZero = row.requireInt("confirmed_zero") == 1;
    r.unitName = row.requireText("unit_name");
    // With no usage count in the row this takes 0; ReadingUses::fill sets usageCount and
    // usageTires afresh when it is applied to the row.
    r.usageCount = row.optionalInt("usage_count").value_or(0);
    r.usageTires = row.optionalText("usage_tires");
    return r;
}

template <> InstallationRow recordFromRow<InstallationRow>(RowReader& row) {
    InstallationRow r;
    r.id = row.requireInt("id");
    r.tireId = row.requireInt("tire_id");
    r.vehicleId = row.requireInt("vehicle_id");
    r.position = row.requireText("position");
    r.startDate = row.requireText("start_date");
    r.startOdometer = row.requireInt("start_odometer");
    r.endDate = row.optionalText("end_date");
    r.endOdometer = row.optionalInt("end_odometer");
    r.removalReason = row.optionalText("removal_reason");
    // Required here because the installation rows statement joins tires with an inner join, so
    // every row has a number.
    r.tireNumber = row.requireText("tire_number");
    r.unitName = row.requireText("unit_name");
    return r;
}

template <> InspectionRow recordFromRow<InspectionRow>(RowReader& row) {
    InspectionRow r;
    r.id = row.requireInt("id");
    r.tireId = row.requireInt("tire_id");
    r.inspectionDate = row.requireText("inspection_date");
    r.treadDepth = row.requireNumber("tread_depth");
    r.tireDistance = row.optionalInt("tire_distance");
    r.notes = row.textOrEmpty("notes");
    r.tireNumber = row.requireText("tire_number");
    return r;
}

template <> ReplacementRow recordFromRow<ReplacementRow>(RowReader& row) {
    ReplacementRow r;
    r.id = row.requireInt("id");
    r.tireId = row.requireInt("tire_id");
    r.replacementDate = row.requireText("replacement_date");
    r.reason = row.requireText("reason");
    r.actualDistance = row.optionalInt("actual_distance");
    r.plannedDistance = row.optionalInt("planned_distance");
    r.notes = row.textOrEmpty("notes");
    r.tireNumber = row.requireText("tire_number");
    return r;
}

// Dates, kind and status stay text here instead of being parsed as in Tire.
template <> DashboardRow recordFromRow<DashboardRow>(RowReader& row) {
    DashboardRow r;
    r.id = row.requireInt("id");
    r.number = row.requireText("number");
    r.brand = row.textOrEmpty("brand");
    r.size = row.textOrEmpty("size");
    r.kind = row.requireText("kind");
    r.purchaseDate = row.optionalText("purchase_date");
    r.purchaseAmount = row.optionalInt("purchase_amount");
    r.nextUnitPrice = row.optionalInt("next_unit_price");
    r.replacementDistance = row.requireInt("replacement_distance");
    r.initialDistance = row.optionalInt("initial_distance");
    r.managementStartDate = row.requireText("management_start_date");
    r.initialTreadDepth = row.optionalNumber("initial_tread_depth");
    r.replacementTreadDepth = row.optionalNumber("replacement_tread_depth");
    r.notes = row.textOrEmpty("notes");
    r.status = row.requireText("status");
    r.createdAt = row.textOrEmpty("created_at");
    r.vehicleId = row.optionalInt("vehicle_id");
    r.position = row.optionalText("position");
    r.startDate = row.optionalText("start_date");
    r.startOdometer = row.optionalInt("start_odometer");
    r.unitName = row.optionalText("unit_name");
    r.latestDate = row.optionalText("latest_date");
    r.latestOdometer = row.optionalInt("latest_odometer");
    return r;
}

// The values follow the declaration order of InstallationEnds. The tire number is optional because
// its statement joins tires with a LEFT JOIN: an installation whose tire has no row still counts,
// with an absent number.
template <> InstallationEnds recordFromRow<InstallationEnds>(RowReader& row) {
    return {row.requireInt("id"),           row.requireInt("vehicle_id"),
            row.requireText("start_date"),  row.requireInt("start_odometer"),
            row.optionalText("end_date"),   row.optionalInt("end_odometer"),
            row.optionalText("tire_number")};
}

} // namespace rolvane
