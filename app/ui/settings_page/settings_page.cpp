/*
 * Builds the settings screen as a scrolling column of cards: prediction drop-downs, brand options,
 * the store location, file actions and import. Each card is wired to the AppController. refresh()
 * copies the controller's settings, brand options and store location into the widgets, and the
 * constructor calls it once after every card exists. Each change to the controller goes through
 * runShowingFailure, which turns any exception into an error shown on the page. Backup, export and
 * restore run under a wait cursor. Imports run in a modal ImportWizard whose done message is shown
 * only when the wizard closes accepted.
 */
#include "ui/settings_page/settings_page.h"

#include "app_controller.h"
#include "domain/local_date_time.h"
#include "presentation/settings_texts.h"
#include "ui/common/busy_cursor.h"
#include "ui/common/buttons.h"
#include "ui/common/card.h"
#include "ui/common/choice_box.h"
#include "ui/common/confirmation.h"
#include "ui/common/fields.h"
#include "ui/common/file_chooser.h"
#include "ui/common/flow_layout.h"
#include "ui/common/formats.h"
#include "ui/common/modal.h"
#include "ui/common/page_header.h"
#include "ui/common/scroll_page.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/settings_page/add_brand_dialog.h"
#include "ui/settings_page/brand_options_card.h"
#include "ui/settings_page/card_heading.h"
#include "ui/settings_page/import_wizard.h"
#include "ui/settings_page/store_location_form.h"

#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rolvane {

namespace {

// Drop-downs wider than this only spread their short choices thin.
constexpr int kFieldMaximumWidth = 360;

// The object name goes on the ChoiceBox editor, not on the field, so a lookup by name finds the
// drop-down itself.
FormField* createChoiceField(const QString& label, const QString& objectName) {
    auto* field = new FormField(label, new ChoiceBox);
    field->editor()->setObjectName(objectName);
    field->setMaximumWidth(kFieldMaximumWidth);
    return field;
}

// findData returns -1 when no item carries the value, and an index of -1 clears the selection.
void selectValue(QComboBox* combo, int value) {
    // A stored value that is none of the choices shows as no choice.
    combo->setCurrentIndex(combo->findData(value));
}

// "averageMonthsField" for the key "average_months".
QString settingFieldName(const SettingDefinition& definition) {
    // Only the character right after an underscore is upper-cased, and every underscore is
    // dropped. A double underscore still upper-cases just one letter, a trailing one adds nothing,
    // and the first letter keeps its case.
    QString name;
    bool upper = false;
    for (const QChar c : QString::fromLatin1(definition.key)) {
        if (c == QLatin1Char('_')) {
            upper = true;
            continue;
        }
        name += upper ? c.toUpper() : c;
        upper = false;
    }
    return name + QStringLiteral("Field");
}

// Local wall-clock time to whole seconds, passed to the controller's backup and restore.
LocalDateTime localNow() {
    const QDateTime now = QDateTime::currentDateTime();
    return {fromQDate(now.date()), now.time().hour(), now.time().minute(), now.time().second()};
}

} // namespace

