/*
 * Builds the vehicle screen: a header with three action buttons over a ScrollPage whose column
 * holds the month-end reminder banner, the vehicle section and the meter section. Each section is
 * a card holding a DataTable and an EmptyState; refresh() reloads both models from the controller,
 * shows one of each pair, and sets the buttons' enabled states and the banner text. Row menus are
 * built when asked for, from the row's record, through a member-function pointer given to
 * createTable. Deletes ask first and report a failing controller call as an error instead of
 * letting it escape.
 */
#include "ui/vehicle_page/vehicle_page.h"

#include "app_controller.h"
#include "presentation/meter_form.h"
#include "presentation/month_end.h"
#include "presentation/month_end_sheet.h"
#include "presentation/vehicle_form.h"
#include "presentation/vehicle_page_texts.h"
#include "ui/charts/distance_chart_dialog.h"
#include "ui/common/buttons.h"
#include "ui/common/card.h"
#include "ui/common/confirmation.h"
#include "ui/common/empty_state.h"
#include "ui/common/formats.h"
#include "ui/common/icons.h"
#include "ui/common/modal.h"
#include "ui/common/page_header.h"
#include "ui/common/reminder_banner.h"
#include "ui/common/scroll_page.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/theme.h"
#include "ui/vehicle_page/data_table.h"
#include "ui/vehicle_page/meter_dialog.h"
#include "ui/vehicle_page/meter_table_model.h"
#include "ui/vehicle_page/month_end_dialog.h"
#include "ui/vehicle_page/sticky_scroll_bar.h"
#include "ui/vehicle_page/table_delegates.h"
#include "ui/vehicle_page/vehicle_dialog.h"
#include "ui/vehicle_page/vehicle_table_model.h"

#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace rolvane {

namespace {

// Notes longer than this are cut short in the table (the tooltip has them whole).
constexpr int kNotesMaximumWidth = 360;

// A heading over a card that holds the table or, while it has no rows, the empty state.
QWidget* createSection(const QString& title, QWidget* table, QWidget* emptyState) {
    // No side margins, so the table reaches the card's edges; both widgets are added and refresh
    // hides one of them.
    auto* card = new Card;
    card->body()->setContentsMargins(0, 4, 0, 4);
    card->body()->addWidget(table);
    card->body()->addWidget(emptyState);
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(createLabel(title, TextRole::title));
    layout->addWidget(card);
    return section;
}

// The object name lets the entry be found by name; its icon takes the muted text colour.
QAction* addEntry(QMenu* menu, const QString& text, const QString& name, const QString& icon) {
    QAction* action = menu->addAction(text);
    action->setObjectName(name);
    action->setIcon(materialIcon(icon, theme::onSurfaceVariant));
    return action;
}

} // namespace

VehiclePage::VehiclePage(AppController& controller, QWidget* parent)
    : Screen(controller, parent), m_page(new ScrollPage(this)),
      m_addVehicle(createButton(QStringLiteral("車両を登録"), ButtonVariant::filled, QStringLiteral("add"))),
      m_addMeter(
          createButton(QStringLiteral("メーター入力"), ButtonVariant::outlined, QStringLiteral("speed"))),
      m_monthEnd(createButton(QString::fromUtf8(kSheetTitle), ButtonVariant::outlined,
                              QStringLiteral("table_view"))),
      m_banner(new ReminderBanner(QStringLiteral("monthEndBanner"), QStringLiteral("一括入力"))),
      m_vehicleModel(new VehicleTableModel(this)), m_meterModel(new MeterTableModel(this)) {
    setObjectName(QStringLiteral("vehiclePage"));
    m_addVehicle->setObjectName(QStringLiteral("addVehicleButton"));
    m_addMeter->setObjectName(QStringLiteral("addMeterButton"));
    // An empty optional opens the dialog for a new vehicle or reading.
    connect(m_addVehicle, &QPushButton::clicked, this, [this] { openVehicleDialog(std::nullopt); });
    connect(m_addMeter, &QPushButton::clicked, this, [this] { openMeterDialog(std::nullopt); });
    m_monthEnd->setObjectName(QStringLiteral("monthEndButton"));
    // The button and the banner both open the sheet for the latest month end, worked out from
    // today at the moment of the click.
    connect(m_monthEnd, &QPushButton::clicked, this, [this] { openMonthEndSheet(latestMonthEnd(today())); });
    connect(m_banner, &ReminderBanner::openRequested, this,
            [this] { openMonthEndSheet(latestMonthEnd(today())); });

    // The header with the screen's actions stays in place while a long reading list scrolls.
    setAutoFillBackground(true);
    // With autoFillBackground set, the Window colour of this palette paints the page's background.
    QPalette background = palette();
    background.setColor(QPalette::Window, theme::pageBackground);
    setPalette(background);
    auto* header = new PageHeader(QStringLiteral("車両・走行距離"),
                                  QStringLiteral("車両を登録し、月末のメーター値を入力します。"),
                                  {m_addVehicle, m_addMeter, m_monthEnd});
    header->setContentsMargins(theme::pageMargin, theme::pageMargin, theme::pageMargin, 0);
    // Narrow, the header puts its buttons under the texts; its side-by-side width must not hold the
    // page wide.
    header->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    // Stretch 1 gives the scrolling area all the height below the header.
    layout->addWidget(m_page, 1);
    QVBoxLayout* column = m_page->column();
    column->setContentsMargins(theme::pageMargin, theme::sectionSpacing, theme::pageMargin,
                               theme::pageMargin);
    column->addWidget(m_banner);
    column->addWidget(createVehicleSection());
    column->addSpacing(8);
    column->addWidget(createMeterSection());
    // The closing stretch keeps the sections at the top when they are shorter than the viewport.
    column->addStretch();
    // Fills the models and visibility once before the page is shown.
    refresh();
}

