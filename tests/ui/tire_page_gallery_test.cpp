// Renders the tires screen and its dialogs from a fleet of about fifty tires to PNG files in
// $ROLVANE_GALLERY_DIR (default ./gallery), at the wide and the narrow window size.
#include "support/ui/gallery.h"
#include "ui/common/confirmation.h"
#include "ui/common/fields.h"
#include "ui/common/form_dialog.h"
#include "ui/common/snackbar.h"
#include "ui/tire_history/tire_history_dialog.h"
#include "ui/tire_page/inspection_dialog.h"
#include "ui/tire_page/tire_dialog.h"
#include "ui/tire_page/tire_page.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace rolvane {
namespace {

// Values buildFleet cycles through by each tire's variant number.
const std::array kBrands{"ブリヂストン", "ヨコハマ", "ダンロップ", "トーヨー", "ミシュラン"};
const std::array kSizes{"11R22.5 16PR", "245/70R19.5 136/134J", "275/80R22.5 151/148J",
                        "225/80R17.5 123/122L"};
// Six wheel positions, one mounted tire each per truck.
const std::array kWheels{TirePosition::frontLeft,      TirePosition::frontRight,
                         TirePosition::rearLeftOuter,  TirePosition::rearLeftInner,
                         TirePosition::rearRightInner, TirePosition::rearRightOuter};

// Eight trucks with six tires each, a spare on two of them, tires in storage, two disposed.
void buildFleet(AppDatabase& database) {
    // Brand options are saved first so the tire dialog offers them.
    for (const char* brand : kBrands) {
        database.saveTireBrandOption(brand);
    }
    int number = 0;
    // Numbers each new tire T001, T002 and so on, padded to three digits, and picks its other
    // fields from the variant by remainder. Variant 10, for example: remainder 10 by 11 gives no
    // brand, 10/3=3 gives kSizes[3], 10%7=3 gives summer, 10%3=1 gives 90,000 km, and 10%4=2 gives
    // a price of 42000+3000=45000. The start date moves 5 days per variant.
    const auto addTire = [&](int variant, std::optional<std::int64_t> initialDistance,
                             TireStatus status = TireStatus::stored) {
        Tire tire;
        tire.number = QString("T%1").arg(++number, 3, 10, QChar('0')).toStdString();
        tire.brand = variant % 11 == 10 ? "" : kBrands[std::size_t(variant) % kBrands.size()];
        tire.size = kSizes[std::size_t(variant / 3) % kSizes.size()];
        tire.kind = variant % 7 == 6 ? TireKind::winter : TireKind::summer;
        tire.replacementDistance = 80000 + 10000 * (variant % 3);
        tire.initialDistance = initialDistance;
        tire.managementStartDate = Date(2023, 4, 1).addDays(variant * 5);
        tire.initialTreadDepth = 16.0;
        tire.replacementTreadDepth = 3.2;
        tire.nextUnitPrice =
            variant % 5 == 4 ? std::nullopt : std::optional<std::int64_t>(42000 + 1500 * (variant % 4));
        tire.status = status;
        return database.saveTire(tire);
    };
    // Truck u is mounted at an odometer of 150,000+23,000u km; truck 1 at 173,000.
    for (int unit = 1; unit <= 8; ++unit) {
        Vehicle vehicle;
        vehicle.unitName = std::to_string(unit) + "号車";
        vehicle.registrationNumber = "品川 100 か " + std::to_string(1200 + unit * 7);
        const auto vehicleId = database.saveVehicle(vehicle);
        const std::int64_t odometer = 150000 + unit * 23000;
        for (std::size_t wheel = 0; wheel < kWheels.size(); ++wheel) {
            // Mounted tires use variants 6 to 53: truck 1's wheels are 6..11, truck 8's are
            // 48..53. Numbers follow: truck 1 has T001–T006 and its spare T007, truck 2 starts at
            // T008 on the front left.
            const int variant = unit * 6 + int(wheel);
            // Variants divisible by 9 (9, 18, 27…) start with an unknown prior distance.
            const auto tireId =
                addTire(variant, variant % 9 == 0 ? std::nullopt : std::optional<std::int64_t>(0));
            database.install(Date(2023, 5, 1), odometer, kWheels[wheel], tireId, vehicleId);
            // Two variants in three get an inspection in 2024, in month 3..6 on day 10..24, with a
            // depth from 4.0 to 12.0 mm.
            if (variant % 3 != 0) {
                database.saveTreadInspection(tireId, Date(2024, 3 + variant % 4, 10 + variant % 15),
                                             4.0 + (variant % 17) * 0.5, "");
            }
        }
        // Only trucks 1 and 2 get a spare, using variants 1 and 2.
        if (unit <= 2) {
            database.install(Date(2023, 5, 1), odometer, TirePosition::spare, addTire(unit, 0), vehicleId);
        }
        MeterRecord reading;
        reading.vehicleId = vehicleId;
        reading.recordDate = Date(2024, 6, 30);
        // The reading on 2024-06-30 is 38,000+1,700u km past mounting; truck 1 reads 212,700.
        reading.odometer = odometer + 38000 + unit * 1700;
        database.saveMeterRecord(reading);
    }
    // Six stored tires (T051–T056) and two disposed ones (T057, T058): 58 tires in all, above the
    // 50 the Screen test asserts.
    for (int stored = 0; stored < 6; ++stored) {
        addTire(60 + stored, 0);
    }
    addTire(70, 0, TireStatus::disposed);
    addTire(71, std::nullopt, TireStatus::disposed);
}

struct TireWindowSize {
    const char* name;
    QSize size;
};
// The screen area beside the navigation rail at 1280x720, and a narrow window (drawer, full width).
const std::array kSizes_{TireWindowSize{"wide", {1280 - 230, 720}}, TireWindowSize{"narrow", {700, 900}}};

void save(QWidget* widget, const QString& name) {
    testing::saveGalleryPicture(*widget, name, 1);
}

// A dialog as it opens in a window of `window` size: its own size, shrunk to fit with margins.
void saveDialog(QDialog* dialog, const QSize& window, const QString& name) {
    // Takes the larger of the current size and the size hint, then bounds it to the window less 48
    // pixels each way. In the narrow 700x900 window, a dialog wanting 800x500 becomes 652x500.
    const QSize wanted = dialog->size().expandedTo(dialog->sizeHint());
    dialog->resize(wanted.boundedTo(window - QSize(48, 48)));
    dialog->show();
    save(dialog, name);
}

class TirePageGallery : public testing::GalleryTest {
protected:
    // Builds the fleet and loads the controller once per suite, so every test sees the same tires
    // and the numbers named below.
    static void SetUpTestSuite() {
        GalleryTest::SetUpTestSuite();
        buildFleet(database());
        controller().load();
    }

