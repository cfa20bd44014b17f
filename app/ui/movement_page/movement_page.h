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
    // Makes the diagrams of up to `count` cards that have none yet, top to bottom, so that the Tab
    // order follows the cards; what is left is made after the events already queued.
    void makeDiagrams(int count);

    MovementActions m_actions;
    Chip* m_vehicleCount;
    Chip* m_storedCount;
    DragScrollList* m_list;
    QVBoxLayout* m_body;
    StorageArea* m_storage = nullptr;
    VehicleGrid* m_grid;
    QWidget* m_noVehicles;
    bool m_diagramsQueued = false;
};

} // namespace rolvane
