/*
 * Adds the movement screen's own helpers to TireActions. It turns a drag's MIME data into tire
 * data looked up on the current board, and makes tire chips that open the tire's details on click.
 * It also offers the stored tires for an empty position in a dialog, and treats accepting that
 * dialog like a drop of the chosen tire there.
 */
#include "ui/movement_page/movement_actions.h"

#include "app_controller.h"
#include "presentation/movement_texts.h"
#include "presentation/tire_register.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/movement_page/stored_tire_chooser.h"
#include "ui/movement_page/tire_chip.h"
#include "ui/movement_page/tire_mime.h"

#include <QDialog>

namespace rolvane {

std::optional<TireDragData> MovementActions::dragDataOf(const QMimeData* mime) const {
    const auto payload = readTireMimeData(mime);
    if (!payload) {
        return std::nullopt;
    }
    // Only the ids come from the drag; the data itself is taken from the board.
    return board()->dragData(payload->tireId, payload->installationId);
}

TireChip* MovementActions::createChip(const ChipContent& content, QWidget* parent) {
    auto* chip = new TireChip(content, parent);
    // The chip is the context object, so the connection ends with the chip. The tire is captured
    // by value when the chip is made.
    QObject::connect(chip, &TireChip::clicked, chip,
                     [this, tire = content.data.tire] { showTireDetails(tire); });
    return chip;
}

void MovementActions::chooseStoredTire(const Vehicle& target, TirePosition position) {
    const TireLookup lookup(controller().activeInstallations(), controller().treadInspections());
    std::vector<StoredTireChooser::Choice> choices;
    for (const Tire* stored : board()->storedTires()) {
        choices.push_back({*stored, storedTireChoiceText(*stored, tireCard(*stored, lookup).tread)});
    }
    // With nothing stored, no dialog opens; a message is shown instead.
    if (choices.empty()) {
        showMessage(screen(), QStringLiteral("保管中のタイヤはありません。"));
        return;
    }
    auto* chooser = new StoredTireChooser(toQString(storedTireChooserTitle(target.unitName, position)),
                                          choices, screen());
    // The dialog is the context object, so the connection goes with it. The chosen tire is passed
    // on with no installation id, along with the captured vehicle and position.
    QObject::connect(chooser, &QDialog::accepted, chooser, [this, chooser, target, position] {
        handleDrop({chooser->chosenTire(), std::nullopt}, target, position);
    });
    open(chooser);
}

} // namespace rolvane
