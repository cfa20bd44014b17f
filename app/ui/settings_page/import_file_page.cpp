/*
 * Lets the user pick a spreadsheet file, reads it through a WorkPanel, then shows its sheets,
 * header-row choices and first rows from the shared ImportDraft. The result reaches the draft only
 * in the finish callback. fileRead then reports a cancel or failure, redraws and emits
 * completeChanged and loaded. The three show methods form a chain (spreadsheet, header rows, sheet
 * rows), each redrawing from the draft. A sheet or header-row choice writes the draft and redraws
 * from its link of that chain.
 */
#include "ui/settings_page/import_file_page.h"

#include "app_controller.h"
#include "presentation/import_draft.h"
#include "ui/common/buttons.h"
#include "ui/common/fields.h"
#include "ui/common/file_chooser.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/settings_page/work_panel.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace rolvane {

// The three combo pointers start null and are taken from the ComboFields built in the body.
ImportFilePage::ImportFilePage(ImportDraft& draft, const QString& chooserTitle, QWidget* parent)
    : ImportPage(parent), m_draft(draft), m_chooserTitle(chooserTitle),
      m_chooseFile(createButton(QStringLiteral("ファイルを選択"), ButtonVariant::outlined,
                                QStringLiteral("upload_file"))),
      m_fileName(createLabel(QStringLiteral("xlsx・ods・csv のファイルを選んでください。"), TextRole::body)),
      m_reading(new WorkPanel(QStringLiteral("ファイルを読み込み中…"), QStringLiteral("読み込みを中止"))),
      m_sheet(nullptr), m_encoding(nullptr), m_headerRow(nullptr), m_sheetRows(new QTableWidget) {
    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(24, 4, 24, 8);
    content->setSpacing(14);

    m_chooseFile->setObjectName(QStringLiteral("chooseFileButton"));
    m_fileName->setObjectName(QStringLiteral("fileName"));
    m_fileName->setWordWrap(true);
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(12);
    fileRow->addWidget(m_chooseFile);
    fileRow->addWidget(m_fileName, 1);
    content->addLayout(fileRow);
    m_reading->setObjectName(QStringLiteral("readProgress"));
    content->addWidget(m_reading);

    auto* sheet = new ComboField(QStringLiteral("シート"));
    m_sheet = sheet->combo();
    m_sheet->setObjectName(QStringLiteral("sheetField"));
    auto* encoding = new ComboField(QStringLiteral("文字コード（csv）"));
    m_encoding = encoding->combo();
    m_encoding->setObjectName(QStringLiteral("encodingField"));
    // Each item carries its TextEncoding as int data, which readChosenFile reads back. Item 0,
    // automatic, is the one loadFile resets to.
    m_encoding->addItem(QStringLiteral("自動判別"), int(TextEncoding::automatic));
    m_encoding->addItem(QStringLiteral("UTF-8"), int(TextEncoding::utf8));
    m_encoding->addItem(QStringLiteral("Shift_JIS"), int(TextEncoding::shiftJis));
    auto* headerRow = new ComboField(QStringLiteral("見出しの行"));
    m_headerRow = headerRow->combo();
    m_headerRow->setObjectName(QStringLiteral("headerRowField"));
    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(16);
    choices->setVerticalSpacing(14);
    choices->addWidget(sheet, 0, 0);
    choices->addWidget(encoding, 0, 1);
    choices->addWidget(headerRow, 1, 0, 1, 2);
    choices->setColumnStretch(0, 1);
    choices->setColumnStretch(1, 1);
    content->addLayout(choices);

    // The sheet's first rows as they are, the header row in bold, so the user sees what is read.
    m_sheetRows->setObjectName(QStringLiteral("sheetPreview"));
    m_sheetRows->setAccessibleName(QStringLiteral("シートの先頭"));
    m_sheetRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sheetRows->setSelectionMode(QAbstractItemView::NoSelection);
    m_sheetRows->setFocusPolicy(Qt::NoFocus);
    m_sheetRows->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_sheetRows->verticalHeader()->setDefaultSectionSize(30);
    m_sheetRows->setWordWrap(false);
    content->addWidget(m_sheetRows, 1);

    connect(m_chooseFile, &QPushButton::clicked, this, &ImportFilePage::chooseFile);
    // The combo index serves as the sheet index because showSpreadsheet adds the sheets in the
    // spreadsheet's own order.
    connect(m_sheet, &QComboBox::activated, this, [this](int index) {
        m_draft.chooseSheet(std::size_t(index));
        showHeaderRows();
        emit completeChanged();
    });
    // A different encoding means the same path is cleared from the draft and read again.
    connect(m_encoding, &QComboBox::activated, this, &ImportFilePage::readChosenFile);
    connect(m_headerRow, &QComboBox::activated, this, [this](int row) {
        m_draft.chooseHeaderRow(std::size_t(row));
        showSheetRows();
        emit completeChanged();
    });
    // The choose button is off while a reading runs. completeChanged fires because both isComplete
    // and isBusy follow the panel.
    connect(m_reading, &WorkPanel::runningChanged, this, [this] {
        m_chooseFile->setEnabled(!m_reading->isRunning());
        emit completeChanged();
    });
    showSpreadsheet();
}

QString ImportFilePage::title() const {
    return QStringLiteral("手順 1 / 3：ファイルと見出しの行");
}

