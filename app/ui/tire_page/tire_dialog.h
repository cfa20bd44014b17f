#pragma once

#include "domain/records.h"
#include "presentation/tire_forms.h"
#include "ui/common/form_dialog.h"

#include <optional>

class QCheckBox;

namespace rolvane {

class AppController;
class ComboField;
class DateRow;
class TextField;

// "タイヤ登録" / "タイヤを編集": the form of one tire. Saving checks the form, hands the record to
// the controller and closes; a refusal by the store is shown under a fixed first line and the
// dialog stays open with its input.
class TireDialog : public FormDialog {
    Q_OBJECT
public:
    // `tire` absent: a new tire managed from `today`. `mounted`: the tire has an open installation,
    // so its status is not offered.
    TireDialog(AppController& controller, const std::optional<Tire>& tire, bool mounted, const Date& today,
               QWidget* parent);

    // The inputs as they stand.
    TireForm tireForm() const;

    TextField* numberField() const { return m_number; }
    ComboField* brandField() const { return m_brand; }
    ComboField* kindField() const { return m_kind; }
    TextField* replacementDistanceField() const { return m_replacementDistance; }
    TextField* initialTreadField() const { return m_initialTread; }
    TextField* replacementTreadField() const { return m_replacementTread; }
    TextField* unitPriceField() const { return m_unitPrice; }
    QCheckBox* noPriorDistanceBox() const { return m_noPriorDistance; }
    TextField* initialDistanceField() const { return m_initialDistance; }
    DateRow* managementStartRow() const { return m_managementStart; }
    // Null when the status is not offered.
    ComboField* statusField() const { return m_status; }

private:
    void addFields(const TireForm& initial, const std::vector<std::string>& brandChoices, bool offerStatus);

    AppController& m_controller;
    std::optional<Tire> m_tire;
    // Kept when the status is not offered.
    TireStatus m_initialStatus;
    TextField* m_number = nullptr;
    ComboField* m_brand = nullptr;
    TextField* m_size = nullptr;
    ComboField* m_kind = nullptr;
    TextField* m_replacementDistance = nullptr;
    TextField* m_initialTread = nullptr;
    TextField* m_replacementTread = nullptr;
    TextField* m_unitPrice = nullptr;
    QCheckBox* m_noPriorDistance = nullptr;
    TextField* m_initialDistance = nullptr;
    DateRow* m_managementStart = nullptr;
    TextField* m_notes = nullptr;
    ComboField* m_status = nullptr;
};

} // namespace rolvane
