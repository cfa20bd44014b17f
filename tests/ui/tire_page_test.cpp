/*
 * Tests the tires screen on a temporary database: search, card texts, refresh, the card menu, the
 * tire, replacement and inspection dialogs, and deleting. Tests save rows through the database
 * directly and then call page(). On first use it loads the controller and builds the page; after
 * that it reloads and refreshes, so the page always shows what was saved before the call.
 * Confirmation and DatePicker answers are queued before the action that asks for them. Failures
 * are read from the snackbar shown in a dialog or on the page.
 */
#include "ui/tire_page/tire_page.h"

#include "ui/tire_history/removal_dialog.h"
#include "ui/tire_history/tire_history_dialog.h"

#include "app_controller.h"
#include "support/temp_database.h"
#include "ui/common/confirmation.h"
#include "ui/common/date_picker.h"
#include "ui/common/empty_state.h"
#include "ui/common/fields.h"
#include "ui/common/formats.h"
#include "ui/common/snackbar.h"
#include "ui/tire_page/inspection_dialog.h"
#include "ui/tire_page/replacement_dialog.h"
#include "ui/tire_page/tire_card_delegate.h"
#include "ui/tire_page/tire_dialog.h"
#include "ui/tire_page/tire_list_model.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace rolvane {
namespace {

// Returns an empty string when no snackbar is shown in that window, so a failed comparison prints
// a value instead of dereferencing null.
QString snackbarText(const QWidget* window) {
    const Snackbar* shown = Snackbar::shownIn(window);
    return shown ? shown->text() : QString();
}

// Menu entry texts in menu order.
QStringList actionTexts(const QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text();
    }
    return texts;
}

class TirePageTest : public ::testing::Test {
protected:
    // Queued answers are cleared both on construction and on destruction, so none left by another
    // test is consumed here.
    TirePageTest() {
        Confirmation::reset();
        DatePicker::reset();
    }
    ~TirePageTest() override {
        Confirmation::reset();
        DatePicker::reset();
    }

    // Saves straight to the database with size 11R22.5, a 90,000 km replacement distance and a
    // 2024-01-10 start. The prior distance is 0 by default; nullopt means unknown. The page sees
    // the tire only after the next page().
    std::int64_t addTire(const std::string& number, const std::string& brand = {},
                         std::optional<std::int64_t> initialDistance = 0) {
        Tire tire;
        tire.number = number;
        tire.brand = brand;
        tire.size = "11R22.5";
        tire.replacementDistance = 90000;
        tire.initialDistance = initialDistance;
        tire.managementStartDate = Date(2024, 1, 10);
        return database->saveTire(tire);
    }

    // Mounts the tire at the front left of a vehicle "3号車" from 2024-02-01.
    void mount(std::int64_t tireId) {
        Vehicle vehicle;
        vehicle.unitName = "3号車";
        // Each call creates a new vehicle, all named 3号車, mounted at 120,000 km.
        const auto vehicleId = database->saveVehicle(vehicle);
        database->install(Date(2024, 2, 1), 120000, TirePosition::frontLeft, tireId, vehicleId);
    }

    // The first call loads, builds a 1050x720 page and shows it. Later calls reload and refresh
    // the same page, so its search text, scroll position and current card can survive;
    // RefreshKeepsSearchScrollAndCurrentCard checks this.
    TirePage& page() {
        if (!m_page) {
            controller.load();
            m_page = std::make_unique<TirePage>(controller);
            m_page->resize(1050, 720);
            m_page->show();
        } else {
            controller.load();
            m_page->refresh();
        }
        return *m_page;
    }

    // Throws when no loaded tire has that number, which fails the calling test.
    const Tire& tireNumbered(const std::string& number) {
        for (const Tire& tire : controller.tires()) {
            if (tire.number == number) {
                return tire;
            }
        }
        throw std::runtime_error("no tire " + number);
    }

    // Card numbers in model order; through page() this reloads first.
    QStringList shownNumbers() {
        QStringList numbers;
        const auto* model = page().list()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            numbers << model->index(row, 0).data().toString();
        }
        return numbers;
    }

    // Returns an invalid index when the number is not shown, whether filtered out or absent.
    QModelIndex cardOf(const QString& number) {
        const auto* model = page().list()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data() == number) {
                return model->index(row, 0);
            }
        }
        return {};
    }

    testing::TempDatabase database;
    AppController controller{database.db()};
    std::unique_ptr<TirePage> m_page;
};