// The lambda calls createMenu with the requested row each time, so the menu reflects the model as
// it is when opened.
DataTable* VehiclePage::createTable(const QString& name, const QString& objectName, QAbstractItemModel* model,
                                    int menuColumn, QMenu* (VehiclePage::*createMenu)(int)) {
    auto* table = new DataTable(name);
    table->setObjectName(objectName);
    table->setMenuColumn(menuColumn);
    table->setModel(model);
    connect(table, &DataTable::menuRequested, this,
            [this, createMenu](int row, const QPoint& at) { showMenu((this->*createMenu)(row), at); });
    // The pointer is not kept; StickyScrollBar documents that the page's viewport owns it.
    new StickyScrollBar(table, m_page);
    return table;
}

QWidget* VehiclePage::createVehicleSection() {
    m_vehicleTable = createTable(QStringLiteral("車両"), QStringLiteral("vehicleTable"), m_vehicleModel,
                                 VehicleTableModel::menu, &VehiclePage::createVehicleMenu);
    m_vehicleTable->setFlexColumn(VehicleTableModel::notes);
    // The notes column takes spare width but never grows past 360 pixels.
    m_vehicleTable->setMaximumColumnWidth(VehicleTableModel::notes, kNotesMaximumWidth);
    m_vehicleEmpty =
        new EmptyState(QStringLiteral("inbox"), QStringLiteral("最初に車両を登録してください。"));
    m_vehicleEmpty->setObjectName(QStringLiteral("vehicleEmptyState"));
    return createSection(QStringLiteral("車両"), m_vehicleTable, m_vehicleEmpty);
}

QWidget* VehiclePage::createMeterSection() {
    m_meterTable = createTable(QStringLiteral("メーター記録"), QStringLiteral("meterTable"), m_meterModel,
                               MeterTableModel::menu, &VehiclePage::createMeterMenu);
    m_meterTable->setFlexColumn(MeterTableModel::usage);
    m_meterTable->setItemDelegateForColumn(
        MeterTableModel::usage, new IconCellDelegate(IconCellDelegate::Look::usageChip, m_meterTable));
    m_meterEmpty = new EmptyState(QStringLiteral("speed"), QStringLiteral("メーター記録はまだありません。"));
    m_meterEmpty->setObjectName(QStringLiteral("meterEmptyState"));
    return createSection(QStringLiteral("メーター記録"), m_meterTable, m_meterEmpty);
}

void VehiclePage::refresh() {
    // Resetting the models keeps the page's and the tables' scroll offsets.
    const std::vector<Vehicle>& vehicles = controller().vehicles();
    const std::vector<MeterRow>& meterRows = controller().meterRows();
    m_vehicleModel->setVehicles(vehicles);
    m_meterModel->setRows(meterRows);
    // Each section shows either its table or its empty state, never both.
    m_vehicleTable->setVisible(!vehicles.empty());
    m_vehicleEmpty->setVisible(vehicles.empty());
    m_meterTable->setVisible(!meterRows.empty());
    m_meterEmpty->setVisible(meterRows.empty());
    // Meter entry is enabled only while at least one vehicle exists.
    m_addMeter->setEnabled(!vehicles.empty());
    refreshMonthEnd();
}

