/*
 * Checks that a home page built on a controller over an empty database shows "0 本" on each of its
 * four summary cards, along with its fixed title, subtitle, first-steps guide and safety note.
 */
#include "app_controller.h"
#include "support/temp_database.h"
#include "ui/common/page_header.h"
#include "ui/home_page/home_page.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace rolvane {

TEST(HomePage, ShowsZeroOnEveryCardAndTheGuideForAnEmptyRegister) {
    testing::TempDatabase database;
    AppController controller(database.db());
    controller.load();
    HomePage page(controller);

    for (const char* card :
         {"summaryInUse", "summaryRegistered", "summaryUnknownDistance", "summaryMissingPrice"}) {
        // Each card is found by its object name and its figure by a child label named "value". A
        // renamed card would make findChild return null here.
        const auto* value = page.findChild<QWidget*>(card)->findChild<QLabel*>("value");
        EXPECT_EQ(value->text(), "0 本") << card;
    }
    const auto* header = page.findChild<PageHeader*>();
    EXPECT_EQ(header->titleLabel()->text(), "ホーム");
    EXPECT_EQ(header->subtitleLabel()->text(), "入力状況と購入準備をひと目で確認できます。");
    EXPECT_EQ(page.findChild<QLabel*>("guideText")->text(),
              "1. 車両を登録  →  2. 基準日のメーターを入力  →  3. タイヤを登録  →  4. タイヤを取り付け\n"
              "その後は月末メーターを入力すると、履歴から距離・予測・予算を再計算します。");
    EXPECT_EQ(page.findChild<QLabel*>("safetyNote")->text(),
              "安全上の注意：交換予測は購入予算用の目安です。タイヤの安全性を保証するものではありません。");
}

} // namespace rolvane
