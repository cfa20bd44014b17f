#pragma once

// The reading form: "メーター入力" for a new reading, "メーター記録を編集" for a correction, where the
// vehicle and the date stay fixed. A reading the installation history uses carries an amber notice
// and saves with "履歴と一緒に更新".
//
//   MeterDialog dialog(controller, std::nullopt, today(), this);   // or the table's row
//   dialog.exec();

#include "domain/date.h"
#include "domain/records.h"
#include "ui/common/form_dialog.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace rolvane {

class AppController;
class DateRow;

class MeterDialog : public FormDialog {
    Q_OBJECT
public:
    // `now` is the date a new reading starts with.
    MeterDialog(AppController& controller, const std::optional<MeterRow>& record, const Date& now,
                QWidget* parent);

    QComboBox* vehicleCombo() const { return m_vehicle; }
    DateRow* dateRow() const { return m_date; }
    QLineEdit* odometerEdit() const { return m_odometer; }
    QCheckBox* confirmedZeroCheck() const { return m_confirmedZero; }
    // Null unless the reading is used by the installation history.
    QWidget* usageNotice() const { return m_notice; }

private:
    QWidget* createNotice(const QString& text);

    QWidget* m_notice = nullptr;
    QComboBox* m_vehicle = nullptr;
    DateRow* m_date = nullptr;
    QLineEdit* m_odometer = nullptr;
    QCheckBox* m_confirmedZero = nullptr;
};

} // namespace rolvane