TEST_F(TirePageTest, SearchFiltersByNumberIgnoringCaseAndByBrandAsTyped) {
    addTire("T001", "Bridgestone");
    addTire("A", "ヨコハマ");
    QAbstractItemModelTester tester(page().list()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Number search ignores case ("t0" finds T001), brand search is as typed ("bridge" finds
    // nothing), and size is not searched: "11R" finds nothing though both tires are 11R22.5. An
    // empty query shows both, with A first.
    const struct {
        QString query;
        QStringList shown;
    } cases[] = {
        {"", {"A", "T001"}}, {"t0", {"T001"}}, {"Bridge", {"T001"}},
        {"bridge", {}},      {"ヨコ", {"A"}},  {"11R", {}},
    };
    for (const auto& c : cases) {
        page().searchField()->edit()->setText(c.query);
        EXPECT_EQ(shownNumbers(), c.shown) << c.query.toStdString();
        // The empty state shows exactly when no card does.
        EXPECT_EQ(page().emptyState()->isVisible(), c.shown.isEmpty()) << c.query.toStdString();
    }
    EXPECT_EQ(page().emptyState()->message(), "登録されたタイヤがありません。");
}

TEST_F(TirePageTest, CardsShowBadgeWhereaboutsAndNewestTread) {
    const auto mounted = addTire("T001", "ブリヂストン");
    addTire("A");
    mount(mounted);
    database->saveTreadInspection(mounted, Date(2024, 6, 30), 6, "");
    // Inspections are saved out of date order. The card must show the later-dated 6 mm reading,
    // not the last one saved.
    database->saveTreadInspection(mounted, Date(2024, 3, 31), 8, "");
    // The badge is the number cut to two characters ("T001" gives "T0"). A tire with no brand
    // reads 銘柄未入力, and one never measured reads 残り溝未測定.
    const struct {
        QString number;
        QString badge, brandAndSize, location, tread;
    } cases[] = {
        {"T001", "T0", "ブリヂストン  11R22.5", "3号車・前左", "残り溝 6.0mm（2024-06-30）"},
        {"A", "A", "銘柄未入力  11R22.5", "保管中", "残り溝未測定"},
    };
    // Builds the page only after all rows are saved.
    page();
    for (const auto& c : cases) {
        const QModelIndex card = cardOf(c.number);
        EXPECT_EQ(card.data(TireListModel::BadgeRole), c.badge);
        EXPECT_EQ(card.data(TireListModel::BrandAndSizeRole), c.brandAndSize);
        EXPECT_EQ(card.data(TireListModel::LocationRole), c.location);
        EXPECT_EQ(card.data(TireListModel::TreadRole), c.tread);
    }
}

TEST_F(TirePageTest, RefreshKeepsSearchScrollAndCurrentCard) {
    // Forty tires, T001 to T040, all matching "t0", enough rows to scroll 600 pixels.
    for (int i = 1; i <= 40; ++i) {
        addTire(QString("T%1").arg(i, 3, 10, QChar('0')).toStdString());
    }
    page().searchField()->edit()->setText("t0");
    page().list()->setCurrentIndex(cardOf("T030"));
    page().list()->verticalScrollBar()->setValue(600);
    // Added after the page exists. T041 also matches "t0", so the refreshed page must show 41
    // cards with the search, scroll and current card unchanged.
    addTire("T041");
    page();
    EXPECT_EQ(page().searchField()->text(), "t0");
    EXPECT_EQ(shownNumbers().size(), 41);
    EXPECT_EQ(page().list()->verticalScrollBar()->value(), 600);
    EXPECT_EQ(page().list()->currentIndex().data(), "T030");
}

TEST_F(TirePageTest, CardMenuOpensFromTheMoreButtonAndTheKeyboard) {
    addTire("T001");
    QListView* list = page().list();
    const QModelIndex card = cardOf("T001");
    const QStringList entries{"3か月点検・残り溝入力", "交換実績を記録", "編集", "削除",
                              "履歴・使用距離",        "摩耗グラフ"};

    // The centre of the card's more button, used for both the tooltip and the click.
    const QPoint more = TireCardDelegate::moreButtonRect(list->visualRect(card)).center();
    // A ToolTip help event sent to the viewport at that point, as hovering there would.
    QHelpEvent hover(QEvent::ToolTip, more, list->viewport()->mapToGlobal(more));
    QApplication::sendEvent(list->viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), "編集・削除");

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, more);
    auto* clicked = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(actionTexts(clicked), entries);
    clicked->close();

    list->setFocus();
    list->setCurrentIndex(card);
    // The context-menu key sends a Keyboard-reason event at the current card, and it must open the
    // same entries.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, list->visualRect(card).center());
    QApplication::sendEvent(list->viewport(), &menuKey);
    auto* fromKeyboard = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(fromKeyboard, nullptr);
    EXPECT_EQ(fromKeyboard->title(), "編集・削除");
    EXPECT_EQ(actionTexts(fromKeyboard), entries);

    // Entry 2 is 編集, which opens the edit dialog filled from this card.
    fromKeyboard->actions().at(2)->trigger();
    QApplication::processEvents();
    auto* dialog = page().findChild<TireDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "タイヤを編集");
    EXPECT_EQ(dialog->numberField()->text(), "T001");
}

