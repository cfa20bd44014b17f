#include "data/record_rows.h"

namespace rolvane {

using namespace column;

template <> Vehicle recordFromRow<Vehicle>(const RowMap& row) {
    Vehicle vehicle;
    vehicle.id = requireInt(row, "id");
    vehicle.unitName = requireText(row, "unit_name");
    vehicle.registrationNumber = requireText(row, "registration_number");
    vehicle.notes = textOrEmpty(row, "notes");
    vehicle.active = requireInt(row, "active") == 1;
    return vehicle;
}

template <> Tire recordFromRow<Tire>(const RowMap& row) {
    Tire tire;
    tire.id = requireInt(row, "id");
    tire.number = requireText(row, "number");
    tire.brand = textOrEmpty(row, "brand");
    tire.size = textOrEmpty(row, "size");
    tire.kind = tireKindByName(requireText(row, "kind"));
    if (const auto purchase = optionalText(row, "purchase_date")) {
        tire.purchaseDate = Date::parse(*purchase);
    }
    tire.purchaseAmount = optionalInt(row, "purchase_amount");
    tire.nextUnitPrice = optionalInt(row, "next_unit_price");
    tire.replacementDistance = requireInt(row, "replacement_distance");
    tire.initialDistance = optionalInt(row, "initial_distance");
    tire.managementStartDate = Date::parse(requireText(row, "management_start_date"));
    tire.initialTreadDepth = optionalNumber(row, "initial_tread_depth");
    tire.replacementTreadDepth = optionalNumber(row, "replacement_tread_depth");
    tire.notes = textOrEmpty(row, "notes");
    tire.status = tireStatusByName(requireText(row, "status"));
    return tire;
}

template <> MeterRow recordFromRow<MeterRow>(const RowMap& row) {
    MeterRow r;
    r.id = requireInt(row, "id");
    r.vehicleId = requireInt(row, "vehicle_id");
    r.recordDate = requireText(row, "record_date");
    r.odometer = requireInt(row, "odometer");
    r.confirmedZero = requireInt(row, "confirmed_zero") == 1;
    r.unitName = requireText(row, "unit_name");
    r.usageCount = optionalInt(row, "usage_count").value_or(0);
    r.usageTires = optionalText(row, "usage_tires");
    return r;
}

template <> InstallationRow recordFromRow<InstallationRow>(const RowMap& row) {
    InstallationRow r;
    r.id = requireInt(row, "id");
    r.tireId = requireInt(row, "tire_id");
    r.vehicleId = requireInt(row, "vehicle_id");
    r.position = requireText(row, "position");
    r.startDate = requireText(row, "start_date");
    r.startOdometer = requireInt(row, "start_odometer");
    r.endDate = optionalText(row, "end_date");
    r.endOdometer = optionalInt(row, "end_odometer");
    r.removalReason = optionalText(row, "removal_reason");
    r.tireNumber = requireText(row, "tire_number");
    r.unitName = requireText(row, "unit_name");
    return r;
}

template <> InspectionRow recordFromRow<InspectionRow>(const RowMap& row) {
    InspectionRow r;
    r.id = requireInt(row, "id");
    r.tireId = requireInt(row, "tire_id");
    r.inspectionDate = requireText(row, "inspection_date");
    r.treadDepth = requireNumber(row, "tread_depth");
    r.tireDistance = optionalInt(row, "tire_distance");
    r.notes = textOrEmpty(row, "notes");
    r.tireNumber = requireText(row, "tire_number");
    return r;
}

template <> ReplacementRow recordFromRow<ReplacementRow>(const RowMap& row) {
    ReplacementRow r;
    r.id = requireInt(row, "id");
    r.tireId = requireInt(row, "tire_id");
    r.replacementDate = requireText(row, "replacement_date");
    r.reason = requireText(row, "reason");
    r.actualDistance = optionalInt(row, "actual_distance");
    r.plannedDistance = optionalInt(row, "planned_distance");
    r.notes = textOrEmpty(row, "notes");
    r.tireNumber = requireText(row, "tire_number");
    return r;
}

template <> DashboardRow recordFromRow<DashboardRow>(const RowMap& row) {
    DashboardRow r;
    r.id = requireInt(row, "id");
    r.number = requireText(row, "number");
    r.brand = textOrEmpty(row, "brand");
    r.size = textOrEmpty(row, "size");
    r.kind = requireText(row, "kind");
    r.purchaseDate = optionalText(row, "purchase_date");
    r.purchaseAmount = optionalInt(row, "purchase_amount");
    r.nextUnitPrice = optionalInt(row, "next_unit_price");
    r.replacementDistance = requireInt(row, "replacement_distance");
    r.initialDistance = optionalInt(row, "initial_distance");
    r.managementStartDate = requireText(row, "management_start_date");
    r.initialTreadDepth = optionalNumber(row, "initial_tread_depth");
    r.replacementTreadDepth = optionalNumber(row, "replacement_tread_depth");
    r.notes = textOrEmpty(row, "notes");
    r.status = requireText(row, "status");
    r.createdAt = textOrEmpty(row, "created_at");
    r.vehicleId = optionalInt(row, "vehicle_id");
    r.position = optionalText(row, "position");
    r.startDate = optionalText(row, "start_date");
    r.startOdometer = optionalInt(row, "start_odometer");
    r.unitName = optionalText(row, "unit_name");
    r.latestDate = optionalText(row, "latest_date");
    r.latestOdometer = optionalInt(row, "latest_odometer");
    r.averageMonths = requireInt(row, "average_months");
    return r;
}

template <> InstallationEnds recordFromRow<InstallationEnds>(const RowMap& row) {
    return {requireInt(row, "id"),           requireInt(row, "vehicle_id"),
            requireText(row, "start_date"),  requireInt(row, "start_odometer"),
            optionalText(row, "end_date"),   optionalInt(row, "end_odometer"),
            optionalText(row, "tire_number")};
}

} // namespace rolvane
