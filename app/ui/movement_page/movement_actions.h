#pragma once

// The movement screen's wiring: the board of the latest refresh, what a drag carries, and what the
// screen's drops and clicks lead to: its dialogs, opened modal over it without blocking (a drop must
// end before its dialog is used). Each dialog is a child of the screen and deletes itself when
// closed. The drop targets, the storage strip, the truck diagram and the vehicle card call it
// directly.

#include "presentation/movement_board.h"

#include <memory>
#include <optional>

class QDialog;
class QMimeData;
class QWidget;

namespace rolvane {

class AppController;
class TireChip;

class MovementActions {
public:
    MovementActions(AppController& controller, QWidget* screen);

    // The board the next actions work on (the screen's latest refresh).
    void setBoard(std::shared_ptr<const MovementBoard> board) { m_board = std::move(board); }
    // Makes the board afresh from the controller's lists, holding `alsoTire` too where one is named
    // (a disposed tire's history is opened from the tires screen).
    void loadBoard(std::optional<std::int64_t> alsoTire = std::nullopt);
    const std::shared_ptr<const MovementBoard>& board() const { return m_board; }

    // The tire chip's data a drag carries, as the board knows it now; nothing for other data.
    std::optional<TireDragData> dragDataOf(const QMimeData* mime) const;
    // A chip with the tire's details that opens its history when clicked.
    TireChip* createChip(const ChipContent& content, QWidget* parent);

    // A drop (or a chosen destination) on a position: refused when it is occupied, otherwise the
    // install dialog for a stored tire and the move dialog for a mounted one.
    void handleDrop(const TireDragData& data, const Vehicle& target, TirePosition position);
    // A drop on the storage strip: the removal dialog, only for a mounted tire.
    void dropOnStorage(const TireDragData& data);
    void chooseDestination(const TireDragData& data);
    // The stored tires offered for an empty position; the chosen one goes on as if dropped there.
    void chooseStoredTire(const Vehicle& target, TirePosition position);
    void showTireDetails(const Tire& tire);
    void showDeleteHistory(const Tire& tire);

private:
    void open(QDialog* dialog);

    AppController& m_controller;
    QWidget* m_screen;
    std::shared_ptr<const MovementBoard> m_board;
};

} // namespace rolvane
