/*
 * Saves widget pictures into the gallery folder and gives gallery suites one shared, themed
 * register. SetUpTestSuite builds the Suite, the static accessors read it, and TearDownTestSuite
 * destroys it.
 */
#include "support/ui/gallery.h"

#include <QApplication>
#include <QDir>

namespace rolvane::testing {

QString galleryFile(const QString& name) {
    const QString folder = qEnvironmentVariable("ROLVANE_GALLERY_DIR", QStringLiteral("gallery"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

void settle(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
    }
}

void saveGalleryImage(const QImage& picture, const QString& name) {
    const QString file = galleryFile(name);
    // ASSERT only returns from this helper; the calling test goes on after a failure.
    ASSERT_FALSE(picture.isNull()) << file.toStdString();
    ASSERT_TRUE(picture.save(file)) << file.toStdString();
}

void saveGalleryPicture(QWidget& widget, const QString& name, int rounds) {
    widget.show();
    settle(rounds);
    saveGalleryImage(widget.grab().toImage(), name);
}

// Members are built in order (theme, then database, then a controller on it) and destroyed in
// reverse. The controller goes before its database, and the previous look comes back last.
struct GalleryTest::Suite {
    ScopedTheme theme;
    TempDatabase database;
    AppController controller{database.db()};
};

std::unique_ptr<GalleryTest::Suite> GalleryTest::s_suite;

void GalleryTest::SetUpTestSuite() {
    s_suite = std::make_unique<Suite>();
}

void GalleryTest::TearDownTestSuite() {
    s_suite.reset();
}

AppDatabase& GalleryTest::database() {
    return s_suite->database.db();
}

AppController& GalleryTest::controller() {
    return s_suite->controller;
}

} // namespace rolvane::testing
