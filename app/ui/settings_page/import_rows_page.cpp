/*
 * Runs previewImport on a worker over the tires, vehicles and meter rows taken from the
 * controller, and shows the result in an ImportPreviewModel table. prepareWrite later turns the
 * ticked rows into records on a second worker and hands them to the caller's write function.
 * enter() must come first: it clears the model and fills it only when the check succeeds, and
 * prepareWrite reads the model's preview and ticks. Both WorkPanels feed isBusy, and tick changes
 * refresh the counts and the blocked hint.
 */
#include "ui/settings_page/import_rows_page.h"

#include "app_controller.h"
#include "presentation/import_draft.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/settings_page/import_preview_model.h"
#include "ui/settings_page/work_panel.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// The number of rows the header samples when it sizes columns to their contents.
constexpr int kRowsForColumnWidths = 200;

// Rows are selected whole; the frame Qt draws round the current cell would only clutter them.
class WholeRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

} // namespace

ImportRowsPage::ImportRowsPage(ImportDraft& draft, AppController& controller, const Date& today,
                               QWidget* parent)
    : ImportPage(parent), m_draft(draft), m_controller(controller), m_today(today),
      m_counts(createLabel({}, TextRole::body)), m_blockedHint(createLabel({}, TextRole::warning)),
      m_checking(new WorkPanel(QStringLiteral("行を確認中…"), QStringLiteral("確認を中止"))),
      m_writing(new WorkPanel(QStringLiteral("取り込み中…"), {})), m_table(new QTableView),
      m_model(new ImportPreviewModel(draft.kind(), this)) {
    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(24, 4, 24, 8);
    content->setSpacing(10);
    m_checking->setObjectName(QStringLiteral("checkProgress"));
    content->addWidget(m_checking);
    m_writing->setObjectName(QStringLiteral("writeProgress"));
    content->addWidget(m_writing);
    m_counts->setObjectName(QStringLiteral("importCounts"));
    content->addWidget(m_counts);
    m_blockedHint->setObjectName(QStringLiteral("blockedHint"));
    m_blockedHint->setWordWrap(true);
    m_blockedHint->hide();
    content->addWidget(m_blockedHint);
    m_table->setObjectName(QStringLiteral("previewTable"));
    m_table->setAccessibleName(QStringLiteral("取り込む内容"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->verticalHeader()->hide();
    // A fixed row height keeps a sheet of 100,000 rows quick to show.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(34);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Column widths from the first rows only: each row's cells are made when asked for.
    m_table->horizontalHeader()->setResizeContentsPrecision(kRowsForColumnWidths);
    m_table->setWordWrap(false);
    m_table->setItemDelegate(new WholeRowDelegate(m_table));
    content->addWidget(m_table, 1);

    connect(m_model, &ImportPreviewModel::tickedChanged, this, [this] {
        showCounts();
        emit completeChanged();
    });
    // Both panels pass their running state on, so the wizard reads isBusy and isComplete again.
    connect(m_checking, &WorkPanel::runningChanged, this, &ImportPage::completeChanged);
    connect(m_writing, &WorkPanel::runningChanged, this, [this] {
        // The table is disabled while records are built, so the ticks on screen cannot change
        // after the worker's copy of them was taken.
        m_table->setEnabled(!m_writing->isRunning());
        emit completeChanged();
    });
}

QString ImportRowsPage::title() const {
    return QStringLiteral("手順 3 / 3：取り込む内容の確認");
}

bool ImportRowsPage::isComplete() const {
    // Going on needs no work running, at least one row to write under the current ticks, and
    // importBlocked false for those ticks.
    return !isBusy() && rowsToWrite(m_model->rows(), m_model->ticked()) > 0 &&
           !importBlocked(m_model->rows(), m_model->ticked());
}

bool ImportRowsPage::isBusy() const {
    return m_checking->isRunning() || m_writing->isRunning();
}

void ImportRowsPage::enter() {
    // The old preview goes first, so a failed or cancelled check leaves an empty table rather than
    // stale rows.
    m_model->setPreview(nullptr);
    m_counts->clear();
    // The worker checks against copies: the store and the controller's lists stay on this thread.
    auto preview = std::make_shared<ImportPreview>();
    // The worker fills the shared preview slot; the finish callback hands it to the model only
    // when no failure came back.
    m_checking->start(
        [preview, kind = m_draft.kind(), source = m_draft.source(),
         context =
             ImportContext{m_controller.tires(), m_controller.vehicles(), m_controller.meterRows(), m_today}](
            WorkProgress& progress) { *preview = previewImport(kind, source, context, &progress); },
        [this, preview](std::exception_ptr failure) {
            if (!failure) {
                // setPreview ticks every row and emits tickedChanged, which fills the counts and
                // the hint.
                m_model->setPreview(preview);
                // Column widths are measured from at most kRowsForColumnWidths rows, as set in the
                // constructor.
                m_table->resizeColumnsToContents();
                // Starts keyboard users on the first row's tick. With no rows the index is invalid
                // and nothing is current.
                m_table->setCurrentIndex(m_model->index(0, ImportPreviewModel::tick));
            } else if (wasCancelled(failure)) {
                const QString cancelled =
                    QStringLiteral("行の確認を中止しました。戻って選び直すか、キャンセルしてください。");
                m_counts->setText(cancelled);
                showMessage(this, cancelled);
            } else {
                showError(this, failure);
            }
            // Emitted after success, cancel and failure alike.
            emit previewed();
        });
}

QWidget* ImportRowsPage::firstControl() const {
    return m_table;
}

QString ImportRowsPage::forwardText() const {
    return QStringLiteral("取り込む");
}

// The shared preview and a copy of the ticks go to the worker, which builds the records. write
// runs only when that succeeded; a failure shows an error and write is never called.
void ImportRowsPage::prepareWrite(std::function<void(const ImportRecords&)> write) {
    auto records = std::make_shared<ImportRecords>();
    m_writing->start([records, preview = m_model->sharedPreview(), ticked = m_model->ticked()](
                         WorkProgress&) { *records = recordsToImport(*preview, ticked); },
                     [this, records, write = std::move(write)](std::exception_ptr failure) {
                         if (failure) {
                             showError(this, failure);
                         } else {
                             write(*records);
                         }
                     });
}

QString ImportRowsPage::doneMessage() const {
    return toQString(importDoneMessage(m_draft.kind(), m_model->rows(), m_model->ticked()));
}

void ImportRowsPage::showCounts() {
    // With no preview, as right after enter(), only the hint is hidden; enter() clears the counts
    // itself.
    if (!m_model->preview()) {
        m_blockedHint->hide();
        return;
    }
    m_counts->setText(toQString(importCountsText(m_model->rows(), m_model->ticked())));
    const auto hint = importBlockedHint(m_model->rows(), m_model->ticked());
    // The text is set even when it is empty and hidden; the hint shows only when importBlockedHint
    // returns one.
    m_blockedHint->setText(toQString(hint.value_or("")));
    m_blockedHint->setVisible(hint.has_value());
}

} // namespace rolvane
