#pragma once

// The home screen: four counts that tell how complete the register is, a short guide to the
// first steps and the safety note; above them a reminder of mounted tires overdue for their
// inspection, which opens the inspection round on them. Reads the controller; changes nothing.

#include "ui/screen.h"

#include <array>

class QLabel;

namespace rolvane {

class ReminderBanner;

class HomePage : public Screen {
    Q_OBJECT
public:
    explicit HomePage(AppController& controller, QWidget* parent = nullptr);
    void refresh() override;
    ReminderBanner* inspectionBanner() const { return m_inspectionBanner; }

private:
    // In card order: in use, registered, distance unknown, price missing.
    std::array<QLabel*, 4> m_values{};
    ReminderBanner* m_inspectionBanner;
};

} // namespace rolvane
