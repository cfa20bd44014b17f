// The settings screen's choice of where the register lies.
#include "ui/settings_page/store_location_form.h"

#include "app_controller.h"
#include "data/app_database.h"
#include "services/store_choice.h"
#include "support/temp_database.h"
#include "support/ui/application_look.h"
#include "support/ui/gallery.h"
#include "ui/common/snackbar.h"
#include "ui/settings_page/settings_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace rolvane {
namespace {

class StoreLocationTest : public ::testing::Test {
protected:
    StoreLocationTest() {
        // The stored choice is the file, but the server fields are filled, so the form shows them
        // while they stay disabled.
        writeStoreConfig(configPath(),
                         {StoreConfig::Kind::file, {"db.example.jp", 6543, "rolvane", "depot", "require"}});
        // The store choice is set on the controller before load().
        m_choice = std::make_unique<StoreChoice>(m_database.db(), configPath());
        m_controller.setStoreChoice(*m_choice);
        m_controller.load();
        m_page = std::make_unique<SettingsPage>(m_controller);
        // The page is resized, shown and settled so geometry and enabled states are real when
        // tests read them.
        m_page->resize(1280 - 230, 720);
        m_page->show();
        testing::settle();
    }
    std::string configPath() const { return m_database.dir().file("config/store.conf"); }
    StoreLocationForm& form() { return *m_page->storeLocationForm(); }

    // Declared first, so the theme is in place before the page is built and is undone only after
    // everything else is destroyed.
    testing::ScopedTheme m_look;
    testing::TempDatabase m_database;
    // Initialized from m_database, which is declared before it.
    AppController m_controller{m_database.db()};
    std::unique_ptr<StoreChoice> m_choice;
    std::unique_ptr<SettingsPage> m_page;
};

TEST_F(StoreLocationTest, ShowsTheConfiguredChoiceAndOffersTheServerFieldsOnlyForAServer) {
    EXPECT_TRUE(form().fileChoice()->isChecked());
    EXPECT_EQ(form().hostField()->text(), "db.example.jp");
    EXPECT_EQ(form().portField()->text(), "6543");
    EXPECT_EQ(form().tlsModeBox()->currentText(), "require");
    EXPECT_FALSE(form().hostField()->isEnabled());
    EXPECT_FALSE(form().testButton()->isEnabled());
    EXPECT_EQ(form().passwordField()->echoMode(), QLineEdit::Password);

    // Choosing the server enables its fields and the test button.
    form().serverChoice()->click();

    EXPECT_TRUE(form().hostField()->isEnabled());
    EXPECT_TRUE(form().testButton()->isEnabled());
    for (QWidget* control :
         std::initializer_list<QWidget*>{form().hostField(), form().portField(), form().databaseField(),
                                         form().userField(), form().passwordField(), form().tlsModeBox()}) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
    }
}

TEST_F(StoreLocationTest, AnIncompleteAddressIsNamedAndNothingSwitches) {
    form().serverChoice()->click();
    form().hostField()->clear();

    // With the host cleared, switching is refused before anything is written.
    form().switchButton()->click();

    const Snackbar* message = Snackbar::shownIn(m_page->window());
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isError());
    EXPECT_EQ(message->text(), "ホスト名を入力してください。");
    EXPECT_EQ(readStoreConfig(configPath()).kind, StoreConfig::Kind::file);
    // The controller still reports the database file as its store.
    EXPECT_EQ(m_controller.storeLocation(), m_database.filePath());
}

TEST_F(StoreLocationTest, Gallery) {
    form().serverChoice()->click();
    auto* scroll = m_page->findChild<QScrollArea*>();
    for (const auto& [name, size] : {std::pair{"store_location_wide", QSize(1280 - 230, 720)},
                                     std::pair{"store_location_narrow", QSize(700, 900)}}) {
        m_page->resize(size);
        testing::settle();
        // mapTo gives the form's top in the scroll content; scrolling to 120 pixels less places
        // the form 120 pixels below the viewport's top unless the scroll range clamps it.
        scroll->verticalScrollBar()->setValue(form().mapTo(scroll->widget(), QPoint(0, 0)).y() - 120);
        testing::saveGalleryPicture(*m_page, name);
    }
}

} // namespace
} // namespace rolvane
