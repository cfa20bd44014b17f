#pragma once

// The movement screen over the small fleet, shown in a window, with ways to find its parts, to drag
// chips through the window as Qt delivers a real drag, and to see which dialog a drop opened.

#include "app_controller.h"
#include "movement_fleet.h"
#include "support/temp_database.h"
#include "ui/movement_page/movement_page.h"

#include <QDialog>
#include <QMimeData>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

class QWindow;

// Failure messages show texts, not code units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace rolvane {

class PositionTarget;
class TireChip;

namespace testing {

// Enter, moves and drop sent to the window, which routes them to the widget under the pointer.
class SyntheticDrag {
public:
    SyntheticDrag(QWidget* window, const TireDragData& data, QPointF grabOffset = {12, 12});
    ~SyntheticDrag();
    // Moves the pointer over `widget` (at `local`, its centre by default); true when the widget under
    // the pointer accepts the chip.
    bool moveTo(QWidget* widget, std::optional<QPoint> local = std::nullopt);
    // True when the drop was accepted.
    bool drop();

private:
    QWindow* m_window;
    std::unique_ptr<QMimeData> m_mime;
    QPoint m_position;
    bool m_inside = false;
};

} // namespace testing

class MovementScreenTest : public ::testing::Test {
protected:
    MovementScreenTest();
    ~MovementScreenTest() override;

    MovementPage& page() { return *m_page; }
    PositionTarget* slotOf(std::int64_t vehicleId, TirePosition position) const;
    // The chip of a tire, on the strip or on a slot.
    TireChip* chipOf(std::int64_t tireId) const;
    // The tire's drag data as the screen sees it now.
    TireDragData dragData(std::int64_t tireId) const;
    // Drags the tire's chip onto `target` and drops it there.
    bool dragOnto(std::int64_t tireId, QWidget* target);

    // The dialog the screen shows now (the newest), or null.
    QDialog* shownDialog() const;
    template <typename T> T* shown() const { return qobject_cast<T*>(shownDialog()); }
    // Closes every dialog and lets their deletion run.
    void closeDialogs();
    QString snackbarText() const;

    testing::TempDatabase m_database;
    testing::SmallFleet m_fleet;
    AppController m_controller;
    std::unique_ptr<MovementPage> m_page;
    ListenerHandle m_refresh;
};

} // namespace rolvane
