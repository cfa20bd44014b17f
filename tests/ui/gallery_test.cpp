// Renders every screen (and, as they come, the main dialogs) from the sample fleet to PNG files in
// $ROLVANE_GALLERY_DIR, at the window sizes users run: look at them after every change of the look.
// To add a picture, add a row to scenes(): a file name and what to do on a fresh frame before the
// picture is taken; return a dialog from `dialog` to picture it instead of the frame.
#include "app_controller.h"
#include "data/backup_restore.h"
#include "domain/errors.h"
#include "gallery_folder.h"
#include "main/rolvane_app.h"
#include "support/sample_fleet.h"
#include "support/temp_database.h"
#include "ui/common/buttons.h"
#include "ui/common/card.h"
#include "ui/common/confirmation.h"
#include "ui/common/date_picker.h"
#include "ui/common/empty_state.h"
#include "ui/common/fields.h"
#include "ui/common/flow_layout.h"
#include "ui/common/form_dialog.h"
#include "ui/common/formats.h"
#include "ui/common/page_header.h"
#include "ui/common/scroll_page.h"
#include "ui/common/snackbar.h"
#include "ui/common/text.h"
#include "ui/screen.h"
#include "ui/shell/app_shell.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace rolvane {

namespace {

// One gallery picture. `name` starts the file name, `prepare` runs on a freshly shown app,
// `dialog` (when set) is grabbed in place of the frame, and `widths` decides which of sizes() the
// test skips for this scene.
struct Scene {
    // Both the start of the saved file's name, as in "home-1280x720", and the label in
    // SCOPED_TRACE when a picture fails.
    QString name;
    // Brings the frame into the state to show.
    std::function<void(RolvaneApp&)> prepare;
    // Optional: the dialog to picture instead of the frame (owned by the caller of the scene).
    std::function<std::unique_ptr<QDialog>(RolvaneApp&)> dialog = {};
    // Every size, only the narrow ones (the drawer), or only the first (a dialog keeps its size).
    enum class Widths { all, narrow, first } widths = Widths::all;
};

// The shared elements side by side, in place of the shown screen: the look every screen builds on.
void showSharedElements(RolvaneApp& app) {
    // The page is added to the layout that holds the shown screen, so it takes the screen's place.
    // The screen is hidden so the two do not share the space. This needs the screen's parent to
    // have a layout.
    QWidget* holder = app.shell()->screen()->parentWidget();
    app.shell()->screen()->hide();
    auto* page = new ScrollPage(holder);
    holder->layout()->addWidget(page);
    page->column()->addWidget(new PageHeader(
        QStringLiteral("共通部品"), QStringLiteral("ボタン・チップ・入力欄・空の表示の見本です。"),
        {createButton(QStringLiteral("出力"), ButtonVariant::outlined, QStringLiteral("download")),
         createButton(QStringLiteral("登録"), ButtonVariant::filled, QStringLiteral("add"))}));
    // Each card pictures one group of shared elements: buttons and chips, input fields, and the
    // empty state.
    auto* buttons = new Card;
    auto* row = new QWidget;
    // Every button and chip goes into one widget laid out by FlowLayout, so each window width
    // shows how the row arranges them.
    auto* flow = new FlowLayout(row);
    flow->addWidget(createButton(QStringLiteral("保存"), ButtonVariant::filled));
    flow->addWidget(
        createButton(QStringLiteral("メーター入力"), ButtonVariant::tonal, QStringLiteral("speed")));
    flow->addWidget(
        createButton(QStringLiteral("車両を登録"), ButtonVariant::outlined, QStringLiteral("add")));
    flow->addWidget(createButton(QStringLiteral("今年"), ButtonVariant::text));
    flow->addWidget(createButton(QStringLiteral("削除"), ButtonVariant::danger));
    flow->addWidget(createIconButton(QStringLiteral("edit"), QStringLiteral("編集")));
    flow->addWidget(createIconButton(QStringLiteral("delete_outline"), QStringLiteral("削除")));
    // A disabled filled button next to the enabled variants, so the disabled look can be compared
    // with them.
    auto* disabled = createButton(QStringLiteral("無効"), ButtonVariant::filled);
    disabled->setEnabled(false);
    flow->addWidget(disabled);
    flow->addWidget(new Chip(QStringLiteral("local_shipping"), QStringLiteral("登録車両 5台")));
    flow->addWidget(new Chip(QStringLiteral("inventory_2"), QStringLiteral("保管 16本")));
    // An empty icon name pictures the chip in its text-only form.
    flow->addWidget(new Chip({}, QStringLiteral("冬")));
    buttons->body()->addWidget(createLabel(QStringLiteral("ボタンとチップ"), TextRole::title));
    buttons->body()->addWidget(row);
    page->column()->addWidget(buttons);
    auto* fields = new Card;
    fields->body()->addWidget(createLabel(QStringLiteral("入力欄"), TextRole::title));
    auto* search = new TextField(QStringLiteral("検索"), QStringLiteral("タイヤ番号・メーカー"));
    search->setLeadingIcon(QStringLiteral("search"));
    // This field carries a suffix, a typed value and a helper text, so the picture shows a filled
    // field with all three.
    auto* unit = new TextField(QStringLiteral("号車（数字を入力）"), QStringLiteral("1"));
    unit->setSuffix(QStringLiteral("号車"));
    unit->setText(QStringLiteral("12"));
    unit->setHelperText(QStringLiteral("数字だけ入力してください。保存時に「号車」が付きます。"));
    auto* brand =
        new ComboField(QStringLiteral("メーカー・銘柄"), QStringLiteral("設定画面で候補を登録できます"));
    brand->combo()->addItems({QStringLiteral("未選択"), QStringLiteral("ブリヂストン M888")});
    fields->body()->addWidget(search);
    fields->body()->addWidget(unit);
    fields->body()->addWidget(brand);
    // A fixed date keeps this picture the same on every run.
    fields->body()->addWidget(new DateRow(QStringLiteral("管理開始日"), Date(2024, 3, 5)));
    page->column()->addWidget(fields);
    auto* empty = new Card;
    empty->body()->addWidget(
        new EmptyState(QStringLiteral("inbox"), QStringLiteral("登録されたタイヤがありません。")));
    page->column()->addWidget(empty);
    // The stretch holds the cards at the top instead of spreading them over a tall window.
    page->column()->addStretch();
    // Focus goes to the page so that none of the input fields is pictured in its focused state.
    page->setFocus();
}

// Returns the form dialog with its fields already filled in. The caller owns it through the
// unique_ptr. It is parented to the app window so it opens over it.
std::unique_ptr<QDialog> sampleFormDialog(RolvaneApp& app) {
    auto dialog = std::make_unique<FormDialog>(QStringLiteral("T012を1号車へ取り付け"),
                                               QStringLiteral("取り付ける"), &app);
    auto* odometer = new TextField(QStringLiteral("取付時メーター（km）"), QStringLiteral("例：123,456"));
    odometer->setText(QStringLiteral("312,400"));
    odometer->setSuffix(QStringLiteral("km"));
    auto* reason = new ComboField(QStringLiteral("理由"));
    reason->combo()->addItems({QStringLiteral("季節交換"), QStringLiteral("ローテーション")});
    // This row shows today(), so this picture changes from day to day, unlike the fixed dates of
    // the other scenes.
    auto* date = new DateRow(QStringLiteral("取付日"), today());
    dialog->form()->addWidget(createLabel(QStringLiteral("1号車・前左"), TextRole::body));
    dialog->form()->addWidget(date);
    dialog->form()->addWidget(odometer);
    dialog->form()->addWidget(reason);
    dialog->form()->addWidget(new QCheckBox(QStringLiteral("累計距離不明")));
    return dialog;
}

// Built on the first call and kept for the whole run. The order of the rows is the order in which
// the files are written.
const std::vector<Scene>& scenes() {
    static const std::vector<Scene> table{
        {"home", [](RolvaneApp& app) { app.shell()->select(0); }},
        {"home-drawer", [](RolvaneApp& app) { app.shell()->openDrawer(); }, {}, Scene::Widths::narrow},
        {"common-elements", showSharedElements},
        {"common-snackbar-error",
         [](RolvaneApp& app) {
             showError(app.shell()->screen(), StateError("同じ車両・同じ日付に異なるメーター値があります。"));
         }},
        {"common-snackbar-database-error",
         [](RolvaneApp& app) {
             // A database-busy SQLite exception, so the snackbar pictures how a database error
             // reads, next to the domain errors above.
             showError(app.shell()->screen(), SQLite::Exception("database is locked", SQLITE_BUSY));
         }},
        {"common-snackbar-restore-refused",
         [](RolvaneApp& app) {
             showError(app.shell()->screen(),
                       FormatError(restoreRowRefusedMessage(
                           "meter_records", 123,
                           "の record_date が 1900〜2200年の正しい日付（YYYY-MM-DD）ではありません")));
         }},
        {"common-snackbar-message",
         [](RolvaneApp& app) {
             // A long path inside the message, so the picture shows how a lasting message wraps.
             showLastingMessage(
                 app.shell()->screen(),
                 QStringLiteral(
                     "バックアップを保存しました：/home/user/backup/Rolvane_backup_2024-05-15T13-45-30.db"));
         }},
        {"common-form-dialog", [](RolvaneApp&) {}, sampleFormDialog, Scene::Widths::first},
        {"common-confirm-delete", [](RolvaneApp&) {},
         [](RolvaneApp& app) -> std::unique_ptr<QDialog> {
             return std::make_unique<ConfirmationDialog>(
                 Question{QStringLiteral("T012を削除しますか？"),
                          QStringLiteral("このタイヤの登録を削除します。"), QStringLiteral("削除"), true},
                 &app);
         },
         Scene::Widths::first},
        {"common-date-picker", [](RolvaneApp&) {},
         [](RolvaneApp& app) -> std::unique_ptr<QDialog> {
             // Fixed dates keep the picker's month and its marked days the same on every run.
             return std::make_unique<DatePickerDialog>(Date(2024, 3, 5), Date(2024, 2, 20),
                                                       kLastSelectableDate, &app);
         },
         Scene::Widths::first},
    };
    return table;
}

// The first size is the only one the dialog scenes use. A width below AppShell::railMinimumWidth
// is where the drawer scene is pictured.
const std::vector<QSize>& sizes() {
    static const std::vector<QSize> table{{1280, 720}, {1050, 720}, {900, 720}, {700, 900}};
    return table;
}

// Runs the event loop three times, so that events posted while handling earlier ones (showing,
// layout, painting) are also handled. It is a fixed count, not a wait for any condition.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

// The sample fleet and its controller are built once for the suite and shared by every picture.
// Each picture builds its own RolvaneApp on them.
class Gallery : public ::testing::Test {
protected:
    // The order matters: the fleet is written into the database before the controller is built on
    // it, and load() then reads it.
    static void SetUpTestSuite() {
        s_database = new testing::TempDatabase;
        testing::buildSampleFleet(s_database->db(), today());
        s_controller = new AppController(s_database->db());
        s_controller->load();
    }
    // Deleted in reverse order of creation, since the controller was built on the database's db().
    static void TearDownTestSuite() {
        delete s_controller;
        delete s_database;
    }

