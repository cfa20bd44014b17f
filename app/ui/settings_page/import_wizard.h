#pragma once

// The import wizard: choose a spreadsheet (and its sheet, its header row, for csv its encoding), match
// its columns to the fields, look at what each row would do, then write every row to add in one go.
// The file is read on a worker thread, so a large sheet keeps the window responsive.

#include "domain/date.h"
#include "domain/spreadsheet.h"
#include "presentation/import_preview.h"

#include <QDialog>
#include <QFutureWatcher>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTableWidget;

namespace rolvane {

class AppController;
class ImportPreviewModel;

class ImportWizard : public QDialog {
    Q_OBJECT
public:
    ImportWizard(AppController& controller, ImportKind kind, const Date& today, QWidget* parent);
    ~ImportWizard() override;

    // What was imported, for the screen to say once the wizard closed accepted.
    const QString& doneMessage() const { return m_doneMessage; }

    // Reads this file as if the user had chosen it; loaded() follows when it is read (or refused).
    void loadFile(const QString& path);

    int step() const;
    QPushButton* chooseFileButton() const { return m_chooseFile; }
    QComboBox* sheetBox() const { return m_sheet; }
    QComboBox* encodingBox() const { return m_encoding; }
    QComboBox* headerRowBox() const { return m_headerRow; }
    QTableWidget* sheetPreview() const { return m_sheetRows; }
    QComboBox* fieldBox(ImportField field) const;
    QTableView* previewTable() const { return m_table; }
    ImportPreviewModel* previewModel() const { return m_model; }
    QLabel* countsLabel() const { return m_counts; }
    QPushButton* backButton() const { return m_back; }
    QPushButton* nextButton() const { return m_next; }

signals:
    void loaded();

private:
    struct ReadResult {
        std::optional<Spreadsheet> spreadsheet;
        std::string failure;
    };

    QWidget* createFilePage();
    QWidget* createMappingPage();
    QWidget* createPreviewPage();

    void chooseFile();
    void readChosenFile();
    void fileRead();
    // The chosen sheet's first rows; with `detectHeader` its header row is found again.
    void showSheet(bool detectHeader);
    void matchFieldsToColumns();
    void showPreview();
    void goTo(int step);
    void goForward();
    void updateButtons();
    void importRows();

    const SpreadsheetSheet* currentSheet() const;
    std::optional<std::size_t> headerRowIndex() const;
    std::vector<std::optional<std::size_t>> chosenColumns() const;
    bool requiredFieldsChosen() const;

    AppController& m_controller;
    ImportKind m_kind;
    Date m_today;
    QString m_path;
    std::optional<Spreadsheet> m_spreadsheet;
    std::unique_ptr<QFutureWatcher<ReadResult>> m_reading;
    TireImportPreview m_tirePreview;
    ReadingImportPreview m_readingPreview;
    QString m_doneMessage;

    QStackedWidget* m_pages;
    QLabel* m_stepLabel;
    QLabel* m_fileName;
    QPushButton* m_chooseFile;
    QComboBox* m_sheet;
    QComboBox* m_encoding;
    QComboBox* m_headerRow;
    QTableWidget* m_sheetRows;
    QProgressBar* m_progress;
    std::vector<QComboBox*> m_fieldBoxes;
    QLabel* m_counts;
    QLabel* m_blockedHint;
    QTableView* m_table;
    ImportPreviewModel* m_model;
    QPushButton* m_back;
    QPushButton* m_next;
};

} // namespace rolvane
