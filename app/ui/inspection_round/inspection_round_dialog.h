#pragma once

// "点検一括入力": the tread depths of every mounted tire measured on one round, typed in one sheet and
// saved in one write. A date for the whole round (another date keeps what was typed), a filter by
// vehicle and "未点検のみ"; "点検表を印刷" prints the rows shown. "12本を保存" refuses while a row is
// refused, asks once for every row that carries a tread warning, and writes all rows or none: rows
// the store refuses stay marked. Unsaved input is only dropped after a question.
//
//   execOwned(new InspectionRoundDialog(controller, today(), false, this));

#include "domain/date.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace rolvane {

class AppController;
class DateRow;
class InspectionRoundModel;
class InspectionRoundTable;
class InspectionSheet;

class InspectionRoundDialog : public QDialog {
    Q_OBJECT
public:
    InspectionRoundDialog(AppController& controller, const Date& today, bool uninspectedOnly,
                          QWidget* parent);

    InspectionRoundModel* model() const { return m_model; }
    InspectionRoundTable* table() const { return m_table; }
    DateRow* dateRow() const { return m_date; }
    QComboBox* vehicleBox() const { return m_vehicle; }
    QCheckBox* uninspectedBox() const { return m_uninspected; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

    // The round on another date, keeping what was typed.
    void setDate(const Date& date);
    void openPrint();
    void save();
    void reject() override;

private:
    std::unique_ptr<InspectionSheet> makeSheet(const Date& date) const;
    QWidget* createFilterRow();
    void fillVehicles();
    void applyFilter();
    // Makes the sheet row's field current, showing every row first when the filter hides it.
    void showRow(std::size_t sheetRow);
    void updateControls();
    bool discardAllowed();

    AppController& m_controller;
    Date m_today;
    InspectionRoundModel* m_model;
    InspectionRoundTable* m_table;
    DateRow* m_date = nullptr;
    QComboBox* m_vehicle = nullptr;
    QCheckBox* m_uninspected = nullptr;
    QPushButton* m_print;
    QPushButton* m_save;
    QPushButton* m_cancel;
};

} // namespace rolvane
