#pragma once

#include "domain/models.h"

#include <QAbstractTableModel>

#include <vector>

namespace rolvane {

// The vehicles, one row each in the controller's order.
class VehicleTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { unit, registration, status, notes, menu, columnCount_ };

    using QAbstractTableModel::QAbstractTableModel;

    // Replaces every row (one reset).
    void setVehicles(std::vector<Vehicle> vehicles);
    const Vehicle& vehicleAt(int row) const { return m_vehicles.at(std::size_t(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString text(const Vehicle& vehicle, int column) const;
    int widestRow(int column) const;

    std::vector<Vehicle> m_vehicles;
};

} // namespace rolvane