TEST_F(TirePageTest, EveryTiresHistoryOpensFromItsCardMenu) {
    mount(addTire("T001"));
    Tire disposed;
    disposed.number = "T002";
    disposed.replacementDistance = 90000;
    disposed.managementStartDate = Date(2024, 1, 10);
    disposed.status = TireStatus::disposed;
    // A disposed tire that was never mounted: its history must open from the menu too, with
    // removal disabled.
    database->saveTire(disposed);

    const struct {
        QString number;
        bool mounted;
    } cases[] = {{"T001", true}, {"T002", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toStdString());
        QMenu* menu = page().openCardMenu(cardOf(c.number));
        ASSERT_NE(menu, nullptr);
        // Found by object name rather than by position in the menu.
        menu->findChild<QAction*>(QStringLiteral("historyAction"))->trigger();
        QApplication::processEvents();
        auto* history = page().findChild<TireHistoryDialog*>();
        ASSERT_NE(history, nullptr);
        EXPECT_EQ(history->windowTitle(), c.number + "の履歴・使用距離");
        EXPECT_EQ(history->removalButton()->isEnabled(), c.mounted);
        if (c.mounted) {
            // The keyboard way to take a mounted tire off, from this screen too.
            history->removalButton()->click();
            auto* removal = page().findChild<RemovalDialog*>();
            ASSERT_NE(removal, nullptr);
            EXPECT_EQ(removal->windowTitle(), "T001を保管庫へ移動");
            // Deletes the dialogs outright so that the next case's findChild finds the new ones.
            delete removal;
        }
        delete history;
    }
}

TEST_F(TirePageTest, NewTireStartsWithDefaults) {
    // nullopt opens the dialog for a new tire.
    auto* dialog = static_cast<TireDialog*>(page().openTireDialog(std::nullopt));
    EXPECT_EQ(dialog->windowTitle(), "タイヤ登録");
    EXPECT_EQ(dialog->replacementDistanceField()->text(), "80000");
    EXPECT_EQ(dialog->initialDistanceField()->text(), "0");
    EXPECT_FALSE(dialog->noPriorDistanceBox()->isChecked());
    EXPECT_EQ(dialog->kindField()->combo()->currentText(), "夏用");
    EXPECT_EQ(dialog->brandField()->combo()->currentText(), "未選択");
    EXPECT_EQ(dialog->managementStartRow()->date(), today());
    EXPECT_EQ(dialog->statusField(), nullptr);
}

TEST_F(TirePageTest, StatusIsOfferedOnlyForATireThatIsNotMounted) {
    mount(addTire("T001"));
    addTire("T002");
    page();
    auto* mounted = static_cast<TireDialog*>(page().openTireDialog(tireNumbered("T001")));
    EXPECT_EQ(mounted->statusField(), nullptr);
    // With no status field, only two combos remain, the kind combo and the brand combo.
    EXPECT_EQ(mounted->findChildren<QComboBox*>().size(), 2);
    auto* stored = static_cast<TireDialog*>(page().openTireDialog(tireNumbered("T002")));
    ASSERT_NE(stored->statusField(), nullptr);
    EXPECT_EQ(stored->statusField()->caption()->text(), "状態");
    EXPECT_EQ(stored->statusField()->combo()->currentText(), "保管中");
}

