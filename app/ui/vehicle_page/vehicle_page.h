#pragma once

// The "車両・距離" screen: the vehicle table and every meter reading, with the vehicle and reading
// dialogs. It keeps no data of its own; refresh() redraws it from the controller and keeps the
// scroll offsets.
//
//   auto* page = new VehiclePage(controller);
//   ... after every controller notification: page->refresh();

#include "domain/records.h"

#include "ui/screen.h"

#include <functional>
#include <optional>

class QAbstractItemModel;
class QMenu;
class QPushButton;

namespace rolvane {

class AppController;
class DataTable;
class DistanceChartDialog;
class EmptyState;
class MeterTableModel;
class ReminderBanner;
class ScrollPage;
class VehicleTableModel;

class VehiclePage : public Screen {
    Q_OBJECT
public:
    explicit VehiclePage(AppController& controller, QWidget* parent = nullptr);

    void refresh() override;

    ScrollPage* scrollPage() const { return m_page; }
    QPushButton* addVehicleButton() const { return m_addVehicle; }
    QPushButton* meterButton() const { return m_addMeter; }
    QPushButton* monthEndButton() const { return m_monthEnd; }
    ReminderBanner* monthEndBanner() const { return m_banner; }
    DataTable* vehicleTable() const { return m_vehicleTable; }
    DataTable* meterTable() const { return m_meterTable; }
    EmptyState* vehicleEmptyState() const { return m_vehicleEmpty; }
    EmptyState* meterEmptyState() const { return m_meterEmpty; }

    // The row menus the tables open ("編集" / "削除" and the reading's variants); the caller owns them.
    QMenu* createVehicleMenu(int row);
    QMenu* createMeterMenu(int row);
    // "走行距離グラフ": opens over the screen without blocking and deletes itself when closed.
    DistanceChartDialog* openDistanceChart(const Vehicle& vehicle);

private:
    DataTable* createTable(const QString& name, const QString& objectName, QAbstractItemModel* model,
                           int menuColumn, QMenu* (VehiclePage::*createMenu)(int));
    QWidget* createVehicleSection();
    QWidget* createMeterSection();
    void showMenu(QMenu* menu, const QPoint& globalPosition);

    void openVehicleDialog(const std::optional<Vehicle>& vehicle);
    void deleteVehicle(const Vehicle& vehicle);
    void openMeterDialog(const std::optional<MeterRow>& record);
    void deleteMeter(const MeterRow& record);
    void openMonthEndSheet(const Date& monthEnd);
    void refreshMonthEnd();
    void confirmAndDelete(const QString& name, const QString& text, const std::function<void()>& remove);
    ScrollPage* m_page;
    QPushButton* m_addVehicle;
    QPushButton* m_addMeter;
    QPushButton* m_monthEnd;
    ReminderBanner* m_banner;
    VehicleTableModel* m_vehicleModel;
    MeterTableModel* m_meterModel;
    DataTable* m_vehicleTable = nullptr;
    DataTable* m_meterTable = nullptr;
    EmptyState* m_vehicleEmpty = nullptr;
    EmptyState* m_meterEmpty = nullptr;
};

} // namespace rolvane
