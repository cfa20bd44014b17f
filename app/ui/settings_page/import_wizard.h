#pragma once

// The import wizard: three pages over one ImportDraft — the file (its sheet and header row), the
// column of each field, then what each row would do — and one write of every row to add. Each page
// says whether it is complete; the wizard moves between them. Reading the file and checking the rows
// run on a worker thread, so a large sheet keeps the window responsive; the write, on the thread
// that owns the store, is one transaction.

#include "domain/date.h"
#include "presentation/import_draft.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTableWidget;

namespace rolvane {

class AppController;
class ImportColumnsPage;
class ImportFilePage;
class ImportPage;
class ImportPreviewModel;
class ImportRowsPage;

class ImportWizard : public QDialog {
    Q_OBJECT
public:
    ImportWizard(AppController& controller, ImportKind kind, const Date& today, QWidget* parent);

    // What was imported, for the screen to say once the wizard closed accepted.
    const QString& doneMessage() const { return m_doneMessage; }

    // Reads this file as if the user had chosen it; loaded() follows when it is read (or refused).
    void loadFile(const QString& path);

    int step() const;
    ImportFilePage* filePage() const { return m_filePage; }
    ImportRowsPage* rowsPage() const { return m_rowsPage; }
    QPushButton* chooseFileButton() const;
    QComboBox* sheetBox() const;
    QComboBox* encodingBox() const;
    QComboBox* headerRowBox() const;
    QTableWidget* sheetPreview() const;
    QComboBox* fieldBox(ImportField field) const;
    QTableView* previewTable() const;
    ImportPreviewModel* previewModel() const;
    QLabel* countsLabel() const;
    QPushButton* backButton() const { return m_back; }
    QPushButton* nextButton() const { return m_next; }

signals:
    void loaded();
    // The rows of the last page were checked.
    void previewed();

private:
    ImportPage* page(int step) const;
    void goTo(int step);
    void goForward();
    void updateButtons();
    // The single write of the rows to add, on this thread: the store's.
    void importRows(const ImportRecords& records);
    void write(const std::vector<Tire>& tires);
    void write(const std::vector<MeterRecord>& readings);

    AppController& m_controller;
    ImportDraft m_draft;
    QString m_doneMessage;

    QStackedWidget* m_pages;
    QLabel* m_stepLabel;
    ImportFilePage* m_filePage;
    ImportColumnsPage* m_columnsPage;
    ImportRowsPage* m_rowsPage;
    QPushButton* m_back;
    QPushButton* m_next;
};

} // namespace rolvane