TEST_F(TirePageTest, BrandChoicesAreTheOptionsPlusTheTiresOwnBrand) {
    database->saveTireBrandOption("ヨコハマ");
    database->saveTireBrandOption("ダンロップ");
    addTire("T001", "ミシュラン");
    page();
    auto* dialog = static_cast<TireDialog*>(page().openTireDialog(tireNumbered("T001")));
    QStringList choices;
    for (int i = 0; i < dialog->brandField()->combo()->count(); ++i) {
        choices << dialog->brandField()->combo()->itemText(i);
    }
    // 未選択 first, then the saved options plus the tire's own brand, which is not an option, in the
    // order of their characters.
    EXPECT_EQ(choices, (QStringList{"未選択", "ダンロップ", "ミシュラン", "ヨコハマ"}));
    EXPECT_EQ(dialog->brandField()->combo()->currentText(), "ミシュラン");
    // Index 0 is 未選択, which must save an empty brand.
    dialog->brandField()->combo()->setCurrentIndex(0);
    dialog->confirm();
    EXPECT_EQ(database->tires().at(0).brand, "");
}

TEST_F(TirePageTest, TireDialogChecksThenSaves) {
    const QString distanceMessage = "タイヤ番号と正しい距離を入力してください。";
    const QString treadMessage = "溝の値を確認してください。管理開始時の溝は交換基準より大きくします。";
    // For each case the dialog is filled and confirmed. Cases with a message must be refused: the
    // message shows, the dialog stays and nothing is saved. The other cases save exactly one tire,
    // which is checked, and then the table is emptied.
    const struct {
        const char* name;
        std::function<void(TireDialog&)> fill;
        QString message;
        std::function<void(const Tire&)> saved;
    } cases[] = {
        {"tread equal",
         [](TireDialog& d) {
             // Equal start and replacement tread is refused; the start must be larger.
             d.initialTreadField()->setText("8");
             d.replacementTreadField()->setText("8");
         },
         treadMessage, nullptr},
        {"tread comma", [](TireDialog& d) { d.initialTreadField()->setText("7,5"); }, treadMessage, nullptr},
        {"replacement distance 0", [](TireDialog& d) { d.replacementDistanceField()->setText("0"); },
         distanceMessage, nullptr},
        {"initial tread alone",
         [](TireDialog& d) { d.initialTreadField()->setText("8"); },
         {},
         [](const Tire& t) {
             EXPECT_EQ(t.initialTreadDepth, 8.0);
             // A start tread alone is saved, with no replacement tread.
             EXPECT_FALSE(t.replacementTreadDepth);
         }},
        {"price abc",
         [](TireDialog& d) { d.unitPriceField()->setText("abc"); },
         {},
         [](const Tire& t) { EXPECT_FALSE(t.nextUnitPrice); }},
        {"unknown prior distance",
         [](TireDialog& d) {
             // The no-prior-distance box overrides the 5000 typed, saving no prior distance.
             d.initialDistanceField()->setText("5000");
             d.noPriorDistanceBox()->setChecked(true);
         },
         {},
         [](const Tire& t) { EXPECT_FALSE(t.initialDistance); }},
        {"grouped figures",
         [](TireDialog& d) {
             // Comma-grouped figures are read as numbers, so "120,000" becomes 120000.
             d.replacementDistanceField()->setText("120,000");
             d.unitPriceField()->setText("45,000");
             d.initialDistanceField()->setText("1,500");
         },
         {},
         [](const Tire& t) {
             EXPECT_EQ(t.replacementDistance, 120000);
             EXPECT_EQ(t.nextUnitPrice, 45000);
             EXPECT_EQ(t.initialDistance, 1500);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // QPointer becomes null if the dialog is deleted after a successful confirm.
        QPointer<TireDialog> dialog = static_cast<TireDialog*>(page().openTireDialog(std::nullopt));
        // The case name makes each number distinct, so no case hits the duplicate check.
        dialog->numberField()->setText(QString("N-") + c.name);
        c.fill(*dialog);
        dialog->confirm();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(snackbarText(dialog), c.message);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_TRUE(database->tires().empty());
            dialog->reject();
            continue;
        }
        ASSERT_EQ(database->tires().size(), 1u);
        c.saved(database->tires().at(0));
        // Empties the table directly so the next case again expects exactly one tire.
        database->db().exec("DELETE FROM tires");
    }
}

TEST_F(TirePageTest, PriorDistanceBoxHidesTheFieldAndKeepsItsText) {
    auto* dialog = static_cast<TireDialog*>(page().openTireDialog(std::nullopt));
    dialog->initialDistanceField()->setText("1234");
    dialog->noPriorDistanceBox()->setChecked(true);
    EXPECT_TRUE(dialog->initialDistanceField()->isHidden());
    dialog->noPriorDistanceBox()->setChecked(false);
    EXPECT_FALSE(dialog->initialDistanceField()->isHidden());
    EXPECT_EQ(dialog->initialDistanceField()->text(), "1234");
}

TEST_F(TirePageTest, DuplicateNumberShowsThePrefixedFailureAndKeepsTheDialog) {
    addTire("T001");
    QPointer<FormDialog> dialog = page().openTireDialog(std::nullopt);
    // "t001" counts as a duplicate of T001 apart from case.
    static_cast<TireDialog*>(dialog.data())->numberField()->setText("t001");
    dialog->confirm();
    const QString shown = snackbarText(dialog);
    EXPECT_TRUE(shown.startsWith("タイヤ番号が重複しているか、入力値が不正です。\n")) << shown.toStdString();
    // The prefix and newline must be followed by further text.
    EXPECT_GT(shown.size(), QString("タイヤ番号が重複しているか、入力値が不正です。\n").size());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(database->tires().size(), 1u);
}

TEST_F(TirePageTest, EditingKeepsPurchaseDateAndAmount) {
    Tire tire;
    tire.number = "T001";
    tire.replacementDistance = 90000;
    tire.initialDistance = 0;
    tire.managementStartDate = Date(2024, 1, 10);
    tire.purchaseDate = Date(2023, 12, 20);
    tire.purchaseAmount = 52000;
    database->saveTire(tire);
    page();
    auto* dialog = static_cast<TireDialog*>(page().openTireDialog(tireNumbered("T001")));
    // Only the number changes; the purchase date and amount must come back as they were saved.
    dialog->numberField()->setText("T001-R");
    dialog->confirm();
    const Tire saved = database->tires().at(0);
    EXPECT_EQ(saved.number, "T001-R");
    EXPECT_EQ(saved.purchaseDate, Date(2023, 12, 20));
    EXPECT_EQ(saved.purchaseAmount, 52000);
}

TEST_F(TirePageTest, DeleteAsksThenDeletesOrShowsTheRefusal) {
    mount(addTire("T001"));
    addTire("T002");
    page();
    Confirmation::setNextAnswer(true);
    // T001 is mounted, so even after yes the deletion is refused with the snackbar.
    page().deleteTire(tireNumbered("T001"));
    ASSERT_TRUE(Confirmation::lastQuestion());
    EXPECT_EQ(Confirmation::lastQuestion()->title, "T001を削除しますか？");
    EXPECT_EQ(Confirmation::lastQuestion()->text,
              "取付・購入履歴がある場合は削除できません。その場合は編集から「廃棄済み」にしてください。");
    EXPECT_EQ(snackbarText(&page()),
              "取付または購入履歴があるタイヤは削除できません。「廃棄済み」に変更してください。");

    // T002 is kept after no and deleted after yes, leaving only T001.
    Confirmation::setNextAnswer(false);
    page().deleteTire(tireNumbered("T002"));
    EXPECT_EQ(database->tires().size(), 2u);
    Confirmation::setNextAnswer(true);
    page().deleteTire(tireNumbered("T002"));
    page();
    EXPECT_EQ(shownNumbers(), QStringList{"T001"});
}

TEST_F(TirePageTest, ReplacementStartsFromTodaysDistanceAndSavesThePlannedDistance) {
    // A prior distance of 43,210 and no mounting, so the dialog starts with 43210 as the distance.
    addTire("T001", {}, 43210);
    page();
    QPointer<ReplacementDialog> dialog =
        static_cast<ReplacementDialog*>(page().openReplacementDialog(tireNumbered("T001")));
    EXPECT_EQ(dialog->windowTitle(), "T001・交換実績");
    EXPECT_EQ(dialog->distanceField()->text(), "43210");
    EXPECT_EQ(dialog->reasonField()->combo()->currentText(), "摩耗");
    // Six reasons, with 摩耗 as the first choice.
    EXPECT_EQ(dialog->reasonField()->combo()->count(), 6);

    DatePicker::setNextPick(Date(2024, 3, 1));
    dialog->dateRow()->pick();
    // The picker is asked with the tire's management start date as the request's first value, and
    // picking a date leaves the distance as it was.
    EXPECT_EQ(DatePicker::lastRequest()->first, Date(2024, 1, 10));
    EXPECT_EQ(dialog->distanceField()->text(), "43210");

    // Text that is not a number is refused and nothing is saved.
    dialog->distanceField()->setText("abc");
    dialog->confirm();
    EXPECT_EQ(snackbarText(dialog), "交換時の距離を確認してください。");
    EXPECT_TRUE(database->replacementRecords().empty());

    dialog->distanceField()->setText("43,210");
    dialog->reasonField()->combo()->setCurrentText("損傷");
    dialog->confirm();
    ASSERT_EQ(database->replacementRecords().size(), 1u);
    const ReplacementRow saved = database->replacementRecords().at(0);
    EXPECT_EQ(saved.actualDistance, 43210);
    // The planned distance is the tire's own 90,000 km replacement distance.
    EXPECT_EQ(saved.plannedDistance, 90000);
    EXPECT_EQ(saved.reason, "損傷");
    EXPECT_EQ(saved.replacementDate, "2024-03-01");
    // After saving, the dialog is either deleted or hidden.
    EXPECT_FALSE(dialog && dialog->isVisible());
}

TEST_F(TirePageTest, ReplacementOfATireWithUnknownPriorDistance) {
    addTire("T001", {}, std::nullopt);
    page();
    auto* dialog = static_cast<ReplacementDialog*>(page().openReplacementDialog(tireNumbered("T001")));
    // With an unknown prior distance the field starts empty, and confirming it saves a record with
    // no actual distance.
    EXPECT_EQ(dialog->distanceField()->text(), "");
    dialog->confirm();
    ASSERT_EQ(database->replacementRecords().size(), 1u);
    EXPECT_FALSE(database->replacementRecords().at(0).actualDistance);
}

TEST_F(TirePageTest, FailingWritesAreShownAndTheDialogsStay) {
    addTire("T001");
    page();
    const Tire tire = tireNumbered("T001");
    QPointer<FormDialog> replacement = page().openReplacementDialog(tire);
    QPointer<InspectionDialog> inspection = static_cast<InspectionDialog*>(page().openInspectionDialog(tire));
    inspection->depthField()->setText("7.2");
    // Closes the database after both dialogs are open, so each confirm fails.
    database->close();
    for (FormDialog* dialog : {replacement.data(), static_cast<FormDialog*>(inspection.data())}) {
        dialog->confirm();
        EXPECT_EQ(snackbarText(dialog), "データベースが未初期化です");
        EXPECT_TRUE(dialog->isVisible());
    }
    // Uses m_page directly because page() would load the controller again from the closed
    // database.
    EXPECT_EQ(m_page->openReplacementDialog(tire), nullptr);
    EXPECT_EQ(snackbarText(m_page.get()), "データベースが未初期化です");
}

TEST_F(TirePageTest, InspectionAcceptsZeroAndRefusesWhatIsNoDepth) {
    addTire("T001");
    page();
    const struct {
        QString depth;
        bool saved;
    } cases[] = {{"7.2", true}, {"0", true}, {"", false}, {"-0.5", false}, {"7,5", false}};
    for (const auto& c : cases) {
        QPointer<InspectionDialog> dialog =
            static_cast<InspectionDialog*>(page().openInspectionDialog(tireNumbered("T001")));
        dialog->depthField()->setText(c.depth);
        dialog->confirm();
        if (c.saved) {
            ASSERT_EQ(database->treadInspections().size(), 1u) << c.depth.toStdString();
            EXPECT_EQ(database->treadInspections().at(0).treadDepth, c.depth.toDouble());
        } else {
            EXPECT_EQ(snackbarText(dialog), "正しい残り溝を入力してください。") << c.depth.toStdString();
            EXPECT_TRUE(dialog->isVisible());
            dialog->reject();
        }
    }
}

TEST_F(TirePageTest, InspectionFocusesTheDepthAndTheCardShowsTheNewestOne) {
    addTire("T001");
    page();
    auto* first = static_cast<InspectionDialog*>(page().openInspectionDialog(tireNumbered("T001")));
    EXPECT_EQ(first->windowTitle(), "T001・3か月点検");
    EXPECT_EQ(first->depthField()->edit()->placeholderText(), "例：7.2");
    // Waits for the dialog window to become active before checking where focus went.
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    EXPECT_EQ(QApplication::focusWidget(), first->depthField()->edit());
    first->depthField()->setText("7.5");
    first->confirm();
    auto* second = static_cast<InspectionDialog*>(page().openInspectionDialog(tireNumbered("T001")));
    second->depthField()->setText("5.5");
    second->confirm();
    page();
    // Two inspections confirmed on the same day leave one row, and the card shows the newer 5.5 mm
    // with today's date.
    EXPECT_EQ(database->treadInspections().size(), 1u);
    EXPECT_EQ(cardOf("T001").data(TireListModel::TreadRole),
              QString("残り溝 5.5mm（%1）").arg(toQString(today().text())));
}

} // namespace
} // namespace rolvane
