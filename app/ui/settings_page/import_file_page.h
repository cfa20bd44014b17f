#pragma once

// The import wizard's first page: the file (read on a worker thread, with a cancel), for csv its
// encoding, the sheet and its header row, and the sheet's first rows as they were read.

#include "ui/settings_page/import_page.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace rolvane {

class ImportDraft;
class WorkPanel;

class ImportFilePage : public ImportPage {
    Q_OBJECT
public:
    ImportFilePage(ImportDraft& draft, const QString& chooserTitle, QWidget* parent = nullptr);

    QString title() const override;
    bool isComplete() const override;
    bool isBusy() const override;
    QWidget* firstControl() const override;

    // Reads this file as if the user had chosen it; loaded() follows when it is read (or refused).
    void loadFile(const QString& path);

    QPushButton* chooseFileButton() const { return m_chooseFile; }
    QLabel* fileName() const { return m_fileName; }
    QComboBox* sheetBox() const { return m_sheet; }
    QComboBox* encodingBox() const { return m_encoding; }
    QComboBox* headerRowBox() const { return m_headerRow; }
    QTableWidget* sheetPreview() const { return m_sheetRows; }
    WorkPanel* readingPanel() const { return m_reading; }

signals:
    void loaded();

private:
    void chooseFile();
    void readChosenFile();
    void fileRead(const std::exception_ptr& failure);
    // The sheet list, the header-row choices and the sheet's first rows, from the draft.
    void showSpreadsheet();
    void showHeaderRows();
    void showSheetRows();

    ImportDraft& m_draft;
    QString m_chooserTitle;
    QString m_path;
    QPushButton* m_chooseFile;
    QLabel* m_fileName;
    WorkPanel* m_reading;
    QComboBox* m_sheet;
    QComboBox* m_encoding;
    QComboBox* m_headerRow;
    QTableWidget* m_sheetRows;
};

} // namespace rolvane
