#pragma once

// Mounting a stored tire: where it goes, the date (not before the tire's management start) and the
// vehicle's odometer, which must be a number of 0 or more. Saves through the store's install and
// reloads the controller.

#include "domain/records.h"
#include "ui/common/form_dialog.h"

#include <cstdint>
#include <optional>

namespace rolvane {

class AppController;
class DateRow;
class TextField;

class InstallDialog : public FormDialog {
    Q_OBJECT
public:
    InstallDialog(AppController& controller, const Tire& tire, const Vehicle& vehicle, TirePosition position,
                  std::optional<std::int64_t> latestReading, QWidget* parent);

    DateRow* dateRow() const { return m_date; }
    TextField* odometerField() const { return m_odometer; }

private:
    DateRow* m_date;
    TextField* m_odometer;
};

} // namespace rolvane
