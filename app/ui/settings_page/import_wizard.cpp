#include "ui/settings_page/import_wizard.h"

#include "app_controller.h"
#include "presentation/import_mapping.h"
#include "ui/common/buttons.h"
#include "ui/common/fields.h"
#include "ui/common/file_chooser.h"
#include "ui/common/form_dialog.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/settings_page/import_preview_model.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace rolvane {

namespace {

enum Step { fileStep, mappingStep, previewStep };

const QString kStepTitles[] = {QStringLiteral("手順 1 / 3：ファイルと見出しの行"),
                               QStringLiteral("手順 2 / 3：列の対応"),
                               QStringLiteral("手順 3 / 3：取り込む内容の確認")};

QString wizardTitle(ImportKind kind) {
    return kind == ImportKind::tires ? QStringLiteral("タイヤを取り込み")
                                     : QStringLiteral("メーター記録を取り込み");
}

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

// A padded page; the mapping page scrolls when its drop-downs outgrow the dialog.
QWidget* padded(QLayout* content) {
    auto* page = new QWidget;
    content->setContentsMargins(24, 4, 24, 8);
    page->setLayout(content);
    return page;
}

} // namespace

ImportWizard::ImportWizard(AppController& controller, ImportKind kind, const Date& today, QWidget* parent)
    : QDialog(parent), m_controller(controller), m_kind(kind), m_today(today), m_pages(new QStackedWidget),
      m_stepLabel(createLabel({}, TextRole::subtitle)), m_fileName(createLabel({}, TextRole::body)),
      m_chooseFile(createButton(QStringLiteral("ファイルを選択"), ButtonVariant::outlined,
                                QStringLiteral("upload_file"))),
      m_sheet(nullptr), m_encoding(nullptr), m_headerRow(nullptr), m_sheetRows(new QTableWidget),
      m_progress(new QProgressBar), m_counts(createLabel({}, TextRole::body)),
      m_blockedHint(createLabel({}, TextRole::warning)), m_table(new QTableView),
      m_model(new ImportPreviewModel(kind, this)),
      m_back(createButton(QStringLiteral("戻る"), ButtonVariant::text)),
      m_next(createButton(QStringLiteral("次へ"), ButtonVariant::filled)) {
    dialog_parts::prepare(this, wizardTitle(kind));
    setObjectName(QStringLiteral("importWizard"));
    resize(920, 640);

    m_pages->addWidget(createFilePage());
    m_pages->addWidget(createMappingPage());
    m_pages->addWidget(createPreviewPage());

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
    connect(m_back, &QPushButton::clicked, this, [this] { goTo(step() - 1); });
    connect(m_next, &QPushButton::clicked, this, &ImportWizard::goForward);
    goTo(fileStep);
}

ImportWizard::~ImportWizard() {
    // A read still running finishes into nothing.
    if (m_reading) {
        m_reading->disconnect(this);
        m_reading->waitForFinished();
    }
}

QWidget* ImportWizard::createFilePage() {
    auto* content = new QVBoxLayout;
    content->setSpacing(14);

    m_chooseFile->setObjectName(QStringLiteral("chooseFileButton"));
    m_fileName->setObjectName(QStringLiteral("fileName"));
    m_fileName->setText(QStringLiteral("xlsx・ods・csv のファイルを選んでください。"));
    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(12);
    fileRow->addWidget(m_chooseFile);
    fileRow->addWidget(m_fileName, 1);
    content->addLayout(fileRow);

    m_progress->setObjectName(QStringLiteral("readProgress"));
    m_progress->setAccessibleName(QStringLiteral("ファイルを読み込み中"));
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(6);
    m_progress->hide();
    content->addWidget(m_progress);

    auto* sheet = new ComboField(QStringLiteral("シート"));
    m_sheet = sheet->combo();
    m_sheet->setObjectName(QStringLiteral("sheetField"));
    auto* encoding = new ComboField(QStringLiteral("文字コード（csv）"));
    m_encoding = encoding->combo();
    m_encoding->setObjectName(QStringLiteral("encodingField"));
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

    connect(m_chooseFile, &QPushButton::clicked, this, &ImportWizard::chooseFile);
    connect(m_sheet, &QComboBox::activated, this, [this] { showSheet(true); });
    connect(m_encoding, &QComboBox::activated, this, &ImportWizard::readChosenFile);
    connect(m_headerRow, &QComboBox::activated, this, [this] { showSheet(false); });
    return padded(content);
}

QWidget* ImportWizard::createMappingPage() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(14);
    const auto& fields = importFields(m_kind);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        auto* field = new ComboField(toQString(fieldChoiceLabel(fields[i])));
        field->combo()->setObjectName(QStringLiteral("fieldBox%1").arg(i));
        connect(field->combo(), &QComboBox::activated, this, &ImportWizard::updateButtons);
        m_fieldBoxes.push_back(field->combo());
        grid->addWidget(field, int(i / 2), int(i % 2));
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(int((fields.size() + 1) / 2), 1);
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("mappingScroll"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    QWidget* form = padded(grid);
    form->setObjectName(QStringLiteral("dialogForm"));
    area->setWidget(form);
    return area;
}