    static testing::TempDatabase* s_database;
    static AppController* s_controller;
};

testing::TempDatabase* Gallery::s_database = nullptr;
AppController* Gallery::s_controller = nullptr;

TEST_F(Gallery, RendersEveryScreenAtEverySize) {
    for (const Scene& scene : scenes()) {
        for (const QSize& size : sizes()) {
            // Example: a "first" scene runs only at 1280x720. A "narrow" scene runs only at sizes
            // narrower than the rail's minimum width.
            if ((scene.widths == Scene::Widths::narrow && size.width() >= AppShell::railMinimumWidth) ||
                (scene.widths == Scene::Widths::first && size != sizes().front())) {
                continue;
            }
            SCOPED_TRACE(scene.name.toStdString() + " " + std::to_string(size.width()));
            // A new app for each picture, so one scene's hidden screen, open drawer or snackbar
            // does not reach the next. The data underneath is the shared controller's.
            RolvaneApp app(*s_controller);
            app.resize(size);
            app.show();
            settle();
            scene.prepare(app);
            // The offscreen pointer rests at (0, 0), on the menu button; park it on the page instead.
            QTest::mouseMove(&app, QPoint(app.width() - 2, app.height() - 2));
            settle();
            // The dialog is built only after prepare and the pointer move, so it opens over a
            // frame that is already settled.
            const std::unique_ptr<QDialog> dialog = scene.dialog ? scene.dialog(app) : nullptr;
            if (dialog) {
                dialog->show();
                settle();
            }
            // grab() renders the widget as it is on screen. The pixmap is converted to a QImage so
            // it can be checked and saved.
            const QImage picture = (dialog ? dialog->grab() : app.grab()).toImage();
            // For example, "home" at 1280x720 becomes the name "home-1280x720". galleryFile()
            // turns that name into the path that is written.
            const QString file = testing::galleryFile(
                QStringLiteral("%1-%2x%3").arg(scene.name).arg(size.width()).arg(size.height()));
            ASSERT_FALSE(picture.isNull());
            ASSERT_TRUE(picture.save(file)) << file.toStdString();
            if (!dialog) {
                // Dividing by the device pixel ratio compares logical sizes. At a ratio of 2, a
                // 1280x720 frame grabs as 2560x1440. Dialogs keep their own size, so they are not
                // compared.
                EXPECT_EQ(picture.size() / picture.devicePixelRatio(), size);
            }
        }
    }
}

} // namespace

} // namespace rolvane