    // Exact number lookup. A missing number throws runtime_error carrying the number, which fails
    // the test.
    static const Tire& tire(const std::string& number) {
        for (const Tire& each : controller().tires()) {
            if (each.number == number) {
                return each;
            }
        }
        throw std::runtime_error(number);
    }
};

TEST_F(TirePageGallery, Screen) {
    ASSERT_GE(controller().tires().size(), 50u);
    // For each size it pictures the screen as opened, focus on the third card, the search "t00"
    // (number search ignores case, so T001–T009 match), and a search matching nothing, which shows
    // the empty state.
    for (const TireWindowSize& window : kSizes_) {
        TirePage page(controller());
        page.resize(window.size);
        page.show();
        save(&page, QString("tires_%1").arg(window.name));

        page.list()->setFocus();
        page.list()->setCurrentIndex(page.list()->model()->index(2, 0));
        save(&page, QString("tires_focused_%1").arg(window.name));
        page.searchField()->edit()->setText("t00");
        save(&page, QString("tires_search_%1").arg(window.name));
        page.searchField()->edit()->setText("該当なし");
        save(&page, QString("tires_empty_%1").arg(window.name));
    }
}

TEST_F(TirePageGallery, CardMenu) {
    // The narrow size: the offscreen platform's screen is 800 pixels wide and keeps menus inside it.
    TirePage page(controller());
    page.resize(kSizes_[1].size);
    page.show();
    QApplication::processEvents();
    // Opens the second card's menu.
    QMenu* menu = page.openCardMenu(page.list()->model()->index(1, 0));
    ASSERT_NE(menu, nullptr);
    QApplication::processEvents();
    // The menu is a window of its own: draw it where it opened over the screen.
    QPixmap picture = page.grab();
    QPainter(&picture).drawPixmap(page.mapFromGlobal(menu->pos()), menu->grab());
    testing::saveGalleryImage(picture.toImage(), "tires_card_menu");
    menu->close();
}

TEST_F(TirePageGallery, Dialogs) {
    for (const TireWindowSize& window : kSizes_) {
        TirePage page(controller());
        page.resize(window.size);
        page.show();
        const QString size = window.name;
        saveDialog(page.openTireDialog(std::nullopt), window.size, "tire_dialog_new_" + size);
        // T053 is one of the stored tires. The form is then scrolled to its end to picture the
        // lower fields.
        FormDialog* stored = page.openTireDialog(tire("T053"));
        saveDialog(stored, window.size, "tire_dialog_edit_stored_" + size);
        auto* form = stored->findChild<QScrollArea*>("dialogScroll");
        form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
        save(stored, "tire_dialog_edit_stored_end_" + size);
        // T008 is the front-left tire of truck 2, so these are a mounted tire's dialogs.
        saveDialog(page.openTireDialog(tire("T008")), window.size, "tire_dialog_edit_mounted_" + size);
        saveDialog(page.openReplacementDialog(tire("T008")), window.size, "replacement_dialog_" + size);
        saveDialog(page.openInspectionDialog(tire("T008")), window.size, "inspection_dialog_" + size);

        // "t001" repeats T001 apart from case, so confirm is refused and the dialog stays open; it
        // is pictured before and after.
        auto* failed = static_cast<TireDialog*>(page.openTireDialog(std::nullopt));
        failed->numberField()->setText("t001");
        saveDialog(failed, window.size, "tire_dialog_duplicate_" + size);
        failed->confirm();
        save(failed, "tire_dialog_duplicate_" + size);

        auto* inspection = static_cast<InspectionDialog*>(page.openInspectionDialog(tire("T008")));
        // A comma decimal is refused as a depth, so the dialog stays with its refusal.
        inspection->depthField()->setText("7,5");
        saveDialog(inspection, window.size, "inspection_dialog_refused_" + size);
        inspection->confirm();
        save(inspection, "inspection_dialog_refused_" + size);
    }
}

// The history dialog the tires screen opens (the one the movement screen opens too): of a mounted
// tire, and of a disposed one, which the movement screen never shows.
TEST_F(TirePageGallery, HistoryDialog) {
    for (const TireWindowSize& window : kSizes_) {
        TirePage page(controller());
        page.resize(window.size);
        page.show();
        // T008 is mounted and T057 is the first disposed tire.
        for (const char* number : {"T008", "T057"}) {
            page.openHistory(tire(number));
            auto* history = page.findChild<TireHistoryDialog*>();
            ASSERT_NE(history, nullptr);
            saveDialog(history, window.size, QStringLiteral("tire_history_%1_%2").arg(number, window.name));
            history->reject();
            // Runs the pending deferred deletions so the rejected dialog is gone before the next
            // findChild, which could otherwise return it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

} // namespace
} // namespace rolvane
