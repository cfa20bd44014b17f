/*
 * Checks that createFrame builds the program's window for a controller loaded from a temporary
 * database, under a guard for the application look.
 */
#include "main/rolvane_app.h"

#include "app_controller.h"
#include "support/temp_database.h"
#include "support/ui/application_look.h"

#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace rolvane {

TEST(Frame, BuildsForALoadedController) {
    // The frame applies the program's theme.
    const testing::ApplicationLookGuard previousLook;
    testing::TempDatabase database;
    AppController controller(database.db());
    controller.load();
    // unique_ptr owns the frame, so it is deleted when the test ends.
    std::unique_ptr<QWidget> frame(createFrame(controller));
    ASSERT_NE(frame, nullptr);
}

} // namespace rolvane