bool ImportFilePage::isComplete() const {
    return !isBusy() && m_draft.sheetChosen();
}

bool ImportFilePage::isBusy() const {
    return m_reading->isRunning();
}

QWidget* ImportFilePage::firstControl() const {
    return m_chooseFile;
}

void ImportFilePage::chooseFile() {
    const auto path = chooseOpenFile(this, m_chooserTitle,
                                     {QStringLiteral("xlsx"), QStringLiteral("ods"), QStringLiteral("csv")});
    // A dismissed file dialog yields no path and leaves the current file and draft as they are.
    if (path) {
        loadFile(*path);
    }
}

void ImportFilePage::loadFile(const QString& path) {
    m_path = path;
    // Every new file starts on automatic encoding; readChosenFile then enables the box for csv
    // only.
    m_encoding->setCurrentIndex(0);
    readChosenFile();
}

void ImportFilePage::readChosenFile() {
    // With no file yet, or a reading already running, the call does nothing, so an encoding change
    // made during a reading is dropped.
    if (m_path.isEmpty() || isBusy()) {
        return;
    }
    // What was read before goes: a failed reading leaves nothing of it on screen.
    m_draft.setSpreadsheet(nullptr);
    showSpreadsheet();
    m_fileName->setText(QFileInfo(m_path).fileName());
    const bool csv = m_path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    m_encoding->setEnabled(csv);
    // The worker writes its result into this shared slot and the finish callback reads it. Both
    // lambdas hold the pointer, so the slot outlives this call. If reading throws, the slot stays
    // null and the draft gets no spreadsheet.
    auto read = std::make_shared<std::shared_ptr<const Spreadsheet>>();
    SpreadsheetReading reading{TextEncoding(m_encoding->currentData().toInt()),
                               knownHeaderNames(m_draft.kind())};
    m_reading->start(
        [read, reading, path = toStdString(m_path)](WorkProgress& progress) mutable {
            reading.progress = &progress;
            *read = std::make_shared<const Spreadsheet>(AppController::readSpreadsheet(path, reading));
        },
        [this, read](std::exception_ptr failure) {
            // Set whether or not the work failed; a null result leaves the draft without a
            // spreadsheet.
            m_draft.setSpreadsheet(*read);
            fileRead(failure);
        });
}

void ImportFilePage::fileRead(const std::exception_ptr& failure) {
    // A cancel and a failure each mark the file name. On success the bare name set in
    // readChosenFile stays.
    if (wasCancelled(failure)) {
        m_fileName->setText(QFileInfo(m_path).fileName() + QStringLiteral("（読み込みを中止しました）"));
        showMessage(this, QStringLiteral("ファイルの読み込みを中止しました。"));
    } else if (failure) {
        m_fileName->setText(QFileInfo(m_path).fileName() + QStringLiteral("（読み込めません）"));
        showError(this, messageOf(failure));
    }
    showSpreadsheet();
    emit completeChanged();
    emit loaded();
}

void ImportFilePage::showSpreadsheet() {
    m_sheet->clear();
    if (const Spreadsheet* spreadsheet = m_draft.spreadsheet()) {
        for (const SpreadsheetSheet& sheet : spreadsheet->sheets) {
            m_sheet->addItem(toQString(sheet.name));
        }
        // Keeps the draft's chosen sheet if there is one, else shows the first.
        m_sheet->setCurrentIndex(int(m_draft.sheetIndex().value_or(0)));
    }
    showHeaderRows();
}

void ImportFilePage::showHeaderRows() {
    m_headerRow->clear();
    for (std::size_t row = 0; row < m_draft.headerRowChoices(); ++row) {
        m_headerRow->addItem(toQString(rowChoiceText(row, m_draft.sheet()->rows[row])));
    }
    // When the draft has no header row, the box shows no selection (index -1).
    m_headerRow->setCurrentIndex(m_draft.headerRow() ? int(*m_draft.headerRow()) : -1);
    showSheetRows();
}

void ImportFilePage::showSheetRows() {
    const SpreadsheetSheet* sheet = m_draft.sheet();
    const std::size_t shown = m_draft.headerRowChoices();
    std::size_t width = 0;
    for (std::size_t row = 0; row < shown; ++row) {
        // The table is as wide as the longest shown row. Rows of 3, 5 and 4 cells give 5 columns,
        // and the shorter rows leave their trailing cells empty.
        width = std::max(width, sheet->rows[row].size());
    }
    m_sheetRows->clear();
    m_sheetRows->setRowCount(int(shown));
    m_sheetRows->setColumnCount(int(width));
    for (std::size_t column = 0; column < width; ++column) {
        m_sheetRows->setHorizontalHeaderItem(int(column),
                                             new QTableWidgetItem(toQString(columnChoiceText(column, {}))));
    }
    for (std::size_t row = 0; row < shown; ++row) {
        for (std::size_t column = 0; column < sheet->rows[row].size(); ++column) {
            auto* item = new QTableWidgetItem(toQString(sheet->rows[row][column].displayText()));
            // Compares against the optional header row, so this holds only when a header row is
            // chosen and equals this row.
            if (row == m_draft.headerRow()) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_sheetRows->setItem(int(row), int(column), item);
        }
    }
    m_sheetRows->resizeColumnsToContents();
}

} // namespace rolvane
