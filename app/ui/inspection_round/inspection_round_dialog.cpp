/*
 * A modal dialog in which a round of tread depths is typed into an InspectionRoundTable and saved
 * as a batch. The model holds the InspectionSheet that makeSheet builds from the controller's data
 * for a date; changing the date builds a new sheet from what the current one holds, while the
 * vehicle box and the uninspected checkbox only set the model's filter. The model's sheetChanged
 * keeps the save and print buttons up to date. save checks refused rows, then pending rows, then
 * warned rows before handing the records to the controller, and showRow clears the filters when
 * needed so that a reported row can be opened.
 */
#include "ui/inspection_round/inspection_round_dialog.h"

#include "app_controller.h"
#include "presentation/check_sheet.h"
#include "presentation/inspection_sheet.h"
#include "ui/common/buttons.h"
#include "ui/common/card.h"
#include "ui/common/confirmation.h"
#include "ui/common/date_picker.h"
#include "ui/common/fields.h"
#include "ui/common/form_dialog.h"
#include "ui/common/formats.h"
#include "ui/common/modal.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/common/window_fit.h"
#include "ui/inspection_round/inspection_round_model.h"
#include "ui/inspection_round/inspection_round_table.h"
#include "ui/inspection_round/print_check_sheet_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rolvane {

namespace {

constexpr int kMaximumWidth = 1180;

} // namespace

InspectionRoundDialog::InspectionRoundDialog(AppController& controller, const Date& today,
                                             bool uninspectedOnly, QWidget* parent)
    : QDialog(parent), m_controller(controller), m_today(today),
      m_model(new InspectionRoundModel(makeSheet(today), this)), m_table(new InspectionRoundTable(m_model)),
      m_print(createButton(QString::fromUtf8(kCheckSheetTitle), ButtonVariant::outlined,
                           QStringLiteral("print"))),
      m_save(createButton({}, ButtonVariant::filled, QStringLiteral("save"))),
      m_cancel(dialog_parts::createCancelButton(this)) {
    dialog_parts::prepare(this, QString::fromUtf8(kRoundTitle));
    setObjectName(QStringLiteral("inspectionRoundDialog"));
    m_print->setObjectName(QStringLiteral("printCheckSheetButton"));
    m_save->setObjectName(QStringLiteral("saveButton"));

    auto* hint = createLabel(
        QStringLiteral(
            "今回の残り溝を入力し、Enterで次のタイヤへ進みます。表計算ソフトからコピーした1列の値を"
            "貼り付けると、選択中の行から下へ入力されます。"),
        TextRole::muted);
    hint->setObjectName(QStringLiteral("roundHint"));
    auto* card = new Card(nullptr, CardStyle::outlined);
    // Inside the outline and clear of its rounded corners.
    card->body()->setContentsMargins(1, 6, 1, 6);
    card->body()->addWidget(m_table);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(m_print);
    buttons->addStretch();
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_save);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(dialog_parts::createTitle(QString::fromUtf8(kRoundTitle), this));
    layout->addWidget(createFilterRow());
    layout->addWidget(hint);
    layout->addWidget(card, 1);
    layout->addLayout(buttons);

    // The table is a single stop in this chain because SheetTable handles Tab inside itself.
    QWidget::setTabOrder(m_date, m_vehicle);
    QWidget::setTabOrder(m_vehicle, m_uninspected);
    QWidget::setTabOrder(m_uninspected, m_table);
    QWidget::setTabOrder(m_table, m_print);
    QWidget::setTabOrder(m_print, m_cancel);
    QWidget::setTabOrder(m_cancel, m_save);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_save, &QPushButton::clicked, this, &InspectionRoundDialog::save);
    connect(m_print, &QPushButton::clicked, this, &InspectionRoundDialog::openPrint);
    // Every change to the rows recounts the pending rows for the save button's text and state.
    connect(m_model, &InspectionRoundModel::sheetChanged, this, &InspectionRoundDialog::updateControls);
    connect(m_table, &SheetTable::pasteOverflowed, this, [this](std::size_t lines) {
        // lines is the count of pasted lines that found no row, as the table reports it.
        showError(this, toQString(pasteOverflowMessage(kRoundRowsOf, lines)));
    });

    // Set before the explicit applyFilter below; if the state changes, toggled also runs
    // applyFilter, and the explicit call covers the case where it does not.
    m_uninspected->setChecked(uninspectedOnly);
    fitToWindow(this, parent, kMaximumWidth);
    applyFilter();
    // Opens the first row's field; editRow ignores the call when the filter leaves no rows.
    m_table->editRow(0);
}

