#pragma once

// What can be done with one tire on the tires and the movement screens: its history dialog and the
// ways on from it (deleting finished periods, the wear chart, taking a mounted tire into storage,
// choosing a destination), and placing a tire at a position, which a chosen destination and a drop
// on the movement screen both lead to. Each dialog opens modal over the screen without blocking (a
// drop must end before its dialog is used), is a child of the screen and deletes itself when closed.

#include "presentation/movement_board.h"

#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace rolvane {

class AppController;

class TireActions {
public:
    TireActions(AppController& controller, QWidget* screen);

    // The board the next actions work on (the screen's latest refresh).
    void setBoard(std::shared_ptr<const MovementBoard> board) { m_board = std::move(board); }
    // Makes the board afresh from the controller's lists, holding `alsoTire` too where one is named
    // (a disposed tire's history is opened from the tires screen).
    void loadBoard(std::optional<std::int64_t> alsoTire = std::nullopt);
    const std::shared_ptr<const MovementBoard>& board() const { return m_board; }

    // A drop (or a chosen destination) on a position: refused when it is occupied, otherwise the
    // install dialog for a stored tire and the move dialog for a mounted one.
    void handleDrop(const TireDragData& data, const Vehicle& target, TirePosition position);
    // A drop on the storage strip: the removal dialog, only for a mounted tire.
    void dropOnStorage(const TireDragData& data);
    void chooseDestination(const TireDragData& data);
    void showTireDetails(const Tire& tire);
    void showDeleteHistory(const Tire& tire);

protected:
    AppController& controller() const { return m_controller; }
    QWidget* screen() const { return m_screen; }
    void open(QDialog* dialog);

private:
    AppController& m_controller;
    QWidget* m_screen;
    std::shared_ptr<const MovementBoard> m_board;
};

} // namespace rolvane
