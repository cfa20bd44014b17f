#pragma once

#include "domain/records.h"
#include "ui/vehicle_page/data_table_model.h"

#include <vector>

namespace rolvane {

// The vehicles, one row each in the controller's order.
class VehicleTableModel : public DataTableModel {
    Q_OBJECT
public:
    enum Column { unit, registration, status, notes, menu };

    explicit VehicleTableModel(QObject* parent = nullptr);

    // Replaces every row (one reset).
    void setVehicles(std::vector<Vehicle> vehicles);
    const Vehicle& vehicleAt(int row) const { return m_vehicles.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;

protected:
    QVariant cellData(int row, int column, int role) const override;
    int widestRow(int column) const override;

private:
    std::vector<Vehicle> m_vehicles;
};

} // namespace rolvane