// Gathers every input the sheet needs, including the inspection interval in months, for a sheet
// built on the given date.
std::unique_ptr<InspectionSheet> InspectionRoundDialog::makeSheet(const Date& date) const {
    const AppController& c = m_controller;
    return std::make_unique<InspectionSheet>(
        InspectionInputs{c.vehicles(), c.tires(), c.activeInstallations(), c.installationRows(),
                         c.meterRows(), c.treadInspections(), c.replacementRecords(),
                         c.setting(Setting::inspectionIntervalMonths)},
        date);
}

QWidget* InspectionRoundDialog::createFilterRow() {
    m_date = new DateRow(QStringLiteral("点検日"), m_today);
    m_date->setObjectName(QStringLiteral("roundDateRow"));
    m_date->setRange(kFirstSelectableDate, kLastSelectableDate);
    auto* vehicle = new ComboField(QStringLiteral("車両"));
    m_vehicle = vehicle->combo();
    m_vehicle->setObjectName(QStringLiteral("roundVehicleBox"));
    vehicle->setMinimumWidth(180);
    // Filled before currentIndexChanged is connected, so this first fill starts no filtering.
    fillVehicles();
    m_uninspected = new QCheckBox(QString::fromUtf8(kUninspectedOnly));
    m_uninspected->setObjectName(QStringLiteral("uninspectedOnlyBox"));
    m_uninspected->setAccessibleName(m_uninspected->text());
    m_uninspected->setToolTip(
        toQString(uninspectedOnlyDescription(m_controller.setting(Setting::inspectionIntervalMonths))));
    m_uninspected->setAccessibleDescription(m_uninspected->toolTip());
    connect(m_date, &DateRow::dateChanged, this, &InspectionRoundDialog::setDate);
    connect(m_vehicle, &QComboBox::currentIndexChanged, this, &InspectionRoundDialog::applyFilter);
    connect(m_uninspected, &QCheckBox::toggled, this, &InspectionRoundDialog::applyFilter);

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    layout->addWidget(m_date);
    layout->addWidget(vehicle);
    layout->addWidget(m_uninspected, 0, Qt::AlignBottom);
    layout->addStretch();
    return row;
}

void InspectionRoundDialog::fillVehicles() {
    // Signals are blocked so that clearing and refilling the box does not fire applyFilter on
    // every change.
    const QSignalBlocker quiet(m_vehicle);
    // The chosen vehicle's id is looked up again in the new list; when it is gone, findData gives
    // -1 and max picks index 0, all vehicles.
    const QVariant chosen = m_vehicle->currentData();
    m_vehicle->clear();
    // The first entry carries no data, which applyFilter reads as no vehicle filter.
    m_vehicle->addItem(QString::fromUtf8(kAllVehicles));
    for (const auto& [id, unitName] : m_model->sheet().vehicles()) {
        m_vehicle->addItem(toQString(unitName), QVariant::fromValue(qint64(id)));
    }
    m_vehicle->setCurrentIndex(std::max(0, m_vehicle->findData(chosen)));
}

void InspectionRoundDialog::applyFilter() {
    RoundFilter filter;
    // The all-vehicles entry gives an invalid QVariant and leaves vehicleId unset.
    if (const QVariant vehicle = m_vehicle->currentData(); vehicle.isValid()) {
        filter.vehicleId = vehicle.toLongLong();
    }
    filter.uninspectedOnly = m_uninspected->isChecked();
    m_model->setFilter(filter);
}

