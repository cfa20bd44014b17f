#pragma once

#include "domain/records.h"
#include "ui/common/form_dialog.h"

namespace rolvane {

class AppController;
class DateRow;
class TextField;

// "<number>・3か月点検": records the tread depth measured at the periodic inspection. A second
// inspection of the same tire on the same date replaces the first. A depth that looks wrong against
// the previous inspection is questioned before it is saved, never refused.
class InspectionDialog : public FormDialog {
    Q_OBJECT
public:
    InspectionDialog(AppController& controller, const Tire& tire, const Date& today, QWidget* parent);

    DateRow* dateRow() const { return m_date; }
    TextField* depthField() const { return m_depth; }
    TextField* notesField() const { return m_notes; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The question a measurement that looks wrong asks before it is saved.
    std::optional<Question> warning() const;
    void save();

    AppController& m_controller;
    Tire m_tire;
    DateRow* m_date;
    TextField* m_depth;
    TextField* m_notes;
};

} // namespace rolvane
