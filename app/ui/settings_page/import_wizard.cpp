/*
 * Runs a three-page import dialog over a single ImportDraft that the wizard owns and every page
 * shares. A QStackedWidget holds the file, columns and rows pages, and goTo() makes one current,
 * relabels the step and the forward button, calls the page's enter() and moves focus to it. Each
 * page's completeChanged signal re-runs updateButtons(). On the last page, Next asks the rows page
 * to prepare the records and gets them back through a callback. importRows() writes them through
 * the controller and closes the dialog accepted; a failed write is shown and the dialog stays
 * open.
 */
#include "ui/settings_page/import_wizard.h"

#include "app_controller.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/buttons.h"
#include "ui/common/form_dialog.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/settings_page/import_columns_page.h"
#include "ui/settings_page/import_file_page.h"
#include "ui/settings_page/import_rows_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// The same text heads the window, the title label and the file page; any kind other than tires
// gets the meter-record title.
QString wizardTitle(ImportKind kind) {
    return kind == ImportKind::tires ? QStringLiteral("タイヤを取り込み")
                                     : QStringLiteral("メーター記録を取り込み");
}

} // namespace

// Members are built in declaration order, and m_draft is declared before the page pointers, so the
// draft exists before the pages that keep a reference to it.
ImportWizard::ImportWizard(AppController& controller, ImportKind kind, const Date& today, QWidget* parent)
    : QDialog(parent), m_controller(controller), m_draft(kind), m_pages(new QStackedWidget),
      m_stepLabel(createLabel({}, TextRole::subtitle)),
      m_filePage(new ImportFilePage(m_draft, wizardTitle(kind))),
      m_columnsPage(new ImportColumnsPage(m_draft)),
      m_rowsPage(new ImportRowsPage(m_draft, controller, today)),
      m_back(createButton(QStringLiteral("戻る"), ButtonVariant::text)),
      m_next(createButton(QStringLiteral("次へ"), ButtonVariant::filled)) {
    dialog_parts::prepare(this, wizardTitle(kind));
    setObjectName(QStringLiteral("importWizard"));
    resize(920, 640);

    // The stack index is the step number: 0 is the file, 1 the columns, 2 the rows. goForward
    // treats the last index as the write step.
    for (ImportPage* page : {static_cast<ImportPage*>(m_filePage), static_cast<ImportPage*>(m_columnsPage),
                             static_cast<ImportPage*>(m_rowsPage)}) {
        m_pages->addWidget(page);
        connect(page, &ImportPage::completeChanged, this, &ImportWizard::updateButtons);
    }
    // The wizard re-emits these page signals so callers can wait for the file read and the row
    // check without reaching into the pages.
    connect(m_filePage, &ImportFilePage::loaded, this, &ImportWizard::loaded);
    connect(m_rowsPage, &ImportRowsPage::previewed, this, &ImportWizard::previewed);

    auto* cancel = dialog_parts::createCancelButton(this);
    m_back->setObjectName(QStringLiteral("backButton"));
    m_next->setObjectName(QStringLiteral("nextButton"));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(24, 8, 24, 20);
    buttons->setSpacing(8);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* heading = dialog_parts::createTitle(wizardTitle(kind), this);
    heading->setContentsMargins(24, 24, 24, 0);
    m_stepLabel->setObjectName(QStringLiteral("stepLabel"));
    m_stepLabel->setContentsMargins(24, 0, 24, 4);
    layout->addWidget(heading);
    layout->addWidget(m_stepLabel);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // goTo clamps its argument, so Back on step 0 stays there; updateButtons also disables Back on
    // that step.
    connect(m_back, &QPushButton::clicked, this, [this] { goTo(step() - 1); });
    connect(m_next, &QPushButton::clicked, this, &ImportWizard::goForward);
    // Starting through goTo gives the first page the same label, forward text, enter() and focus
    // as any later move.
    goTo(0);
}

void ImportWizard::loadFile(const QString& path) {
    m_filePage->loadFile(path);
}

QPushButton* ImportWizard::chooseFileButton() const {
    return m_filePage->chooseFileButton();
}

QComboBox* ImportWizard::sheetBox() const {
    return m_filePage->sheetBox();
}

QComboBox* ImportWizard::encodingBox() const {
    return m_filePage->encodingBox();
}

QComboBox* ImportWizard::headerRowBox() const {
    return m_filePage->headerRowBox();
}

QTableWidget* ImportWizard::sheetPreview() const {
    return m_filePage->sheetPreview();
}

QComboBox* ImportWizard::fieldBox(ImportField field) const {
    return m_columnsPage->fieldBox(field);
}

QTableView* ImportWizard::previewTable() const {
    return m_rowsPage->table();
}

ImportPreviewModel* ImportWizard::previewModel() const {
    return m_rowsPage->model();
}

QLabel* ImportWizard::countsLabel() const {
    return m_rowsPage->countsLabel();
}

int ImportWizard::step() const {
    return m_pages->currentIndex();
}

ImportPage* ImportWizard::page(int step) const {
    return static_cast<ImportPage*>(m_pages->widget(step));
}

void ImportWizard::goTo(int next) {
    // With three pages, 3 becomes 2 and -1 becomes 0.
    next = std::clamp(next, 0, m_pages->count() - 1);
    m_pages->setCurrentIndex(next);
    ImportPage* shown = page(next);
    m_stepLabel->setText(shown->title());
    m_next->setText(shown->forwardText());
    m_next->setAccessibleName(shown->forwardText());
    // enter() runs after the page is current, so the rows page checks again with the earlier
    // pages' choices. updateButtons follows because enter() may change whether the page is
    // complete or busy.
    shown->enter();
    updateButtons();
    // Each step starts on its first control.
    shown->firstControl()->setFocus();
}

void ImportWizard::goForward() {
    // Completeness is checked again here instead of relying on the button's enabled state.
    if (!page(step())->isComplete()) {
        return;
    }
    if (step() == m_pages->count() - 1) {
        // Nothing is written yet: the dialog stays open until prepareWrite calls back, and
        // importRows is what closes it.
        m_rowsPage->prepareWrite([this](const ImportRecords& records) { importRows(records); });
    } else {
        goTo(step() + 1);
    }
}

void ImportWizard::updateButtons() {
    m_next->setEnabled(page(step())->isComplete());
    // Back is locked while the current page reports busy, such as while rows are checked or
    // prepared.
    m_back->setEnabled(step() > 0 && !page(step())->isBusy());
}

void ImportWizard::write(const std::vector<Tire>& tires) {
    m_controller.saveTires(tires);
}

void ImportWizard::write(const std::vector<MeterRecord>& readings) {
    m_controller.saveMeterRecords(readings);
}

void ImportWizard::importRows(const ImportRecords& records) {
    try {
        const BusyCursor busy;
        // std::visit picks the write overload from the alternative the records hold: Tire rows go
        // to saveTires and MeterRecord rows go to saveMeterRecords.
        std::visit([this](const auto& rows) { write(rows); }, records);
        // The message is stored before accept(), so doneMessage() is already set when the dialog's
        // exec returns.
        m_doneMessage = m_rowsPage->doneMessage();
        accept();
    } catch (...) {
        // The BusyCursor is destroyed as the try block unwinds, before the error is shown. If the
        // write throws, m_doneMessage keeps its previous value.
        showError(this, std::current_exception());
    }
}

} // namespace rolvane
