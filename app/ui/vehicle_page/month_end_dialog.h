#pragma once

// "月末メーター一括入力": every active vehicle's reading on one month end in one sheet, saved in one
// write. The month is chosen with ‹ ›; "N台分を保存" writes the pending rows after one question
// for all corrections that move the installation history; refused rows stay marked and nothing is
// written. Unsaved input is only dropped after a question.
//
//   execOwned(new MonthEndDialog(controller, latestMonthEnd(today()), today(), this));

#include "domain/date.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QToolButton;

namespace rolvane {

class AppController;
class MonthEndModel;
class MonthEndTable;

class MonthEndDialog : public QDialog {
    Q_OBJECT
public:
    MonthEndDialog(AppController& controller, const Date& monthEnd, const Date& today, QWidget* parent);

    MonthEndModel* model() const { return m_model; }
    MonthEndTable* table() const { return m_table; }
    QLabel* monthLabel() const { return m_month; }
    QToolButton* previousMonthButton() const { return m_previous; }
    QToolButton* nextMonthButton() const { return m_next; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

    // Shows another month end, after asking when input would be lost.
    void showMonth(const Date& monthEnd);
    void save();
    void reject() override;

private:
    QWidget* createMonthRow();
    void updateControls();
    bool discardAllowed();

    AppController& m_controller;
    Date m_latest;
    MonthEndModel* m_model;
    MonthEndTable* m_table;
    QLabel* m_month = nullptr;
    QLabel* m_recordDate = nullptr;
    QToolButton* m_previous = nullptr;
    QToolButton* m_next = nullptr;
    QPushButton* m_save;
    QPushButton* m_cancel;
};

} // namespace rolvane
