/*
 * Offers the check sheet of a fixed list of sheet rows in two layouts and sends it to a PDF file,
 * a print preview or a printer. Each output rebuilds the pages through checkSheet() from the radio
 * button checked at that moment, so changing the layout needs no other bookkeeping. The dialog
 * keeps a reference to the sheet, which must therefore outlive it, and owns its row list.
 */
#include "ui/inspection_round/print_check_sheet_dialog.h"

#include "ui/common/buttons.h"
#include "ui/common/file_chooser.h"
#include "ui/common/form_dialog.h"
#include "ui/common/formats.h"
#include "ui/common/print_dialogs.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/inspection_round/check_sheet_painter.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// The radio button is created without a parent; adding it to the dialog's layout reparents it.
QRadioButton* layoutButton(const char* text, const char* objectName) {
    auto* button = new QRadioButton(QString::fromUtf8(text));
    button->setObjectName(QString::fromLatin1(objectName));
    button->setAccessibleName(button->text());
    return button;
}

} // namespace

PrintCheckSheetDialog::PrintCheckSheetDialog(const InspectionSheet& sheet, std::vector<std::size_t> rows,
                                             const Date& today, QWidget* parent)
    : QDialog(parent), m_sheet(sheet), m_rows(std::move(rows)), m_today(today),
      m_perVehicle(layoutButton(kPerVehicleLayoutText, "perVehicleLayout")),
      m_fleetList(layoutButton(kFleetListLayoutText, "fleetListLayout")),
      m_pdf(createButton(QStringLiteral("PDFに保存"), ButtonVariant::outlined,
                         QStringLiteral("picture_as_pdf"))),
      m_preview(
          createButton(QStringLiteral("プレビュー"), ButtonVariant::outlined, QStringLiteral("preview"))),
      m_print(createButton(QStringLiteral("印刷"), ButtonVariant::filled, QStringLiteral("print"))) {
    dialog_parts::prepare(this, QString::fromUtf8(kCheckSheetTitle));
    setObjectName(QStringLiteral("printCheckSheetDialog"));
    m_pdf->setObjectName(QStringLiteral("pdfButton"));
    m_preview->setObjectName(QStringLiteral("previewButton"));
    m_print->setObjectName(QStringLiteral("printButton"));
    // The group makes the two layouts exclusive, and per-vehicle is the starting choice.
    auto* group = new QButtonGroup(this);
    group->addButton(m_perVehicle);
    group->addButton(m_fleetList);
    m_perVehicle->setChecked(true);

    // This fleet-list build serves only the count label: the first page's subtitle fills its
    // placeholder, and with no pages the label uses タイヤ instead.
    const CheckSheet list = rolvane::checkSheet(m_sheet, m_rows, CheckSheetLayout::fleetList, m_today);
    auto* count = createLabel(
        QStringLiteral("表示中の%1を、点検一括入力と同じ順に印刷します。")
            .arg(list.pages.empty() ? QStringLiteral("タイヤ") : toQString(list.pages.front().subtitle)),
        TextRole::muted);
    count->setObjectName(QStringLiteral("printCount"));
    auto* cancel = dialog_parts::createCancelButton(this);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(m_pdf);
    buttons->addWidget(m_preview);
    buttons->addWidget(m_print);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 20);
    layout->setSpacing(12);
    layout->addWidget(dialog_parts::createTitle(QString::fromUtf8(kCheckSheetTitle), this));
    layout->addWidget(count);
    layout->addWidget(m_perVehicle);
    layout->addWidget(m_fleetList);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    // With no rows, all three outputs stay disabled, so only cancel is left.
    const bool empty = m_rows.empty();
    for (QPushButton* button : {m_pdf, m_preview, m_print}) {
        button->setEnabled(!empty);
    }
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pdf, &QPushButton::clicked, this, &PrintCheckSheetDialog::saveAsPdf);
    connect(m_preview, &QPushButton::clicked, this, &PrintCheckSheetDialog::preview);
    connect(m_print, &QPushButton::clicked, this, &PrintCheckSheetDialog::print);
    m_perVehicle->setFocus();
}

CheckSheet PrintCheckSheetDialog::checkSheet() const {
    return rolvane::checkSheet(
        m_sheet, m_rows,
        m_fleetList->isChecked() ? CheckSheetLayout::fleetList : CheckSheetLayout::perVehicle, m_today);
}

// A cancelled file choice returns quietly. A failed write shows an error and keeps the dialog open
// for another try. On success the message goes to the parent when there is one, so it is shown on
// a widget that stays open after accept() closes this dialog.
void PrintCheckSheetDialog::saveAsPdf() {
    const auto path = chooseSaveFile(this, QStringLiteral("PDFに保存"),
                                     toQString(checkSheetFileName(m_today)), QStringLiteral("pdf"));
    if (!path) {
        return;
    }
    if (!writeCheckSheetPdf(*path, checkSheet())) {
        showError(this, toQString(checkSheetSaveFailure()));
        return;
    }
    showLastingMessage(parentWidget() ? parentWidget() : this,
                       toQString(checkSheetSavedMessage(toStdString(*path))));
    accept();
}

void PrintCheckSheetDialog::preview() {
    QPrinter printer(QPrinter::HighResolution);
    const CheckSheet paper = checkSheet();
    // The callback holds paper by reference, and that reference is valid only within this call.
    showPrintPreview(this, printer, [&paper](QPrinter* target) { paintCheckSheet(*target, paper); });
}

// Declining the printer dialog leaves this dialog open, and a failed paint shows an error and
// leaves it open as well; only a successful print accepts.
void PrintCheckSheetDialog::print() {
    QPrinter printer(QPrinter::HighResolution);
    if (!askPrinter(this, printer)) {
        return;
    }
    if (!paintCheckSheet(printer, checkSheet())) {
        showError(this, toQString(checkSheetPrintFailure()));
        return;
    }
    accept();
}

} // namespace rolvane