void VehiclePage::refreshMonthEnd() {
    const std::vector<Vehicle>& vehicles = controller().vehicles();
    // The sheet button is enabled only while some vehicle is in use; a list of only retired
    // vehicles disables it.
    m_monthEnd->setEnabled(
        std::any_of(vehicles.begin(), vehicles.end(), [](const Vehicle& v) { return v.active; }));
    // The banner lists the vehicles that lack a reading for the latest month end before today's
    // date.
    const Date monthEnd = latestMonthEnd(today());
    m_banner->setText(toQString(missingReadingsBanner(
        monthEnd, vehiclesMissingReading(vehicles, controller().meterRows(), monthEnd))));
}

QMenu* VehiclePage::createVehicleMenu(int row) {
    // The record is copied into the actions, so they act on this row's data even if the model is
    // reset before they trigger.
    const Vehicle vehicle = m_vehicleModel->vehicleAt(row);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("vehicleMenu"));
    menu->setAccessibleName(toQString(kRowMenuTooltip));
    connect(addEntry(menu, toQString(kEditEntryText), QStringLiteral("edit"), QStringLiteral("edit")),
            &QAction::triggered, this, [this, vehicle] { openVehicleDialog(vehicle); });
    connect(addEntry(menu, toQString(kDeleteEntryText), QStringLiteral("delete"),
                     QStringLiteral("delete_outline")),
            &QAction::triggered, this, [this, vehicle] { deleteVehicle(vehicle); });
    menu->addSeparator();
    connect(addEntry(menu, QStringLiteral("走行距離グラフ"), QStringLiteral("distanceChart"),
                     QStringLiteral("bar_chart")),
            &QAction::triggered, this, [this, vehicle] { openDistanceChart(vehicle); });
    return menu;
}

QMenu* VehiclePage::createMeterMenu(int row) {
    const MeterRow record = m_meterModel->rowAt(row);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("meterMenu"));
    menu->setAccessibleName(toQString(kRowMenuTooltip));
    connect(
        addEntry(menu, toQString(meterEditEntryText(record)), QStringLiteral("edit"), QStringLiteral("edit")),
        &QAction::triggered, this, [this, record] { openMeterDialog(record); });
    QAction* remove = addEntry(menu, toQString(meterDeleteEntryText(record)), QStringLiteral("delete"),
                               QStringLiteral("delete_outline"));
    // A disabled entry stays in the menu but cannot trigger, so the connection below runs only
    // when meterDeletable allows it.
    remove->setEnabled(meterDeletable(record));
    connect(remove, &QAction::triggered, this, [this, record] { deleteMeter(record); });
    return menu;
}

void VehiclePage::showMenu(QMenu* menu, const QPoint& globalPosition) {
    // Menus from the create functions are freed once closed; popup returns at once without waiting
    // for a choice.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

DistanceChartDialog* VehiclePage::openDistanceChart(const Vehicle& vehicle) {
    auto* dialog = new DistanceChartDialog(controller(), vehicle, today(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the chart and returns without waiting, unlike the dialogs below.
    dialog->open();
    return dialog;
}

void VehiclePage::openVehicleDialog(const std::optional<Vehicle>& vehicle) {
    execOwned(new VehicleDialog(controller(), vehicle, this));
}

void VehiclePage::openMeterDialog(const std::optional<MeterRow>& record) {
    execOwned(new MeterDialog(controller(), record, today(), this));
}

void VehiclePage::openMonthEndSheet(const Date& monthEnd) {
    execOwned(new MonthEndDialog(controller(), monthEnd, today(), this));
}

void VehiclePage::deleteVehicle(const Vehicle& vehicle) {
    // The confirmation names the vehicle by its unit name; the controller and id are captured for
    // the deferred call.
    confirmAndDelete(
        toQString(vehicle.unitName), toQString(kVehicleDeleteText),
        [&controller = controller(), id = vehicle.id.value_or(0)] { controller.deleteVehicle(id); });
}

void VehiclePage::deleteMeter(const MeterRow& record) {
    confirmAndDelete(toQString(kMeterRecordName), toQString(meterDeleteText(record)),
                     [&controller = controller(), id = record.id] { controller.deleteMeterRecord(id); });
}

void VehiclePage::confirmAndDelete(const QString& name, const QString& text,
                                   const std::function<void()>& remove) {
    // A page closed while the question is open takes the question with it: that answer is a cancel.
    if (!confirmDelete(this, name, text)) {
        return;
    }
    // Any exception from the controller is shown as an error over the page; nothing is refreshed
    // here.
    try {
        remove();
    } catch (...) {
        showError(this, std::current_exception());
    }
}

} // namespace rolvane
