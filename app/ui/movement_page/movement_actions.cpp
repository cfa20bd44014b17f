#include "ui/movement_page/movement_actions.h"

#include "app_controller.h"
#include "domain/movement_checks.h"
#include "presentation/movement_texts.h"
#include "presentation/tire_register.h"
#include "ui/charts/wear_chart_dialog.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/movement_page/delete_history_dialog.h"
#include "ui/movement_page/destination_chooser.h"
#include "ui/movement_page/install_dialog.h"
#include "ui/movement_page/move_dialog.h"
#include "ui/movement_page/removal_dialog.h"
#include "ui/movement_page/stored_tire_chooser.h"
#include "ui/movement_page/tire_chip.h"
#include "ui/movement_page/tire_history_dialog.h"
#include "ui/movement_page/tire_mime.h"

namespace rolvane {

MovementActions::MovementActions(AppController& controller, QWidget* screen)
    : m_controller(controller), m_screen(screen) {}

void MovementActions::loadBoard(std::optional<std::int64_t> alsoTire) {
    m_board = std::make_shared<const MovementBoard>(
        m_controller.vehicles(), m_controller.tires(), m_controller.activeInstallations(),
        m_controller.installationRows(), m_controller.meterRows(), alsoTire);
}

std::optional<TireDragData> MovementActions::dragDataOf(const QMimeData* mime) const {
    const auto payload = readTireMimeData(mime);
    if (!payload) {
        return std::nullopt;
    }
    return m_board->dragData(payload->tireId, payload->installationId);
}

TireChip* MovementActions::createChip(const ChipContent& content, QWidget* parent) {
    auto* chip = new TireChip(content, parent);
    QObject::connect(chip, &TireChip::clicked, chip,
                     [this, tire = content.data.tire] { showTireDetails(tire); });
    return chip;
}

void MovementActions::open(QDialog* dialog) {
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void MovementActions::handleDrop(const TireDragData& data, const Vehicle& target, TirePosition position) {
    const DropDecision decision = m_board->decideDrop(data, target, position);
    switch (decision.kind) {
    case DropDecision::Kind::occupied:
        showError(m_screen, toQString(decision.message));
        return;
    case DropDecision::Kind::install:
        open(new InstallDialog(m_controller, data.tire, target, position,
                               m_board->latestMeter(target.id.value_or(0)), m_screen));
        return;
    case DropDecision::Kind::rotation:
    case DropDecision::Kind::vehicleMove:
        open(new MoveDialog(m_controller, *m_board, data, target, position, m_screen));
        return;
    }
}

void MovementActions::dropOnStorage(const TireDragData& data) {
    if (opensRemoval(data)) {
        open(new RemovalDialog(m_controller, *m_board, data, m_screen));
    }
}

void MovementActions::chooseDestination(const TireDragData& data) {
    if (const auto message = destinationCheck(m_board->activeVehicles().size())) {
        showError(m_screen, toQString(*message));
        return;
    }
    auto* chooser = new DestinationChooser(data.tire, m_board, m_screen);
    // The chooser is the screen's child: when this runs, the screen is still shown.
    QObject::connect(chooser, &QDialog::accepted, chooser, [this, chooser, data] {
        handleDrop(data, chooser->chosenVehicle(), chooser->chosenPosition());
    });
    open(chooser);
}

void MovementActions::chooseStoredTire(const Vehicle& target, TirePosition position) {
    const TireLookup lookup(m_controller.activeInstallations(), m_controller.treadInspections());
    std::vector<StoredTireChooser::Choice> choices;
    for (const Tire* stored : m_board->storedTires()) {
        choices.push_back({*stored, storedTireChoiceText(*stored, tireCard(*stored, lookup).tread)});
    }
    if (choices.empty()) {
        showMessage(m_screen, QStringLiteral("保管中のタイヤはありません。"));
        return;
    }
    auto* chooser = new StoredTireChooser(toQString(storedTireChooserTitle(target.unitName, position)),
                                          choices, m_screen);
    QObject::connect(chooser, &QDialog::accepted, chooser, [this, chooser, target, position] {
        handleDrop({chooser->chosenTire(), std::nullopt}, target, position);
    });
    open(chooser);
}

void MovementActions::showTireDetails(const Tire& tire) {
    auto* dialog = new TireHistoryDialog(*m_board, tire, m_screen);
    QObject::connect(dialog, &TireHistoryDialog::deleteHistoryRequested, dialog,
                     [this, tire] { showDeleteHistory(tire); });
    const InstallationRow* mounted = m_board->installationOf(tire.id.value_or(-1));
    const TireDragData data{tire, mounted ? std::optional(*mounted) : std::nullopt};
    QObject::connect(dialog, &TireHistoryDialog::destinationRequested, dialog,
                     [this, data] { chooseDestination(data); });
    QObject::connect(dialog, &TireHistoryDialog::removalRequested, dialog,
                     [this, data] { dropOnStorage(data); });
    QObject::connect(dialog, &TireHistoryDialog::wearChartRequested, dialog, [this, dialog, tire] {
        auto* chart = new WearChartDialog(m_controller, tire, today(), dialog);
        chart->setAttribute(Qt::WA_DeleteOnClose);
        chart->open();
    });
    open(dialog);
}

void MovementActions::showDeleteHistory(const Tire& tire) {
    auto* dialog =
        new DeleteHistoryDialog(m_controller, tire, m_board->finishedRowsOf(tire.id.value_or(-1)), m_screen);
    QObject::connect(dialog, &DeleteHistoryDialog::deleted, dialog,
                     [this] { showMessage(m_screen, QStringLiteral("移動履歴を削除しました。")); });
    open(dialog);
}

} // namespace rolvane
