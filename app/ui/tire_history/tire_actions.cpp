/*
 * Turns the user's actions on one tire into dialogs over the screen, each decided against the
 * MovementBoard snapshot in m_board. handleDrop asks the board what a drop means and then shows
 * its message or opens the install or move dialog. chooseDestination leads back into handleDrop,
 * and dropOnStorage opens the removal dialog. showTireDetails wires the history dialog's signals
 * to these same methods, so its buttons take the paths a drag would. Every action dereferences
 * m_board, so setBoard or loadBoard must run first.
 */
#include "ui/tire_history/tire_actions.h"

#include "app_controller.h"
#include "domain/movement_checks.h"
#include "ui/charts/wear_chart_dialog.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/tire_history/delete_history_dialog.h"
#include "ui/tire_history/destination_chooser.h"
#include "ui/tire_history/install_dialog.h"
#include "ui/tire_history/move_dialog.h"
#include "ui/tire_history/removal_dialog.h"
#include "ui/tire_history/tire_history_dialog.h"

namespace rolvane {

TireActions::TireActions(AppController& controller, QWidget* screen)
    : m_controller(controller), m_screen(screen) {}

void TireActions::loadBoard(std::optional<std::int64_t> alsoTire) {
    m_board = std::make_shared<const MovementBoard>(
        m_controller.vehicles(), m_controller.tires(), m_controller.activeInstallations(),
        m_controller.installationRows(), m_controller.meterRows(), alsoTire);
}

void TireActions::open(QDialog* dialog) {
    // Deletes the dialog once it closes. open() shows it window-modal and returns at once, so the
    // calling method ends before the user answers.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TireActions::handleDrop(const TireDragData& data, const Vehicle& target, TirePosition position) {
    // Rotations and vehicle moves share MoveDialog, which gets the whole board and drag data. The
    // install dialog only needs the target vehicle's latest meter.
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

void TireActions::dropOnStorage(const TireDragData& data) {
    if (opensRemoval(data)) {
        open(new RemovalDialog(m_controller, *m_board, data, m_screen));
    }
}

void TireActions::chooseDestination(const TireDragData& data) {
    // The check looks only at how many vehicles are active; its message stops the action before
    // any chooser is built.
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

void TireActions::showTireDetails(const Tire& tire) {
    auto* dialog = new TireHistoryDialog(*m_board, tire, m_screen);
    QObject::connect(dialog, &TireHistoryDialog::deleteHistoryRequested, dialog,
                     [this, tire] { showDeleteHistory(tire); });
    // The drag data is built as a drop would carry it: with the tire's current installation when
    // the board has one, and without one otherwise.
    const InstallationRow* mounted = m_board->installationOf(tire.id.value_or(-1));
    const TireDragData data{tire, mounted ? std::optional(*mounted) : std::nullopt};
    QObject::connect(dialog, &TireHistoryDialog::destinationRequested, dialog,
                     [this, data] { chooseDestination(data); });
    QObject::connect(dialog, &TireHistoryDialog::removalRequested, dialog,
                     [this, data] { dropOnStorage(data); });
    // The chart is parented to the history dialog rather than the screen, so it opens over the
    // history and is deleted with it at the latest.
    QObject::connect(dialog, &TireHistoryDialog::wearChartRequested, dialog, [this, dialog, tire] {
        auto* chart = new WearChartDialog(m_controller, tire, today(), dialog);
        chart->setAttribute(Qt::WA_DeleteOnClose);
        chart->open();
    });
    open(dialog);
}

void TireActions::showDeleteHistory(const Tire& tire) {
    // The finished rows come from the current board snapshot, not from the controller.
    auto* dialog =
        new DeleteHistoryDialog(m_controller, tire, m_board->finishedRowsOf(tire.id.value_or(-1)), m_screen);
    QObject::connect(dialog, &DeleteHistoryDialog::deleted, dialog,
                     [this] { showMessage(m_screen, QStringLiteral("移動履歴を削除しました。")); });
    open(dialog);
}

} // namespace rolvane
