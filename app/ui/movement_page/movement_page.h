#pragma once

// The tire movement screen: the storage strip and one truck diagram per vehicle in use. Tires are
// dragged from the strip or a slot onto a free slot or the strip; each drop opens the dialog that
// saves the change. Clicking a tire opens its history. refresh() re-reads the controller and keeps
// the scroll offset.

#include "ui/movement_page/movement_actions.h"

#include "ui/screen.h"

class QScrollArea;
class QVBoxLayout;

namespace rolvane {

class AppController;
class Chip;
class DragScrollList;
class StorageArea;
class VehicleGrid;

class MovementPage : public Screen {
    Q_OBJECT
public:
    // More cards than a screen shows at once, and every card of a small fleet: those open complete.
    static constexpr int kCardsAtOnce = 12;
    // The rest a few at a time, so that input is answered in between.
    static constexpr int kCardsPerTurn = 8;

    explicit MovementPage(AppController& controller, QWidget* parent = nullptr);

    void refresh() override;

    MovementActions& actions() { return m_actions; }
    DragScrollList* list() const { return m_list; }
    QScrollArea* scrollArea() const;
    StorageArea* storageArea() const { return m_storage; }
    // Null when no vehicle is in use.
    VehicleGrid* vehicleGrid() const;
    Chip* vehicleCountChip() const { return m_vehicleCount; }
    Chip* storedCountChip() const { return m_storedCount; }

private:
    // Only what changed is built again: a large fleet has thousands of chips.
    void refreshStorage();
    void refreshVehicles();
    // Makes up to `count` of the cards still to come, in order, so that the Tab order follows the
    // cards; what is left is made after the events already queued.
    void makeCards(int count);
    void queueCards();

    MovementActions m_actions;
    Chip* m_vehicleCount;
    Chip* m_storedCount;
    DragScrollList* m_list;
    QVBoxLayout* m_body;
    StorageArea* m_storage = nullptr;
    VehicleGrid* m_grid;
    QWidget* m_noVehicles;
    // The content of the cards still to come, after the made ones.
    std::vector<VehicleCardContent> m_cardsToCome;
    bool m_cardsQueued = false;
};

} // namespace rolvane
