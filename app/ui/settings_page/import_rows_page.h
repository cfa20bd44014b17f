#pragma once

// The import wizard's last page: every data row checked on a worker thread (with a progress bar and
// a cancel), then shown with what it would do and what would be stored; the user unticks rows to
// leave out. Complete when rows are to be written and no ticked row is refused.

#include "presentation/import_preview.h"
#include "ui/settings_page/import_page.h"

#include <functional>
#include <memory>

class QLabel;
class QTableView;

namespace rolvane {

class AppController;
class ImportDraft;
class ImportPreviewModel;
class WorkPanel;

class ImportRowsPage : public ImportPage {
    Q_OBJECT
public:
    ImportRowsPage(ImportDraft& draft, AppController& controller, const Date& today,
                   QWidget* parent = nullptr);

    QString title() const override;
    bool isComplete() const override;
    bool isBusy() const override;
    // Checks the rows again, with the choices the pages before made.
    void enter() override;
    QWidget* firstControl() const override;
    QString forwardText() const override;

    // Makes what the ticked rows write on the worker thread (the page says it is importing), then
    // hands it to `write` on this thread: the store's.
    void prepareWrite(std::function<void(const ImportRecords&)> write);
    // The message that says what was written.
    QString doneMessage() const;

    QLabel* countsLabel() const { return m_counts; }
    QTableView* table() const { return m_table; }
    ImportPreviewModel* model() const { return m_model; }
    WorkPanel* checkingPanel() const { return m_checking; }

signals:
    // The rows were checked (or the check was cancelled or failed).
    void previewed();

private:
    void showCounts();

    ImportDraft& m_draft;
    AppController& m_controller;
    Date m_today;
    QLabel* m_counts;
    QLabel* m_blockedHint;
    WorkPanel* m_checking;
    WorkPanel* m_writing;
    QTableView* m_table;
    ImportPreviewModel* m_model;
};

} // namespace rolvane
