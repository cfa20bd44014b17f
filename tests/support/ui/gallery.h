#pragma once

// What the gallery tests share: where their pictures go, how a widget is pictured once it has laid
// itself out and painted, and a fixture with the program's look and one register per suite.
//
//   class TireGallery : public testing::GalleryTest {
//   protected:
//       static void SetUpTestSuite() {
//           GalleryTest::SetUpTestSuite();
//           testing::buildSampleFleet(database(), today());
//           controller().load();
//       }
//   };
//   TEST_F(TireGallery, Screen) { TirePage page(controller()); page.resize(1280, 720);
//                                 testing::saveGalleryPicture(page, "tires-1280x720"); }

#include "app_controller.h"
#include "support/temp_database.h"
#include "support/ui/application_look.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace rolvane::testing {

// $ROLVANE_GALLERY_DIR/<name>.png (./gallery when it is unset); the folder is made when missing.
QString galleryFile(const QString& name);

// Lets posted layout and paint events run.
void settle(int rounds = 3);

// Saves the picture as <name>.png in the gallery; fails the test when it is empty or unwritten.
void saveGalleryImage(const QImage& picture, const QString& name);

// Shows the widget, lets it settle and saves its picture.
void saveGalleryPicture(QWidget& widget, const QString& name, int rounds = 3);

// The program's look for the suite, put back afterwards, and an empty register with its controller:
// a suite fills database() and loads controller() in its own SetUpTestSuite.
class GalleryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    static AppDatabase& database();
    static AppController& controller();

private:
    struct Suite;
    static std::unique_ptr<Suite> s_suite;
};

} // namespace rolvane::testing
