/*
 * Checks how single spreadsheet cells become import values: text, dates, whole and real numbers,
 * tire kinds and tire statuses. Each reader returns an ImportValue, a variant holding either an
 * optional result, empty for a blank cell, or a failure message. valueOf unwraps a successful read
 * and reports the message when the read failed; failureOf returns the message, or "(read)" when
 * the read succeeded. Failure messages join a reader's fixed prefix with the cell's display text,
 * and formula errors and over-long texts fail the same way in every reader.
 */
#include "domain/import_values.h"

#include "domain/text_rules.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

SpreadsheetCell text(const char* value) {
    return {std::string(value)};
}

template <class T> std::optional<T> valueOf(const ImportValue<T>& read) {
    // The streamed message is only evaluated when the check fails, so std::get<std::string> is
    // reached only for a failed read; the conditional then returns nullopt so the caller's
    // comparison fails too.
    EXPECT_TRUE(std::holds_alternative<std::optional<T>>(read)) << std::get<std::string>(read);
    return std::holds_alternative<std::optional<T>>(read) ? std::get<0>(read) : std::nullopt;
}

template <class T> std::string failureOf(const ImportValue<T>& read) {
    // A cell that reads when it should fail shows up as "(read)" in the failed comparison.
    return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "(read)";
}

// Fractions of a serial are dropped, and slashes, dashes, dots, the Japanese year-month-day marks,
// full-width characters, a trailing time and surrounding spaces all read as the same day.
TEST(ImportDate, ReadsDateCellsSerialsAndTheUsualTexts) {
    const struct {
        SpreadsheetCell cell;
        std::optional<Date> date;
    } cases[] = {
        {{Date(2024, 2, 29)}, Date(2024, 2, 29)},
        {{45356.0}, Date(2024, 3, 5)},
        {{45356.75}, Date(2024, 3, 5)}, // the time of day is dropped
        {{1.0}, Date(1900, 1, 1)},
        {{59.0}, Date(1900, 2, 28)},
        {{61.0}, Date(1900, 3, 1)},
        {text("2024/03/05"), Date(2024, 3, 5)},
        {text("2024-3-5"), Date(2024, 3, 5)},
        {text("2024.03.05"), Date(2024, 3, 5)},
        {text("2024年3月5日"), Date(2024, 3, 5)},
        {text("２０２４／０３／０５"), Date(2024, 3, 5)},
        {text("2024-03-05T10:00:00"), Date(2024, 3, 5)},
        {text(" 2024/03/05 "), Date(2024, 3, 5)},
        {text(""), std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(valueOf(readImportDate(c.cell)), c.date) << c.cell.displayText();
    }
}

// Impossible days, day-first order, trailing characters, a missing final day mark, zero or
// negative serials and a boolean cell all fail with the date prefix and the cell's display text.
TEST(ImportDate, RefusesWhatIsNoDay) {
    for (const SpreadsheetCell& cell :
         {text("2024/02/30"), text("2024/13/01"), text("03/05/2024"), text("abc"), text("2024年3月5"),
          text("2024/3/5x"), SpreadsheetCell{0.0}, SpreadsheetCell{-3.0}, SpreadsheetCell{true}}) {
        EXPECT_EQ(failureOf(readImportDate(cell)), "日付を読み取れません：" + cell.displayText());
    }
}

// The whole reader accepts commas and full-width digits but refuses a fractional numeric cell such
// as 12.5, units, fractions typed as text, booleans and dates.
TEST(ImportNumbers, WholeAndRealFromCellsAndTexts) {
    EXPECT_EQ(valueOf(readImportWhole({12000.0})), 12000);
    EXPECT_EQ(valueOf(readImportWhole(text("12,000"))), 12000);
    EXPECT_EQ(valueOf(readImportWhole(text("１２，０００"))), 12000);
    EXPECT_EQ(valueOf(readImportWhole(text(" 80000 "))), 80000);
    EXPECT_EQ(valueOf(readImportWhole(text(""))), std::nullopt);
    EXPECT_EQ(valueOf(readImportReal({7.5})), 7.5);
    EXPECT_EQ(valueOf(readImportReal(text("７．５"))), 7.5);
    for (const SpreadsheetCell& cell : {SpreadsheetCell{12.5}, text("12km"), text("1.5"),
                                        SpreadsheetCell{true}, SpreadsheetCell{Date(2024, 1, 1)}}) {
        EXPECT_EQ(failureOf(readImportWhole(cell)), "数値を読み取れません：" + cell.displayText());
    }
    // Unlike parseTypedDecimal, the real import reader refuses a comma as the decimal mark.
    EXPECT_EQ(failureOf(readImportReal(text("7,5"))), "数値を読み取れません：7,5");
}

TEST(ImportChoices, KindsAndStatusesByLabelOrStoredName) {
    EXPECT_EQ(valueOf(readImportKind(text("冬用"))), TireKind::winter);
    EXPECT_EQ(valueOf(readImportKind(text("other"))), TireKind::other);
    // An empty kind cell defaults to summer rather than failing.
    EXPECT_EQ(valueOf(readImportKind(text(""))), TireKind::summer);
    EXPECT_EQ(failureOf(readImportKind(text("スタッドレス"))), "種別を読み取れません：スタッドレス");
    // Never imported as mounted: a mounted tire of the register export comes in stored.
    for (const char* stored : {"保管中", "stored", "inUse", "使用中", ""}) {
        EXPECT_EQ(valueOf(readImportStatus(text(stored))), TireStatus::stored) << stored;
    }
    EXPECT_EQ(valueOf(readImportStatus(text("廃棄済み"))), TireStatus::disposed);
    EXPECT_EQ(valueOf(readImportStatus(text("disposed"))), TireStatus::disposed);
    EXPECT_EQ(failureOf(readImportStatus(text("紛失"))), "状態を読み取れません：紛失");
}

// A formula's error or an over-long text is refused by whichever field reads it.
TEST(ImportCells, ErrorsAndOverLongTextsAreRefusedByEveryField) {
    const SpreadsheetCell error = SpreadsheetCell::error("#DIV/0!");
    const SpreadsheetCell longText{std::string(kMaxTextCharacters + 1, 'x')};
    for (const auto& [cell, reason] : {std::pair(error, std::string("セルがエラーです：#DIV/0!")),
                                       std::pair(longText, std::string(kTooLongCellMessage))}) {
        EXPECT_EQ(failureOf(readImportText(cell)), reason);
        EXPECT_EQ(failureOf(readImportDate(cell)), reason);
        EXPECT_EQ(failureOf(readImportWhole(cell)), reason);
        EXPECT_EQ(failureOf(readImportReal(cell)), reason);
        EXPECT_EQ(failureOf(readImportKind(cell)), reason);
        EXPECT_EQ(failureOf(readImportStatus(cell)), reason);
    }
    // Exactly kMaxTextCharacters characters still read in full, so only a text longer than the
    // limit is refused.
    EXPECT_EQ(valueOf(readImportText({std::string(kMaxTextCharacters, 'x')}))->size(), kMaxTextCharacters);
}

} // namespace
} // namespace rolvane