SettingsPage::SettingsPage(AppController& controller, QWidget* parent) : Screen(controller, parent) {
    setObjectName(QStringLiteral("settingsPage"));
    // The scroll page fills the screen edge to edge; the cards go into its column.
    auto* page = new ScrollPage(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    // This card is kept in a member so refresh() can give it the controller's brand options; its
    // add and delete requests come back to this page.
    m_brandOptions = new BrandOptionsCard;
    connect(m_brandOptions, &BrandOptionsCard::addRequested, this, &SettingsPage::addBrandOption);
    connect(m_brandOptions, &BrandOptionsCard::deleteRequested, this, &SettingsPage::deleteBrandOption);

    QVBoxLayout* column = page->column();
    column->addWidget(new PageHeader(QStringLiteral("設定・バックアップ"),
                                     QStringLiteral("予測条件の変更とデータ保全を行います。")));
    column->addWidget(createPredictionCard());
    column->addWidget(m_brandOptions);
    column->addWidget(createStorageCard());
    column->addWidget(createFileActionsCard());
    column->addWidget(createImportCard());
    column->addStretch();
    // refresh() runs last, once every box and label it fills exists.
    refresh();
}

QWidget* SettingsPage::createPredictionCard() {
    auto* card = new Card;
    card->setObjectName(QStringLiteral("predictionCard"));
    card->body()->setSpacing(16);
    // One drop-down per definition, in the order settingDefinitions gives. Each item carries the
    // stored integer as its data, so selectValue and saveSetting can map between values and
    // indices.
    for (const SettingDefinition& definition : settingDefinitions()) {
        auto* field = createChoiceField(toQString(definition.label), settingFieldName(definition));
        auto* box = static_cast<ChoiceBox*>(field->editor());
        for (const int value : definition.choices) {
            box->addItem(toQString(choiceText(definition, value)), value);
        }
        // Only the user's final choice writes; refresh() moves the selection without calling back.
        connect(box, &ChoiceBox::chosen, this,
                [this, setting = definition.setting](int index) { saveSetting(setting, index); });
        // refresh() and saveSetting find each drop-down here by its Setting.
        m_settingBoxes[definition.setting] = box;
        card->body()->addWidget(field);
    }
    return card;
}

QWidget* SettingsPage::createStorageCard() {
    auto* card = new Card;
    card->setObjectName(QStringLiteral("storageCard"));
    m_databasePath = createLabel({}, TextRole::body, card);
    m_databasePath->setObjectName(QStringLiteral("databasePath"));
    // Plain text shows a path containing < or & literally, and the label is selectable so the path
    // can be copied.
    m_databasePath->setTextFormat(Qt::PlainText);
    m_databasePath->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_databasePath->setCursor(Qt::IBeamCursor);
    QHBoxLayout* row =
        createCardHeading(card, QStringLiteral("folder"), QStringLiteral("データ保存先"), m_databasePath);
    card->body()->addLayout(row);
    // A program given a single store (the tests) offers no other.
    if (controller().offersStoreChoice()) {
        m_storeLocation = new StoreLocationForm(controller(), card);
        card->body()->addWidget(m_storeLocation);
    }
    return card;
}

QWidget* SettingsPage::createFileActionsCard() {
    auto* card = new Card;
    card->setObjectName(QStringLiteral("fileActionsCard"));
    m_backup =
        createButton(QStringLiteral("手動バックアップ"), ButtonVariant::filled, QStringLiteral("backup"));
    m_backup->setObjectName(QStringLiteral("backupButton"));
    m_restore = createButton(QStringLiteral("復元"), ButtonVariant::outlined, QStringLiteral("restore"));
    m_restore->setObjectName(QStringLiteral("restoreButton"));
    m_export =
        createButton(QStringLiteral("Excel出力"), ButtonVariant::outlined, QStringLiteral("table_view"));
    m_export->setObjectName(QStringLiteral("exportButton"));
    // Each button runs its operation directly on this page; the three handlers ask for a file or
    // folder before doing anything.
    connect(m_backup, &QPushButton::clicked, this, &SettingsPage::backup);
    connect(m_restore, &QPushButton::clicked, this, &SettingsPage::restore);
    connect(m_export, &QPushButton::clicked, this, &SettingsPage::exportExcel);

    auto* buttons = new QWidget(card);
    auto* flow = new FlowLayout(buttons, 12);
    flow->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* button : {m_backup, m_restore, m_export}) {
        flow->addWidget(button);
    }
    card->body()->addWidget(buttons);
    return card;
}

QWidget* SettingsPage::createImportCard() {
    auto* card = new Card;
    card->setObjectName(QStringLiteral("importCard"));
    auto* explanation = createLabel(
        QStringLiteral("表計算ソフトのタイヤ台帳やメーター記録（xlsx・ods・csv）を取り込みます。"),
        TextRole::muted, card);
    card->body()->addLayout(
        createCardHeading(card, QStringLiteral("upload_file"), QStringLiteral("取り込み"), explanation));
    m_importTires = createButton(QStringLiteral("タイヤを取り込み"), ButtonVariant::outlined,
                                 QStringLiteral("tire_repair"));
    m_importTires->setObjectName(QStringLiteral("importTiresButton"));
    m_importReadings = createButton(QStringLiteral("メーター記録を取り込み"), ButtonVariant::outlined,
                                    QStringLiteral("speed"));
    m_importReadings->setObjectName(QStringLiteral("importReadingsButton"));
    // Both buttons open the same wizard and differ only in the ImportKind they pass.
    connect(m_importTires, &QPushButton::clicked, this, [this] { importFromSpreadsheet(ImportKind::tires); });
    connect(m_importReadings, &QPushButton::clicked, this,
            [this] { importFromSpreadsheet(ImportKind::readings); });
    auto* buttons = new QWidget(card);
    auto* flow = new FlowLayout(buttons, 12);
    flow->addWidget(m_importTires);
    flow->addWidget(m_importReadings);
    card->body()->addWidget(buttons);
    return card;
}

