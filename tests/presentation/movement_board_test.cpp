/*
 * Exercises MovementBoard, which is built from vehicles, tires, open installations, a second
 * installation list, meter rows and an optional extra tire. It answers what the movement screen
 * asks: which vehicles and stored tires to show, the drag data of a chip, and which dialog a drop
 * opens. The fixture builds one small fleet that every TEST_F reads. Free tests cover the odometer
 * checks of the movement dialogs and the Japanese names, summaries and confirmation texts built
 * from installation rows.
 */
#include "domain/movement_checks.h"
#include "presentation/movement_board.h"
#include "presentation/movement_texts.h"

#include <gtest/gtest.h>

#include <memory>

namespace rolvane {
namespace {

// Makes a vehicle with only its id, unit name and active flag set, which is all the board looks at
// here.
Vehicle vehicle(std::int64_t id, const std::string& unit, bool active = true) {
    Vehicle v;
    v.id = id;
    v.unitName = unit;
    v.active = active;
    return v;
}

Tire boardTire(std::int64_t id, const std::string& number, TireStatus status) {
    Tire t;
    t.id = id;
    t.number = number;
    t.status = status;
    return t;
}

// Makes an installation row with no end date, so it counts as open. The start date is fixed
// because only finished-period texts read it.
InstallationRow openRow(std::int64_t id, std::int64_t tireId, const std::string& number,
                        std::int64_t vehicleId, const std::string& unit, const std::string& position) {
    InstallationRow row;
    row.id = id;
    row.tireId = tireId;
    row.tireNumber = number;
    row.vehicleId = vehicleId;
    row.unitName = unit;
    row.position = position;
    row.startDate = "2024-01-10";
    return row;
}

// 1号車 holds T-002 at front left; 2号車 is empty; 9号車 is out of use; T-001 is stored.
class Board : public ::testing::Test {
protected:
    // The one open row for T-002 goes in both installation lists. BoardTires below shows that the
    // fourth list is what history() and finishedRowsOf read.
    Board()
        : m_board({vehicle(1, "1号車"), vehicle(2, "2号車"), vehicle(9, "9号車", false)},
                  {boardTire(1, "T-001", TireStatus::stored), boardTire(2, "T-002", TireStatus::inUse)},
                  {openRow(20, 2, "T-002", 1, "1号車", "frontLeft")},
                  {openRow(20, 2, "T-002", 1, "1号車", "frontLeft")}, {}) {}

    // dragData returns an optional, and these helpers dereference it directly. That works only
    // because the fixture holds tire 1 stored and tire 2 open under installation 20.
    TireDragData stored() const { return *m_board.dragData(1, std::nullopt); }
    TireDragData mounted() const { return *m_board.dragData(2, 20); }
    const Vehicle& first() const { return *m_board.vehicle(1); }
    const Vehicle& second() const { return *m_board.vehicle(2); }

