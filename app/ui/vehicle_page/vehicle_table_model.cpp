/*
 * Feeds a vehicle list into a table. setVehicles swaps in the whole vector under one model reset,
 * and rowCount reports its size at the top level only. cellData turns a row, column and role into
 * text, tooltip, colour or raw value, with all text going through the shared text helper.
 * widestRow picks the row whose content should be widest in a column. Both cellData and widestRow
 * reach rows through vehicleAt, which bounds-checks the row.
 */
#include "ui/vehicle_page/vehicle_table_model.h"

#include "presentation/vehicle_page_texts.h"
#include "ui/common/formats.h"
#include "ui/theme.h"
#include "ui/vehicle_page/table_roles.h"

namespace rolvane {

namespace {

// Display, accessibility, tooltip and raw-value roles all use this helper, so they always agree;
// any column outside the four text columns, such as menu, gets an empty string.
QString text(const Vehicle& vehicle, int column) {
    switch (column) {
    case VehicleTableModel::unit:
        return toQString(vehicle.unitName);
    case VehicleTableModel::registration:
        return toQString(vehicle.registrationNumber);
    case VehicleTableModel::status:
        return toQString(vehicleStatusText(vehicle.active));
    case VehicleTableModel::notes:
        return toQString(vehicle.notes);
    default:
        return {};
    }
}

} // namespace

// The five header labels follow the order of the Column enum; menu is passed to the base class
// along with them.
VehicleTableModel::VehicleTableModel(QObject* parent)
    : DataTableModel({{QStringLiteral("号車")},
                      {QStringLiteral("車両番号")},
                      {QStringLiteral("状態")},
                      {QStringLiteral("備考")},
                      {QStringLiteral("操作")}},
                     menu, parent) {}

// Takes the vector by value and moves it in, so a caller passing an rvalue pays no copy; the reset
// makes views drop every index.
void VehicleTableModel::setVehicles(std::vector<Vehicle> vehicles) {
    beginResetModel();
    m_vehicles = std::move(vehicles);
    endResetModel();
}

int VehicleTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent means a child level, which has no rows.
    return parent.isValid() ? 0 : int(m_vehicles.size());
}

QVariant VehicleTableModel::cellData(int row, int column, int role) const {
    // vehicleAt uses at(), so a row out of range throws std::out_of_range instead of reading past
    // the end.
    const Vehicle& vehicle = vehicleAt(row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return text(vehicle, column);
    case Qt::ToolTipRole:
        // Long notes are cut short in the cell.
        return column == notes && !vehicle.notes.empty() ? text(vehicle, column) : QVariant();
    case Qt::ForegroundRole:
        // Only an inactive vehicle's status is drawn in the theme's outline colour; every other
        // cell keeps the default foreground.
        return column == status && !vehicle.active ? QVariant(theme::outline) : QVariant();
    // Gives typed values: status as a bool, menu as the vehicle id, or 0 when the vehicle has no
    // id yet.
    case table_roles::rawValue:
        switch (column) {
        case status:
            return vehicle.active;
        case menu:
            return QVariant::fromValue(vehicle.id.value_or(0));
        default:
            return text(vehicle, column);
        }
    default:
        return {};
    }
}

int VehicleTableModel::widestRow(int column) const {
    // Byte counts stand in for widths; the table measures the winner.
    switch (column) {
    case unit:
        return widestBy(m_vehicles, [](const Vehicle& v) { return v.unitName.size(); });
    case registration:
        return widestBy(m_vehicles, [](const Vehicle& v) { return v.registrationNumber.size(); });
    case status:
        // The bool becomes 1 for inactive and 0 for active, so an inactive row wins whenever there
        // is one.
        return widestBy(m_vehicles, [](const Vehicle& v) { return !v.active; });
    case notes:
        return widestBy(m_vehicles, [](const Vehicle& v) { return v.notes.size(); });
    // Columns without text, such as the menu, give row 0 when there are rows and -1 for an empty
    // table.
    default:
        return m_vehicles.empty() ? -1 : 0;
    }
}

} // namespace rolvane
