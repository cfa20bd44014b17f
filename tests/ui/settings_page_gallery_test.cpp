// Pictures of the settings screen and the add-brand dialog for looking at (not compared).
#include "gallery_folder.h"
#include "ui/settings_page/settings_page.h"

#include "app_controller.h"
#include "support/register_sample.h"
#include "support/temp_database.h"
#include "ui/settings_page/add_brand_dialog.h"
#include "ui/theme.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace rolvane {

namespace {

QPixmap grabAt(QWidget& widget, const QSize& size) {
    widget.resize(size);
    widget.show();
    QApplication::processEvents();
    return widget.grab();
}

void render(QWidget& widget, const QSize& size, const QString& name) {
    EXPECT_TRUE(grabAt(widget, size).save(testing::galleryFile(name)));
}

// The dialog as the user meets it: centred over the page.
void renderOver(QWidget& page, QWidget& dialog, const QSize& size, const QString& name) {
    QPixmap picture = grabAt(page, size);
    const QPixmap dialogPicture = grabAt(dialog, dialog.sizeHint());
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(0, 0, 0, 80));
    const QRect box(QPoint(), dialogPicture.size());
    const QRect placed = box.translated(picture.rect().center() - box.center());
    painter.fillRect(placed.adjusted(-1, -1, 1, 1), QColor(0, 0, 0, 60));
    painter.drawPixmap(placed.topLeft(), dialogPicture);
    painter.end();
    EXPECT_TRUE(picture.save(testing::galleryFile(name)));
}

} // namespace

TEST(SettingsGallery, PageAndAddBrandDialog) {
    theme::applyTheme(*qApp);
    testing::TempDatabase database;
    testing::fillRegisterSample(database.db());
    for (const char* brand : {"ブリヂストン M888", "ブリヂストン W910", "ヨコハマ 710R", "ダンロップ SP680",
                              "トーヨー M646", "ミシュラン X Multi Z", "ヨコハマ iceGUARD iG91"}) {
        database->saveTireBrandOption(brand);
    }
    AppController controller(database.db());
    controller.load();
    controller.setSetting(Setting::averageMonths, 6);

    SettingsPage page(controller);
    render(page, {1280, 720}, "settings_1280x720");
    render(page, {1050, 720}, "settings_in_shell_1050x720");
    render(page, {700, 900}, "settings_700x900");

    render(page, {420, 900}, "settings_420x900");

    AddBrandDialog dialog(&page);
    renderOver(page, dialog, {1280, 720}, "settings_add_brand_1280x720");
    renderOver(page, dialog, {700, 900}, "settings_add_brand_700x900");

    // No brand options yet, and a database deep in the folders: the path has to wrap.
    testing::TempDir folder;
    AppDatabase deep;
    deep.open(folder.file("home/fleet-office-shared-user/.local/share/rolvane/Rolvane/rolvane.db"));
    AppController deepController(deep);
    deepController.load();
    SettingsPage deepPage(deepController);
    render(deepPage, {700, 900}, "settings_no_brands_700x900");
    render(deepPage, {420, 900}, "settings_no_brands_420x900");
}

} // namespace rolvane