    MovementBoard m_board;
};

TEST_F(Board, DropOnAPositionLeadsToTheRightDialog) {
    using Kind = DropDecision::Kind;
    struct Case {
        const char* name;
        TireDragData data;
        const Vehicle* target;
        TirePosition position;
        Kind kind;
    };
    // The kinds are decided as follows. A stored tire on an empty position installs. A mounted
    // tire on its own vehicle rotates. A mounted tire on another vehicle moves. Any position that
    // already holds a tire is occupied, even when it holds the dragged tire itself.
    const Case cases[] = {
        {"stored tire to an empty position", stored(), &second(), TirePosition::frontLeft, Kind::install},
        {"mounted tire within its vehicle", mounted(), &first(), TirePosition::rearLeftInner, Kind::rotation},
        {"mounted tire to another vehicle", mounted(), &second(), TirePosition::spare, Kind::vehicleMove},
        {"stored tire to an occupied position", stored(), &first(), TirePosition::frontLeft, Kind::occupied},
        {"mounted tire to its own position", mounted(), &first(), TirePosition::frontLeft, Kind::occupied},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(m_board.decideDrop(c.data, *c.target, c.position).kind, c.kind);
    }
}

TEST_F(Board, AnOccupiedPositionNamesItsTire) {
    // The refusal names the vehicle, the position label (frontLeft is 前左) and the number of the
    // tire sitting there.
    EXPECT_EQ(m_board.decideDrop(stored(), first(), TirePosition::frontLeft).message,
              "1号車の前左にはT-002が取り付けられています。先に空けてください。");
}

TEST_F(Board, OnlyAMountedTireDroppedOnStorageOpensTheRemoval) {
    // Dropping on storage opens the removal dialog only when the drag data carries an
    // installation, that is, for a mounted tire.
    EXPECT_TRUE(opensRemoval(mounted()));
    EXPECT_FALSE(opensRemoval(stored()));
}

TEST_F(Board, ShowsVehiclesInUseAndStoredTires) {
    // Inactive 9号車 is left out and the given order is kept, so index 1 is 2号車. T-002 is mounted,
    // so T-001 is the only stored tire.
    ASSERT_EQ(m_board.activeVehicles().size(), 2u);
    EXPECT_EQ(m_board.activeVehicles()[1]->unitName, "2号車");
    ASSERT_EQ(m_board.storedTires().size(), 1u);
    EXPECT_EQ(m_board.storedTires()[0]->number, "T-001");
}

TEST_F(Board, DragDataOfAnInstallationThatIsNoLongerOpenIsNothing) {
    // A chip from before a reload: the installation it names has ended since.
    EXPECT_FALSE(m_board.dragData(2, 19).has_value());
    // Installation 20 is open but belongs to tire 2, so the pair does not match.
    EXPECT_FALSE(m_board.dragData(1, 20).has_value());
    // Tire 77 is unknown to the board.
    EXPECT_FALSE(m_board.dragData(77, std::nullopt).has_value());
}

// A disposed tire never shows on the movement screen, so the board leaves it out unless it is asked
// for (the tires screen opens any tire's history).
TEST(BoardTires, HoldsADisposedTireAndItsHistoryOnlyWhenAskedFor) {
    // T-003's only installation has an end date, so it goes in the fourth list, which is where
    // finished rows belong.
    InstallationRow finished = openRow(30, 3, "T-003", 1, "1号車", "frontLeft");
    finished.endDate = "2024-02-10";
    // The sixth argument names one tire to keep even when it is disposed.
    const auto board = [&](std::optional<std::int64_t> alsoTire) {
        return std::make_unique<MovementBoard>(std::vector{vehicle(1, "1号車")},
                                               std::vector{boardTire(1, "T-001", TireStatus::stored),
                                                           boardTire(3, "T-003", TireStatus::disposed)},
                                               std::vector<InstallationRow>{}, std::vector{finished},
                                               std::vector<MeterRow>{}, alsoTire);
    };

    // Without it, disposed T-003 and its history rows are dropped, while stored T-001 stays.
    const auto onScreen = board(std::nullopt);
    EXPECT_EQ(onScreen->tire(3), nullptr);
    EXPECT_TRUE(onScreen->history().rowsOf(3).empty());
    EXPECT_NE(onScreen->tire(1), nullptr);

    // Asking for tire 3 keeps the tire and its one finished row, id 30.
    const auto withTheTire = board(3);
    ASSERT_NE(withTheTire->tire(3), nullptr);
    ASSERT_EQ(withTheTire->finishedRowsOf(3).size(), 1u);
    EXPECT_EQ(withTheTire->finishedRowsOf(3).front().id, 30);
}

TEST(MovementChecks, OdometerFieldsByDialog) {
    const std::string invalid = "正しいメーター値を入力してください。";
    const std::string moveMissing = "移動元と移動先のメーター値を入力してください。";
    struct Case {
        const char* text;
        std::optional<std::string> install;
        std::optional<std::string> removal;
        std::optional<std::string> rotation;
    };
    // A reading may carry comma grouping and surrounding spaces. Empty text, decimals and letters
    // fail every dialog. Only the install check rejects -5. A nullopt second reading means a
    // rotation, and its failure message still asks for both readings.
    const Case cases[] = {
        {"12,345", std::nullopt, std::nullopt, std::nullopt},
        {" 12345 ", std::nullopt, std::nullopt, std::nullopt},
        {"0", std::nullopt, std::nullopt, std::nullopt},
        // The store judges negative values of a move or removal.
        {"-5", invalid, std::nullopt, std::nullopt},
        {"", invalid, invalid, moveMissing},
        {"12.5", invalid, invalid, moveMissing},
        {"abc", invalid, invalid, moveMissing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(installOdometerCheck(c.text), c.install);
        EXPECT_EQ(removalOdometerCheck(c.text), c.removal);
        EXPECT_EQ(moveOdometerCheck(c.text, std::nullopt), c.rotation);
    }
}

TEST(MovementChecks, AMoveToAnotherVehicleNeedsBothReadings) {
    EXPECT_EQ(moveOdometerCheck("15000", ""), "移動元と移動先のメーター値を入力してください。");
    EXPECT_EQ(moveOdometerCheck("x", "15000"), "移動元と移動先のメーター値を入力してください。");
    // Commas and surrounding spaces are accepted in either field.
    EXPECT_EQ(moveOdometerCheck("15,000", " 30000 "), std::nullopt);
    // The first bad field is named, checking the source before the target. A rotation's nullopt
    // target, with a valid source, names nothing.
    EXPECT_EQ(invalidMoveOdometerField("x", "15000"), MoveOdometerField::source);
    EXPECT_EQ(invalidMoveOdometerField("15000", ""), MoveOdometerField::target);
    EXPECT_EQ(invalidMoveOdometerField("15000", std::nullopt), std::nullopt);
}

TEST(MovementChecks, ARotationSendsItsOneReadingForBothEnds) {
    // With no target text the single reading fills both ends: 12,345 becomes 12345 for the
    // source's end and the target's start.
    const MoveReadings rotation = moveReadings("12,345", std::nullopt);
    EXPECT_EQ(rotation.sourceEnd, 12345);
    EXPECT_EQ(rotation.targetStart, 12345);
    const MoveReadings move = moveReadings("12,345", " 30000 ");
    EXPECT_EQ(move.sourceEnd, 12345);
    EXPECT_EQ(move.targetStart, 30000);
    // true gives the rotation reason and false gives the vehicle-move reason.
    EXPECT_EQ(moveReason(true), "ローテーション");
    EXPECT_EQ(moveReason(false), "車両移動");
}

TEST(MovementChecks, ChoosingADestinationNeedsAVehicleInUse) {
    // The argument is a count of vehicles in use, and zero asks the user to register one first.
    EXPECT_EQ(destinationCheck(0), "使用中の車両を登録してください。");
    EXPECT_EQ(destinationCheck(1), std::nullopt);
}

TEST(MovementTexts, AFinishedSparePeriodShowsItsWholeOdometerDifference) {
    InstallationRow row = openRow(5, 1, "T-001", 1, "1号車", "spare");
    row.startOdometer = 10000;
    row.endDate = "2024-06-30";
    row.endOdometer = 15000;
    // The distance is endOdometer minus startOdometer: 15000 − 10000 = 5,000km, shown with
    // grouping after the two dates.
    EXPECT_EQ(finishedPeriodText(row), "2024-01-10 ～ 2024-06-30  5,000km");
    // The question lists the place, with spare shown as 予備, then the period and the distance. A
    // blank line follows, then the note that totals and forecasts are recalculated.
    EXPECT_EQ(deleteHistoryQuestionText(row), "1号車・予備\n2024-01-10 ～ 2024-06-30\n5,000km\n\n"
                                              "削除後、累計使用距離と交換予測が自動的に再計算されます。");
}

TEST(MovementTexts, NamesAFinishedPeriodsDeleteButtonByItsPlaceAndDates) {
    InstallationRow row = openRow(5, 1, "T-001", 2, "2号車", "frontLeft");
    row.startDate = "2024-03-05";
    row.endDate = "2024-09-01";
    // ISO dates become unpadded kanji dates: 2024-03-05 reads 2024年3月5日.
    EXPECT_EQ(deleteHistoryEntryName(row), "2号車・前左 2024年3月5日〜2024年9月1日 の履歴を削除");
}

TEST(MovementTexts, MoveSummaryAndOdometerStart) {
    const InstallationRow source = openRow(5, 1, "T-001", 1, "1号車", "rearLeftOuter");
    // Positions have their own labels, such as rearLeftOuter as 後左外 and frontRight as 前右. An arrow
    // line leads to the target.
    EXPECT_EQ(moveSummaryText(source, "2号車", TirePosition::frontRight), "1号車・後左外\n→ 2号車・前右");
    // The odometer field text has no grouping, and a missing value gives an empty field.
    EXPECT_EQ(odometerFieldText(123456), "123456");
    EXPECT_EQ(odometerFieldText(std::nullopt), "");
    EXPECT_EQ(emptySlotText(TirePosition::rearRightInner), "後右内\n空き");
}

TEST(MovementTexts, NamesAndChoicesForKeyboardAndScreenReader) {
    const InstallationRow mounted = openRow(5, 1, "T00002", 1, "1号車", "frontLeft");
    Tire tire;
    tire.number = "T00002";
    // A slot's name joins the vehicle and position with ・, then adds the tire number or 空き when
    // empty.
    EXPECT_EQ(slotName("21号車", TirePosition::frontLeft, std::nullopt), "21号車・前左 空き");
    EXPECT_EQ(slotName("21号車", TirePosition::frontLeft, "T00002"), "21号車・前左 T00002");
    // A chip names its tire and then its place, or 保管中 when there is no installation.
    EXPECT_EQ(chipName({tire, mounted}), "T00002 1号車・前左");
    EXPECT_EQ(chipName({tire, std::nullopt}), "T00002 保管中");
    EXPECT_EQ(destinationPositionText(TirePosition::frontLeft, "T00002"), "前左（T00002 取付中）");
    EXPECT_EQ(destinationPositionText(TirePosition::other, std::nullopt), "その他（空き）");
    EXPECT_EQ(storedTireChooserTitle("1号車", TirePosition::spare), "1号車・予備に取り付けるタイヤ");
    // Full-width spaces separate the number, the size and the given tread text. An empty size is
    // replaced by サイズ未入力.
    EXPECT_EQ(storedTireChoiceText(tire, "残り溝未測定"), "T00002　サイズ未入力　残り溝未測定");
    tire.size = "11R22.5";
    EXPECT_EQ(storedTireChoiceText(tire, "残り溝 6.0mm（2024-06-30）"),
              "T00002　11R22.5　残り溝 6.0mm（2024-06-30）");
}

} // namespace
} // namespace rolvane
