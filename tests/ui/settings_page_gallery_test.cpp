// Pictures of the settings screen and the add-brand dialog for looking at (not compared).
#include "ui/settings_page/settings_page.h"

#include "support/register_sample.h"
#include "support/ui/gallery.h"
#include "ui/settings_page/add_brand_dialog.h"

#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

namespace rolvane {

namespace {

// Showing the widget and letting the event loop settle once applies the new size to the layout
// before grabbing; without it the grab could show the previous geometry.
QPixmap grabAt(QWidget& widget, const QSize& size) {
    widget.resize(size);
    widget.show();
    testing::settle(1);
    return widget.grab();
}

// Only resizes; showing and capturing are left to the gallery helper.
void render(QWidget& widget, const QSize& size, const QString& name) {
    widget.resize(size);
    testing::saveGalleryPicture(widget, name, 1);
}

// The dialog as the user meets it: centred over the page.
void renderOver(QWidget& page, QWidget& dialog, const QSize& size, const QString& name) {
    // The page is grabbed at the requested size and the dialog at its own size hint, so the dialog
    // keeps its natural size whatever the page size.
    QPixmap picture = grabAt(page, size);
    const QPixmap dialogPicture = grabAt(dialog, dialog.sizeHint());
    QPainter painter(&picture);
    // Translucent black (alpha 80 of 255) dims the whole page as a backdrop behind the dialog.
    painter.fillRect(picture.rect(), QColor(0, 0, 0, 80));
    const QRect box(QPoint(), dialogPicture.size());
    // Centring: for a 1280x720 page the centre is (639,359); a 400x200 dialog box at the origin
    // has centre (199,99), so it moves by (440,260).
    const QRect placed = box.translated(picture.rect().center() - box.center());
    // Growing the rect by one pixel on each side leaves a one-pixel darker frame around the
    // dialog.
    painter.fillRect(placed.adjusted(-1, -1, 1, 1), QColor(0, 0, 0, 60));
    painter.drawPixmap(placed.topLeft(), dialogPicture);
    // Painting is ended before the pixmap is turned into an image.
    painter.end();
    testing::saveGalleryImage(picture.toImage(), name);
}

} // namespace

using SettingsGallery = testing::GalleryTest;

TEST_F(SettingsGallery, PageAndAddBrandDialog) {
    // Brand options are saved before load() so the controller reads them, and averageMonths is set
    // to 6 so a value other than the default is pictured.
    testing::fillRegisterSample(database());
    for (const char* brand : {"ブリヂストン M888", "ブリヂストン W910", "ヨコハマ 710R", "ダンロップ SP680",
                              "トーヨー M646", "ミシュラン X Multi Z", "ヨコハマ iceGUARD iG91"}) {
        database().saveTireBrandOption(brand);
    }
    controller().load();
    controller().setSetting(Setting::averageMonths, 6);

    SettingsPage page(controller());
    render(page, {1280, 720}, "settings_1280x720");
    render(page, {1050, 720}, "settings_in_shell_1050x720");
    render(page, {700, 900}, "settings_700x900");

    render(page, {420, 900}, "settings_420x900");

    // Parented to the page but never executed; renderOver grabs it separately.
    AddBrandDialog dialog(&page);
    renderOver(page, dialog, {1280, 720}, "settings_add_brand_1280x720");
    renderOver(page, dialog, {700, 900}, "settings_add_brand_700x900");

    // No brand options yet, and a database deep in the folders: the path has to wrap.
    testing::TempDir folder;
    // A second, empty database with no sample data or brands, opened at a long nested path.
    AppDatabase deep;
    deep.open(folder.file("home/fleet-office-shared-user/.local/share/rolvane/Rolvane/rolvane.db"));
    AppController deepController(deep);
    deepController.load();
    SettingsPage deepPage(deepController);
    render(deepPage, {700, 900}, "settings_no_brands_700x900");
    render(deepPage, {420, 900}, "settings_no_brands_420x900");
}

} // namespace rolvane
