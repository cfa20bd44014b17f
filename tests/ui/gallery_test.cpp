// Renders every screen (and, as they come, the main dialogs) from the sample fleet to PNG files in
// $ROLVANE_GALLERY_DIR, at the window sizes users run: look at them after every change of the look.
// To add a picture, add a row to scenes(): a file name and what to do on a fresh frame before the
// picture is taken; return a dialog from `dialog` to picture it instead of the frame.
#include "app_controller.h"
#include "main/rolvane_app.h"
#include "support/sample_fleet.h"
#include "support/temp_database.h"
#include "ui/app_shell.h"
#include "ui/common/formats.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace rolvane {

namespace {

struct Scene {
    QString name;
    // Brings the frame into the state to show.
    std::function<void(RolvaneApp&)> prepare;
    // Optional: the dialog to picture instead of the frame (owned by the caller of the scene).
    std::function<std::unique_ptr<QDialog>(RolvaneApp&)> dialog = {};
    // Only at narrow sizes (the drawer) or only at wide ones.
    enum class Widths { all, narrow } widths = Widths::all;
};

const std::vector<Scene>& scenes() {
    static const std::vector<Scene> table{
        {"home", [](RolvaneApp& app) { app.shell()->select(0); }},
        {"home-drawer", [](RolvaneApp& app) { app.shell()->openDrawer(); }, {}, Scene::Widths::narrow},
    };
    return table;
}

const std::vector<QSize>& sizes() {
    static const std::vector<QSize> table{{1280, 720}, {1050, 720}, {900, 720}, {700, 900}};
    return table;
}

QDir galleryDir() {
    const QString path = qEnvironmentVariableIsSet("ROLVANE_GALLERY_DIR")
                             ? qEnvironmentVariable("ROLVANE_GALLERY_DIR")
                             : QStringLiteral("gallery");
    QDir().mkpath(path);
    return QDir(path);
}

void settle() {
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
}

class Gallery : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_database = new testing::TempDatabase;
        testing::buildSampleFleet(s_database->db(), today());
        s_controller = new AppController(s_database->db());
        s_controller->load();
    }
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
    const QDir dir = galleryDir();
    for (const Scene& scene : scenes()) {
        for (const QSize& size : sizes()) {
            if (scene.widths == Scene::Widths::narrow && size.width() >= AppShell::railMinimumWidth) {
                continue;
            }
            SCOPED_TRACE(scene.name.toStdString() + " " + std::to_string(size.width()));
            RolvaneApp app(*s_controller);
            app.resize(size);
            app.show();
            settle();
            scene.prepare(app);
            settle();
            const std::unique_ptr<QDialog> dialog = scene.dialog ? scene.dialog(app) : nullptr;
            if (dialog) {
                dialog->show();
                settle();
            }
            const QImage picture = (dialog ? dialog->grab() : app.grab()).toImage();
            const QString file = dir.filePath(
                QStringLiteral("%1-%2x%3.png").arg(scene.name).arg(size.width()).arg(size.height()));
            ASSERT_FALSE(picture.isNull());
            ASSERT_TRUE(picture.save(file)) << file.toStdString();
            if (!dialog) {
                EXPECT_EQ(picture.size() / picture.devicePixelRatio(), size);
            }
        }
    }
}

} // namespace

} // namespace rolvane
