/*
 * Hosts the month-end sheet: a MonthEndModel owns a MonthEndSheet built from the controller's
 * data, and a MonthEndTable edits it. The ‹ › buttons rebuild the sheet for the neighbouring month
 * end through showMonth, which asks first if pending input would be dropped. Each sheetChanged
 * from the model refreshes the month label, the record-date line and the save button. save stops
 * on rows the sheet refuses, asks once about corrections and writes all pending rows in one
 * controller call. It marks any rows the store refuses and stays open; the dialog is accepted only
 * after a complete write.
 */
#include "ui/vehicle_page/month_end_dialog.h"

#include "app_controller.h"
#include "presentation/meter_form.h"
#include "presentation/month_end.h"
#include "presentation/month_end_sheet.h"
#include "ui/common/buttons.h"
#include "ui/common/card.h"
#include "ui/common/confirmation.h"
#include "ui/common/form_dialog.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/common/window_fit.h"
#include "ui/vehicle_page/month_end_model.h"
#include "ui/vehicle_page/month_end_table.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace rolvane {

namespace {

// Readings before this month end are older than any date the pickers offer.
const Date kEarliestMonthEnd(2000, 1, 31);
constexpr int kMaximumWidth = 1180;

// Builds a fresh sheet for one month end from the controller's vehicles, meter rows, installation
// rows and average-months setting; it is used at construction and on every month change.
std::unique_ptr<MonthEndSheet> makeSheet(const AppController& controller, const Date& monthEnd) {
    return std::make_unique<MonthEndSheet>(SheetInputs{controller.vehicles(), controller.meterRows(),
                                                       controller.installationRows(),
                                                       controller.setting(Setting::averageMonths)},
                                           monthEnd);
}

} // namespace

// m_latest is declared before m_model, so it is already set when the clamp std::min(monthEnd,
// m_latest) runs; a requested month later than the latest opens on the latest.
MonthEndDialog::MonthEndDialog(AppController& controller, const Date& monthEnd, const Date& today,
                               QWidget* parent)
    : QDialog(parent), m_controller(controller), m_latest(latestMonthEnd(today)),
      m_model(new MonthEndModel(makeSheet(controller, std::min(monthEnd, m_latest)), this)),
      m_table(new MonthEndTable(m_model)),
      m_save(createButton({}, ButtonVariant::filled, QStringLiteral("save"))),
      m_cancel(dialog_parts::createCancelButton(this)) {
    dialog_parts::prepare(this, QString::fromUtf8(kSheetTitle));
    setObjectName(QStringLiteral("monthEndDialog"));
    m_save->setObjectName(QStringLiteral("saveButton"));

    auto* hint = createLabel(
        QStringLiteral(
            "今回の値を入力し、Enterで次の車両へ進みます。表計算ソフトからコピーした1列の値を貼り付ける"
            "と、選択中の行から下へ入力されます。"),
        TextRole::muted);
    hint->setObjectName(QStringLiteral("sheetHint"));
    auto* card = new Card(nullptr, CardStyle::outlined);
    // Inside the outline and clear of its rounded corners.
    card->body()->setContentsMargins(1, 6, 1, 6);
    card->body()->addWidget(m_table);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(dialog_parts::createTitle(QString::fromUtf8(kSheetTitle), this));
    // createMonthRow creates m_previous and m_next, so it has to run before the tab order below
    // uses them.
    layout->addWidget(createMonthRow());
    layout->addWidget(hint);
    layout->addWidget(card, 1);
    layout->addLayout(buttons);

    QWidget::setTabOrder(m_previous, m_next);
    QWidget::setTabOrder(m_next, m_table);
    QWidget::setTabOrder(m_table, m_cancel);
    QWidget::setTabOrder(m_cancel, m_save);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &MonthEndDialog::save);
    connect(m_model, &MonthEndModel::sheetChanged, this, &MonthEndDialog::updateControls);
    // The table reports how many pasted lines did not fit, and the message names that count.
    connect(m_table, &MonthEndTable::pasteOverflowed, this, [this](std::size_t lines) {
        showError(this, toQString(pasteOverflowMessage(kSheetRowsOf, lines)));
    });

    fitToWindow(this, parent, kMaximumWidth);
    // Fills the labels and the save button once; after this, updates arrive through sheetChanged.
    updateControls();
    m_table->editRow(0);
}

