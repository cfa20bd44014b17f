#pragma once

// The home screen: four counts that tell how complete the register is, a short guide to the
// first steps and the safety note. Reads the controller; changes nothing.

#include "ui/screen.h"

#include <array>

class QLabel;

namespace rolvane {

class HomePage : public Screen {
    Q_OBJECT
public:
    explicit HomePage(AppController& controller, QWidget* parent = nullptr);
    void refresh() override;

private:
    // In card order: in use, registered, distance unknown, price missing.
    std::array<QLabel*, 4> m_values{};
};

} // namespace rolvane
