// Pictures of each step of the import wizard and of the import card, wide and narrow (not compared).
#include "ui/settings_page/import_wizard.h"

#include "support/sample_fleet.h"
#include "support/ui/gallery.h"
#include "ui/settings_page/import_preview_model.h"
#include "ui/settings_page/settings_page.h"

#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fstream>

namespace rolvane {
namespace {

// A fixed day keeps the dates in the pictures, and every default that counts from today, the same
// from run to run.
const Date kGalleryDay(2026, 12, 15);

// Resizes first, so each step is pictured at the loop's size rather than the wizard's own.
void renderStep(QWidget& widget, const QSize& size, const QString& name) {
    widget.resize(size);
    testing::saveGalleryPicture(widget, name, 1);
}

using ImportWizardGallery = testing::GalleryTest;

TEST_F(ImportWizardGallery, EachStepWideAndNarrow) {
    testing::buildSampleFleet(database(), kGalleryDay);
    controller().load();
    testing::TempDir folder;
    const std::string path = folder.file("タイヤ台帳.csv");
    // The rows give the preview a mix of cases: a title line above the header, an empty purchase
    // date, a date written with 年月日, a month of 13, and a second N-101.
    std::ofstream(path) << "タイヤ台帳（2026年12月）,更新日 2026/12/01\n"
                           "タイヤNo,メーカー,銘柄,サイズ,種別,購入日,購入金額,交換目安,備考\n"
                           "N-101,ブリヂストン,M888,11R22.5 14PR,夏用,2026/11/02,\"42,000\",80000,\n"
                           "N-102,ブリヂストン,M888,11R22.5 14PR,夏用,,\"42,000\",80000,\n"
                           "N-103,ヨコハマ,710R,11R22.5 14PR,冬用,2026年11月20日,45000,70000,スタッドレス\n"
                           "N-104,ダンロップ,SP680,245/70R19.5,夏用,2026/13/01,38000,80000,\n"
                           "N-101,ブリヂストン,M888,11R22.5 14PR,夏用,2026/11/02,\"42,000\",80000,重複\n";
    // Large enough to show the reading's progress before it ends.
    const std::string large = folder.file("large.csv");
    {
        std::ofstream rows(large);
        rows << "タイヤ番号,メーカー\n";
        // Three hundred thousand rows keep the read running long enough to picture its progress.
        for (int i = 0; i < 300000; ++i) {
            rows << "T" << i << ",ブリヂストン\n";
        }
    }

    for (const auto& [size, suffix] : {std::pair(QSize(920, 640), QStringLiteral("wide")),
                                       std::pair(QSize(680, 760), QStringLiteral("narrow"))}) {
        // A new wizard for each size, so each set of pictures starts from the file step.
        ImportWizard wizard(controller(), ImportKind::tires, kGalleryDay, nullptr);
        QSignalSpy loaded(&wizard, &ImportWizard::loaded);
        wizard.loadFile(QString::fromStdString(path));
        ASSERT_TRUE(loaded.wait(5000));
        renderStep(wizard, size, QStringLiteral("import-1-file-") + suffix);
        // The columns step needs no wait. Only the move to the preview is signalled, through
        // previewed.
        wizard.nextButton()->click();
        renderStep(wizard, size, QStringLiteral("import-2-columns-") + suffix);
        QSignalSpy previewed(&wizard, &ImportWizard::previewed);
        wizard.nextButton()->click();
        ASSERT_TRUE(previewed.wait(5000));
        renderStep(wizard, size, QStringLiteral("import-3-preview-") + suffix);

        // Pictured right after loadFile(), while the read is still going. The wait afterwards
        // keeps the wizard alive until its read has ended.
        ImportWizard reading(controller(), ImportKind::tires, kGalleryDay, nullptr);
        QSignalSpy readingLoaded(&reading, &ImportWizard::loaded);
        reading.loadFile(QString::fromStdString(large));
        renderStep(reading, size, QStringLiteral("import-1-reading-") + suffix);
        ASSERT_TRUE(readingLoaded.wait(20000));
    }

    // The settings page is pictured once, at a single wide size, to show the import card that
    // opens the wizard.
    SettingsPage page(controller());
    renderStep(page, {1280, 720}, QStringLiteral("import-card-1280x720"));
}

} // namespace
} // namespace rolvane
