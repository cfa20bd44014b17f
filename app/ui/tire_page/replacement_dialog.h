#pragma once

#include "domain/records.h"
#include "ui/common/form_dialog.h"

#include <optional>

namespace rolvane {

class AppController;
class ComboField;
class DateRow;
class TextField;

// "<number>・交換実績": records when and why a tire was replaced and at what accumulated distance.
// The planned distance saved with it is the tire's replacement guide distance.
class ReplacementDialog : public FormDialog {
    Q_OBJECT
public:
    // `distanceToday`: the tire's accumulated distance today, the distance field's first text
    // (empty when unknown).
    ReplacementDialog(AppController& controller, const Tire& tire, std::optional<std::int64_t> distanceToday,
                      const Date& today, QWidget* parent);

    DateRow* dateRow() const { return m_date; }
    ComboField* reasonField() const { return m_reason; }
    TextField* distanceField() const { return m_distance; }
    TextField* notesField() const { return m_notes; }

private:
    void save();

    AppController& m_controller;
    Tire m_tire;
    DateRow* m_date;
    ComboField* m_reason;
    TextField* m_distance;
    TextField* m_notes;
};

} // namespace rolvane