// `done` is filled inside the callback while the wizard is still passed to it, and it is shown
// only when execOwned returns true.
void SettingsPage::importFromSpreadsheet(ImportKind kind) {
    QString done;
    if (execOwned(new ImportWizard(controller(), kind, today(), this),
                  [&](ImportWizard& wizard) { done = wizard.doneMessage(); })) {
        showMessage(this, done);
    }
}

void SettingsPage::refresh() {
    for (const auto& [setting, box] : m_settingBoxes) {
        // Each setting is shown by its stored integer. For example, a stored 7 when the choices
        // are 3, 6 and 12 leaves the box blank.
        selectValue(box, controller().setting(setting));
    }
    // The brand options and the store path are taken again on each refresh.
    m_brandOptions->setOptions(controller().brandOptions());
    m_databasePath->setText(toQString(controller().storeLocation()));
}

bool SettingsPage::runShowingFailure(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (...) {
        showError(this, std::current_exception());
        return false;
    }
}

void SettingsPage::saveSetting(Setting setting, int index) {
    // The index maps back to the stored integer through the item data set in createPredictionCard.
    const int value = m_settingBoxes.at(setting)->itemData(index).toInt();
    if (!runShowingFailure([&] { controller().setSetting(setting, value); })) {
        // The drop-down must not claim a value that was not stored.
        refresh();
    }
}

void SettingsPage::addBrandOption() {
    std::optional<std::string> name;
    // A cancelled dialog writes nothing, and neither does an accepted one that returns no name.
    if (!execOwned(new AddBrandDialog(this), [&](AddBrandDialog& dialog) { name = dialog.brandName(); })) {
        return;
    }
    if (name) {
        runShowingFailure([&] { controller().saveTireBrandOption(*name); });
    }
}

void SettingsPage::deleteBrandOption(const QString& name) {
    // The name is passed exactly as the card reports it.
    runShowingFailure([&] { controller().deleteTireBrandOption(toStdString(name)); });
}

void SettingsPage::backup() {
    writeIntoChosenFolder(
        QStringLiteral("バックアップ保存先を選択"),
        [this](const std::string& folder) { return controller().backup(folder, localNow()); },
        backupSavedMessage);
}

void SettingsPage::exportExcel() {
    writeIntoChosenFolder(
        QStringLiteral("Excel保存先を選択"),
        [this](const std::string& folder) { return controller().exportExcel(folder, today()); },
        excelExportedMessage);
}

// A cancelled folder chooser stops before anything is written.
void SettingsPage::writeIntoChosenFolder(const QString& title,
                                         const std::function<std::string(const std::string&)>& write,
                                         std::string (*saidWhere)(const std::string&)) {
    const auto folder = chooseFolder(this, title);
    if (!folder) {
        return;
    }
    runShowingFailure([&] {
        // The BusyCursor lives inside the lambda, so it is restored as the exception unwinds,
        // before runShowingFailure shows the error.
        BusyCursor busy;
        showLastingMessage(this, toQString(saidWhere(write(toStdString(*folder)))));
    });
}

void SettingsPage::restore() {
    // Only .db files are offered, and cancelling stops before the question is asked.
    const auto file =
        chooseOpenFile(this, QStringLiteral("復元するバックアップを選択"), {QStringLiteral("db")});
    if (!file) {
        return;
    }
    const Question question{QStringLiteral("バックアップを復元しますか？"),
                            toQString(restoreQuestionText(toStdString(*file))), QStringLiteral("復元")};
    // The restore runs only after the user confirms the question that names the chosen file.
    if (!askConfirmation(this, question)) {
        return;
    }
    runShowingFailure([&] {
        BusyCursor busy;
        controller().restore(toStdString(*file), localNow());
        showMessage(this, QString::fromUtf8(kRestoredMessage));
    });
}

} // namespace rolvane