QWidget* ImportWizard::createPreviewPage() {
    auto* content = new QVBoxLayout;
    content->setSpacing(10);
    m_counts->setObjectName(QStringLiteral("importCounts"));
    content->addWidget(m_counts);
    m_blockedHint->setObjectName(QStringLiteral("blockedHint"));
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
    m_table->setWordWrap(false);
    m_table->setItemDelegate(new WholeRowDelegate(m_table));
    content->addWidget(m_table, 1);
    connect(m_model, &ImportPreviewModel::tickedChanged, this, [this] {
        m_counts->setText(toQString(importCountsText(m_model->rows(), m_model->ticked())));
        const auto hint = importBlockedHint(m_model->rows(), m_model->ticked());
        m_blockedHint->setText(toQString(hint.value_or("")));
        m_blockedHint->setVisible(hint.has_value());
        updateButtons();
    });
    return padded(content);
}

int ImportWizard::step() const {
    return m_pages->currentIndex();
}

QComboBox* ImportWizard::fieldBox(ImportField field) const {
    const auto& fields = importFields(m_kind);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].field == field) {
            return m_fieldBoxes[i];
        }
    }
    return nullptr;
}

void ImportWizard::chooseFile() {
    const auto path = chooseOpenFile(this, wizardTitle(m_kind),
                                     {QStringLiteral("xlsx"), QStringLiteral("ods"), QStringLiteral("csv")});
    if (path) {
        loadFile(*path);
    }
}

void ImportWizard::loadFile(const QString& path) {
    m_path = path;
    m_encoding->setCurrentIndex(0);
    readChosenFile();
}

void ImportWizard::readChosenFile() {
    if (m_path.isEmpty() || m_reading) {
        return;
    }
    m_spreadsheet.reset();
    m_fileName->setText(QFileInfo(m_path).fileName());
    m_progress->show();
    updateButtons();
    const std::string path = toStdString(m_path);
    SpreadsheetReading reading{TextEncoding(m_encoding->currentData().toInt()), knownHeaderNames(m_kind)};
    m_reading = std::make_unique<QFutureWatcher<ReadResult>>();
    connect(m_reading.get(), &QFutureWatcher<ReadResult>::finished, this, &ImportWizard::fileRead);
    m_reading->setFuture(QtConcurrent::run([path, reading] {
        ReadResult result;
        try {
            result.spreadsheet = AppController::readSpreadsheet(path, reading);
        } catch (const std::exception& failure) {
            result.failure = failure.what();
        }
        return result;
    }));
}

void ImportWizard::fileRead() {
    ReadResult result = m_reading->result();
    m_reading.reset();
    m_progress->hide();
    if (!result.spreadsheet) {
        m_fileName->setText(QFileInfo(m_path).fileName() + QStringLiteral("（読み込めません）"));
        showError(this, toQString(result.failure));
    } else {
        m_spreadsheet = std::move(result.spreadsheet);
        m_sheet->clear();
        for (const SpreadsheetSheet& sheet : m_spreadsheet->sheets) {
            m_sheet->addItem(toQString(sheet.name));
        }
        m_sheet->setCurrentIndex(int(defaultSheetIndex(m_kind, *m_spreadsheet)));
        showSheet(true);
    }
    const bool csv = m_path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    m_encoding->setEnabled(csv);
    updateButtons();
    emit loaded();
}

const SpreadsheetSheet* ImportWizard::currentSheet() const {
    if (!m_spreadsheet || m_sheet->currentIndex() < 0 ||
        std::size_t(m_sheet->currentIndex()) >= m_spreadsheet->sheets.size()) {
        return nullptr;
    }
    return &m_spreadsheet->sheets[std::size_t(m_sheet->currentIndex())];
}

std::optional<std::size_t> ImportWizard::headerRowIndex() const {
    const SpreadsheetSheet* sheet = currentSheet();
    if (!sheet || sheet->rows.empty()) {
        return std::nullopt;
    }
    if (m_headerRow->currentIndex() < 0) {
        return std::nullopt;
    }
    return std::size_t(m_headerRow->currentIndex());
}

void ImportWizard::showSheet(bool detectHeader) {
    const SpreadsheetSheet* sheet = currentSheet();
    if (detectHeader) {
        m_headerRow->clear();
        const std::size_t rows = sheet ? std::min(sheet->rows.size(), kHeaderRowChoices) : 0;
        for (std::size_t row = 0; row < rows; ++row) {
            m_headerRow->addItem(toQString(rowChoiceText(row, sheet->rows[row])));
        }
        const std::size_t detected = sheet ? detectHeaderRow(m_kind, *sheet).value_or(0) : 0;
        m_headerRow->setCurrentIndex(rows == 0 ? -1 : int(std::min(detected, rows - 1)));
    }
    const auto header = headerRowIndex();
    const std::size_t shown = sheet ? std::min<std::size_t>(sheet->rows.size(), kHeaderRowChoices) : 0;
    std::size_t width = 0;
    for (std::size_t row = 0; row < shown; ++row) {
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
            if (header && row == *header) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            m_sheetRows->setItem(int(row), int(column), item);
        }
    }
    m_sheetRows->resizeColumnsToContents();
    matchFieldsToColumns();
}