QWidget* MonthEndDialog::createMonthRow() {
    m_previous = createIconButton(QStringLiteral("chevron_left"), QStringLiteral("前月"));
    m_previous->setObjectName(QStringLiteral("previousMonthButton"));
    m_next = createIconButton(QStringLiteral("chevron_right"), QStringLiteral("翌月"));
    m_next->setObjectName(QStringLiteral("nextMonthButton"));
    m_month = createLabel({}, TextRole::headline);
    m_month->setObjectName(QStringLiteral("sheetMonth"));
    m_recordDate = createLabel({}, TextRole::muted);
    m_recordDate->setObjectName(QStringLiteral("sheetRecordDate"));
    // Moves to the first of the month, steps one month and takes that month's last day, so a March
    // end steps back to February's last day whatever its length.
    connect(m_previous, &QToolButton::clicked, this,
            [this] { showMonth(m_model->sheet().monthEnd().firstOfMonthPlus(-1).lastOfMonth()); });
    connect(m_next, &QToolButton::clicked, this,
            [this] { showMonth(m_model->sheet().monthEnd().firstOfMonthPlus(1).lastOfMonth()); });

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(m_previous);
    layout->addWidget(m_month);
    layout->addWidget(m_next);
    layout->addSpacing(12);
    layout->addWidget(m_recordDate, 1);
    return row;
}

void MonthEndDialog::updateControls() {
    const MonthEndSheet& sheet = m_model->sheet();
    const QString month = toQString(monthEndTitle(sheet.monthEnd()));
    m_month->setText(month);
    m_month->setAccessibleName(month);
    m_recordDate->setText(
        QStringLiteral("記録日 %1・使用中の車両 %2台").arg(dateFormat(sheet.monthEnd())).arg(sheet.size()));
    // These buttons are the only stops at kEarliestMonthEnd and m_latest; showMonth itself does
    // not clamp.
    m_previous->setEnabled(kEarliestMonthEnd < sheet.monthEnd());
    m_next->setEnabled(sheet.monthEnd() < m_latest);
    // The pending count goes into the save label; with nothing pending the button is disabled.
    const std::size_t pending = sheet.pendingRows().size();
    const QString text = toQString(sheetSaveText(pending));
    m_save->setText(text);
    m_save->setAccessibleName(text);
    m_save->setEnabled(pending > 0);
}

// With nothing pending there is nothing to lose, so no question is asked.
bool MonthEndDialog::discardAllowed() {
    return m_model->sheet().pendingRows().empty() ||
           askConfirmation(this, {QString::fromUtf8(kDiscardTitle), QString::fromUtf8(kDiscardText),
                                  QString::fromUtf8(kDiscardConfirm), true});
}

void MonthEndDialog::showMonth(const Date& monthEnd) {
    if (!discardAllowed()) {
        return;
    }
    // Replacing the sheet resets the model, which emits sheetChanged and so updates the controls.
    m_model->setSheet(makeSheet(m_controller, monthEnd));
    m_table->editRow(0);
}

void MonthEndDialog::save() {
    MonthEndSheet& sheet = m_model->sheet();
    // Rows the sheet already refuses block the whole save, and the first of them is opened for
    // editing.
    if (const auto refused = sheet.refusedRows(); !refused.empty()) {
        showError(this, toQString(refusedRowsMessage(refused.size(), kSheetCounter)));
        m_table->editRow(int(refused.front()));
        return;
    }
    // The row list is kept because the store's refusal indices are positions in it, not sheet
    // rows.
    const std::vector<std::size_t> rows = sheet.pendingRows();
    if (rows.empty()) {
        return;
    }
    // One question covers every correction; declining it writes nothing.
    if (const auto corrections = sheet.corrections();
        !corrections.empty() && !askConfirmation(this, {toQString(correctionQuestionTitle()),
                                                        toQString(correctionQuestionText(sheet, corrections)),
                                                        toQString(meterConfirmText(1))})) {
        return;
    }
    try {
        m_controller.saveMeterRecords(sheet.records(rows));
    } catch (const BatchRefusal& refusal) {
        // The sheet is marked from outside the model, so refreshAll repaints every row and updates
        // the controls.
        sheet.markRefusals(rows, refusal.refusals());
        m_model->refreshAll();
        showError(this, toQString(refusedRowsMessage(refusal.refusals().size(), kSheetCounter)));
        // rows.at turns the first refusal's position in the batch back into its sheet row, and
        // that row is opened.
        m_table->editRow(int(rows.at(refusal.refusals().front().index)));
        return;
    } catch (...) {
        // Any other failure is shown, and the dialog stays open with its input.
        showError(this, std::current_exception());
        return;
    }
    accept();
}

// Cancel and Escape both come here, and the dialog closes only after discardAllowed agrees.
void MonthEndDialog::reject() {
    if (discardAllowed()) {
        QDialog::reject();
    }
}

} // namespace rolvane
