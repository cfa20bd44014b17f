#include "ui/vehicle_page/vehicle_table_model.h"

#include "domain/vehicle_page_texts.h"
#include "ui/common/formats.h"
#include "ui/theme.h"
#include "ui/vehicle_page/table_roles.h"

#include <QColor>

#include <algorithm>

namespace rolvane {

void VehicleTableModel::setVehicles(std::vector<Vehicle> vehicles) {
    beginResetModel();
    m_vehicles = std::move(vehicles);
    endResetModel();
}

int VehicleTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_vehicles.size());
}

int VehicleTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QString VehicleTableModel::text(const Vehicle& vehicle, int column) const {
    switch (column) {
    case unit:
        return toQString(vehicle.unitName);
    case registration:
        return toQString(vehicle.registrationNumber);
    case status:
        return toQString(vehicleStatusText(vehicle.active));
    case notes:
        return toQString(vehicle.notes);
    default:
        return {};
    }
}

QVariant VehicleTableModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    const Vehicle& vehicle = vehicleAt(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        return text(vehicle, column);
    case Qt::ToolTipRole:
        if (column == menu) {
            return toQString(kRowMenuTooltip);
        }
        // Long notes are cut short in the cell.
        return column == notes && !vehicle.notes.empty() ? text(vehicle, column) : QVariant();
    case Qt::AccessibleTextRole:
        return column == menu ? toQString(kRowMenuTooltip) : text(vehicle, column);
    case Qt::ForegroundRole:
        return column == status && !vehicle.active ? QVariant(theme::outline) : QVariant();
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
    // Character counts stand in for widths; the table measures the winner.
    const auto longer = [column](const Vehicle& a, const Vehicle& b) {
        switch (column) {
        case unit:
            return a.unitName.size() < b.unitName.size();
        case registration:
            return a.registrationNumber.size() < b.registrationNumber.size();
        case status:
            return a.active && !b.active;
        case notes:
            return a.notes.size() < b.notes.size();
        default:
            return false;
        }
    };
    const auto widest = std::max_element(m_vehicles.begin(), m_vehicles.end(), longer);
    return widest == m_vehicles.end() ? -1 : int(widest - m_vehicles.begin());
}

QVariant VehicleTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        switch (section) {
        case unit:
            return QStringLiteral("号車");
        case registration:
            return QStringLiteral("車両番号");
        case status:
            return QStringLiteral("状態");
        case notes:
            return QStringLiteral("備考");
        case menu:
            return QStringLiteral("操作");
        default:
            return {};
        }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(section == menu ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    case table_roles::widestRow:
        return widestRow(section);
    default:
        return {};
    }
}

} // namespace rolvane