void InspectionRoundDialog::setDate(const Date& date) {
    // The new sheet is given the current one through takeTypedFrom before it replaces it in the
    // model; the vehicle list is then rebuilt from the new sheet.
    std::unique_ptr<InspectionSheet> sheet = makeSheet(date);
    sheet->takeTypedFrom(m_model->sheet());
    m_model->setSheet(std::move(sheet));
    fillVehicles();
    m_table->editRow(0);
}

void InspectionRoundDialog::updateControls() {
    // For example, 3 pending rows enable save with roundSaveText(3) as its text, and 0 disables
    // it; print needs at least one shown row.
    const std::size_t pending = m_model->sheet().pendingRows().size();
    const QString text = toQString(roundSaveText(pending));
    m_save->setText(text);
    m_save->setAccessibleName(text);
    m_save->setEnabled(pending > 0);
    m_print->setEnabled(m_model->rowCount() > 0);
}

void InspectionRoundDialog::openPrint() {
    // The print dialog gets only the rows the filter currently shows.
    execOwned(new PrintCheckSheetDialog(m_model->sheet(), m_model->shownRows(), m_today, this));
}

void InspectionRoundDialog::showRow(std::size_t sheetRow) {
    // A negative table row means the filter hides the row; both filters are reset with their
    // signals blocked, so applyFilter runs only once.
    if (m_model->tableRow(sheetRow) < 0) {
        const QSignalBlocker quietVehicle(m_vehicle);
        const QSignalBlocker quietUninspected(m_uninspected);
        m_vehicle->setCurrentIndex(0);
        m_uninspected->setChecked(false);
        applyFilter();
    }
    // The table row is looked up again, since the filter may have changed it.
    m_table->editRow(m_model->tableRow(sheetRow));
}

void InspectionRoundDialog::save() {
    InspectionSheet& sheet = m_model->sheet();
    // Rows already refused block saving, and the first one is opened so it can be corrected.
    if (const auto refused = sheet.refusedRows(); !refused.empty()) {
        showError(this, toQString(refusedRowsMessage(refused.size(), kRoundCounter)));
        showRow(refused.front());
        return;
    }
    const std::vector<std::size_t> rows = sheet.pendingRows();
    if (rows.empty()) {
        return;
    }
    // Warnings only ask: confirming saves anyway, while declining opens the first warned row.
    if (const auto warned = sheet.warnedRows();
        !warned.empty() && !askConfirmation(this, {QString::fromUtf8(kTreadWarningTitle),
                                                   toQString(warningQuestionText(sheet, warned)),
                                                   QString::fromUtf8(kSaveAnywayText)})) {
        showRow(warned.front());
        return;
    }
    try {
        // A BatchRefusal's index counts into rows, the list the records were made from; for
        // example, index 2 maps to sheet row rows[2].
        m_controller.saveTreadInspections(sheet.records(rows));
    } catch (const BatchRefusal& refusal) {
        // The refusals are marked on the sheet and every row is refreshed so that the refused rows
        // show their state.
        sheet.markRefusals(rows, refusal.refusals());
        m_model->refreshAll();
        showError(this, toQString(refusedRowsMessage(refusal.refusals().size(), kRoundCounter)));
        showRow(rows.at(refusal.refusals().front().index));
        return;
    } catch (...) {
        // Any other failure is shown as it is, and the dialog stays open with what was typed.
        showError(this, std::current_exception());
        return;
    }
    // Reached only after the controller has accepted the whole batch.
    accept();
}

bool InspectionRoundDialog::discardAllowed() {
    // With nothing pending the dialog closes at once; otherwise the discard question must be
    // confirmed.
    return m_model->sheet().pendingRows().empty() ||
           askConfirmation(this, {QString::fromUtf8(kDiscardTitle), QString::fromUtf8(kDiscardText),
                                  QString::fromUtf8(kDiscardConfirm), true});
}

// Overriding reject routes Cancel, Escape and closing the window through the discard question.
void InspectionRoundDialog::reject() {
    if (discardAllowed()) {
        QDialog::reject();
    }
}

} // namespace rolvane
