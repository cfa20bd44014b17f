// Renders the inspection round from the sample fleet to PNG files in $ROLVANE_GALLERY_DIR, wide and
// narrow (a typed row, a full-width one, a warned and a refused row), the home screen's reminder,
// and the first page of each printed check sheet (PDF → PNG with pdftoppm).
#include "app_controller.h"
#include "presentation/check_sheet.h"
#include "support/sample_fleet.h"
#include "support/temp_database.h"
#include "support/ui/gallery.h"
#include "ui/common/formats.h"
#include "ui/home_page/home_page.h"
#include "ui/inspection_round/check_sheet_painter.h"
#include "ui/inspection_round/inspection_round_dialog.h"
#include "ui/inspection_round/inspection_round_model.h"
#include "ui/inspection_round/inspection_round_table.h"
#include "ui/inspection_round/print_check_sheet_dialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace rolvane {
namespace {

// The base fixture supplies the database and controller. The sample fleet is built on them once
// for the whole suite.
class InspectionRoundGallery : public testing::GalleryTest {
protected:
    static void SetUpTestSuite() {
        // Runs first so the database exists before the fleet is written into it.
        GalleryTest::SetUpTestSuite();
        testing::buildSampleFleet(database(), today());
        controller().load();
    }

    // The first row of `unit` in the shown rows.
    static int firstRowOf(const InspectionRoundModel& model, const QString& unit) {
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.index(row, InspectionRoundModel::unit).data().toString() == unit) {
                return row;
            }
        }
        return -1;
    }
};

TEST_F(InspectionRoundGallery, Sheet) {
    for (const QSize size : {QSize(1280, 720), QSize(700, 900)}) {
        QWidget window;
        window.resize(size);
        InspectionRoundDialog dialog(controller(), today(), false, &window);
        InspectionRoundModel& model = *dialog.model();
        const auto typeInto = [&](int row, const QString& text) {
            model.setData(model.index(row, InspectionRoundModel::value), text);
        };
        typeInto(0, QStringLiteral("7.5"));
        // Full-width digits with a full-width comma as the decimal sign.
        typeInto(1, QStringLiteral("７，２"));
        typeInto(2, QStringLiteral("19.0")); // deeper than a new tire: refused
        // Deeper than the previous inspection: warned.
        for (int row = 3; row < model.rowCount(); ++row) {
            const RoundTire& tire = model.sheet().tire(model.shownRows()[std::size_t(row)]);
            if (tire.previous && tire.tire.initialTreadDepth &&
                tire.previous->treadDepth + 0.5 <= *tire.tire.initialTreadDepth) {
                typeInto(row, QString::number(tire.previous->treadDepth + 0.5));
                break;
            }
        }
        // Opens the editor on row 1, so the picture shows a row being typed into.
        dialog.table()->editRow(1);
        testing::saveGalleryPicture(
            dialog, QStringLiteral("inspection-round-%1x%2").arg(size.width()).arg(size.height()));
    }
}

TEST_F(InspectionRoundGallery, ReminderOnTheHomeScreen) {
    for (const QSize size : {QSize(1280, 720), QSize(700, 900)}) {
        HomePage page(controller());
        page.resize(size);
        testing::saveGalleryPicture(
            page, QStringLiteral("home-inspection-banner-%1x%2").arg(size.width()).arg(size.height()));
    }
}

TEST_F(InspectionRoundGallery, PrintedPages) {
    InspectionRoundDialog round(controller(), today(), false, nullptr);
    // The options dialog gets the same sheet and shown rows as the printed pages below, so both
    // picture one round.
    PrintCheckSheetDialog options(round.model()->sheet(), round.model()->shownRows(), today(), &round);
    testing::saveGalleryPicture(options, QStringLiteral("check-sheet-options"));
    testing::TempDir folder;
    const struct {
        const char* name;
        CheckSheetLayout layout;
    } layouts[] = {{"check-sheet-vehicle", CheckSheetLayout::perVehicle},
                   {"check-sheet-list", CheckSheetLayout::fleetList}};
    for (const auto& layout : layouts) {
        const QString pdf = QString::fromStdString(folder.file(std::string(layout.name) + ".pdf"));
        // Each layout is written to a PDF in the temporary folder. Only its first page is turned
        // into a picture.
        ASSERT_TRUE(writeCheckSheetPdf(
            pdf, checkSheet(round.model()->sheet(), round.model()->shownRows(), layout.layout, today())));
        // pdftoppm adds the page number to the name it is given.
        const QString picture = testing::galleryFile(QString::fromLatin1(layout.name));
        // pdftoppm adds ".png" to the stem it is given, so cutting the last four characters from
        // the gallery path makes it write to that same path.
        const QString stem = picture.left(picture.size() - 4);
        QProcess pdftoppm;
        // -r 80 sets the resolution. -f 1 -l 1 keep page one only, and -singlefile writes it
        // without a page number in the name.
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                        QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                        QStringLiteral("-singlefile"), pdf, stem});
        // Thirty seconds for the conversion. The exit code and the file are checked afterwards.
        ASSERT_TRUE(pdftoppm.waitForFinished(30000));
        EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
        EXPECT_TRUE(QFileInfo::exists(picture)) << picture.toStdString();
    }
}

} // namespace
} // namespace rolvane