void ImportWizard::matchFieldsToColumns() {
    const SpreadsheetSheet* sheet = currentSheet();
    const auto header = headerRowIndex();
    const SpreadsheetRow none;
    const SpreadsheetRow& row = sheet && header && *header < sheet->rows.size() ? sheet->rows[*header] : none;
    std::size_t width = row.size();
    if (sheet) {
        for (const SpreadsheetRow& r : sheet->rows) {
            width = std::max(width, r.size());
        }
    }
    const auto matched = matchColumns(m_kind, row);
    for (std::size_t i = 0; i < m_fieldBoxes.size(); ++i) {
        QComboBox* box = m_fieldBoxes[i];
        box->clear();
        box->addItem(QStringLiteral("（取り込まない）"), -1);
        for (std::size_t column = 0; column < width; ++column) {
            box->addItem(toQString(columnChoiceText(column, row)), int(column));
        }
        box->setCurrentIndex(matched[i] ? int(*matched[i]) + 1 : 0);
    }
    updateButtons();
}

std::vector<std::optional<std::size_t>> ImportWizard::chosenColumns() const {
    std::vector<std::optional<std::size_t>> columns;
    for (const QComboBox* box : m_fieldBoxes) {
        const int column = box->currentData().toInt();
        columns.push_back(column >= 0 ? std::optional(std::size_t(column)) : std::nullopt);
    }
    return columns;
}

bool ImportWizard::requiredFieldsChosen() const {
    const auto& fields = importFields(m_kind);
    const auto columns = chosenColumns();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].required && !columns[i]) {
            return false;
        }
    }
    return true;
}

void ImportWizard::showPreview() {
    const SpreadsheetSheet& sheet = *currentSheet();
    const std::size_t header = *headerRowIndex();
    if (m_kind == ImportKind::tires) {
        m_tirePreview = previewTireImport(sheet, header, chosenColumns(), m_controller.tires(), m_today);
        m_model->setRows(m_tirePreview.rows);
    } else {
        m_readingPreview = previewReadingImport(sheet, header, chosenColumns(), m_controller.vehicles(),
                                                m_controller.meterRows());
        m_model->setRows(m_readingPreview.rows);
    }
    m_table->resizeColumnsToContents();
    m_table->setCurrentIndex(m_model->index(0, ImportPreviewModel::tick));
}

void ImportWizard::goTo(int next) {
    next = std::clamp(next, int(fileStep), int(previewStep));
    if (next == previewStep) {
        showPreview();
    }
    m_pages->setCurrentIndex(next);
    m_stepLabel->setText(kStepTitles[next]);
    m_next->setText(next == previewStep ? QStringLiteral("取り込む") : QStringLiteral("次へ"));
    updateButtons();
    // Each step starts on its first control.
    QWidget* first = next == fileStep      ? static_cast<QWidget*>(m_chooseFile)
                     : next == mappingStep ? static_cast<QWidget*>(m_fieldBoxes.front())
                                           : static_cast<QWidget*>(m_table);
    first->setFocus();
}

void ImportWizard::goForward() {
    if (step() == previewStep) {
        importRows();
    } else {
        goTo(step() + 1);
    }
}

void ImportWizard::updateButtons() {
    const SpreadsheetSheet* sheet = currentSheet();
    const auto header = headerRowIndex();
    const bool fileReady = !m_reading && sheet && header && *header < sheet->rows.size();
    bool ready = false;
    switch (step()) {
    case fileStep:
        ready = fileReady;
        break;
    case mappingStep:
        ready = fileReady && requiredFieldsChosen();
        break;
    case previewStep: {
        const std::size_t toAdd = m_kind == ImportKind::tires
                                      ? tiresToImport(m_tirePreview, m_model->ticked()).size()
                                      : readingsToImport(m_readingPreview, m_model->ticked()).size();
        ready = toAdd > 0 && !importBlocked(m_model->rows(), m_model->ticked());
        break;
    }
    }
    m_next->setEnabled(ready);
    m_back->setEnabled(step() != fileStep);
    m_chooseFile->setEnabled(!m_reading);
}

void ImportWizard::importRows() {
    try {
        std::size_t added = 0;
        if (m_kind == ImportKind::tires) {
            const std::vector<Tire> tires = tiresToImport(m_tirePreview, m_model->ticked());
            m_controller.importTires(tires);
            added = tires.size();
        } else {
            const std::vector<MeterRecord> readings = readingsToImport(m_readingPreview, m_model->ticked());
            m_controller.saveMeters(readings);
            added = readings.size();
        }
        m_doneMessage = toQString(importDoneMessage(m_kind, added, m_model->rows().size() - added));
        accept();
    } catch (...) {
        showError(this, std::current_exception());
    }
}

} // namespace rolvane
