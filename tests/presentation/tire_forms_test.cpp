/*
 * Tests for the tire and replacement form helpers and for the shared real-number parser. Each test
 * builds form text or records, runs the helper, and compares the result with the expected text,
 * value or field. validForm supplies a passing new-tire form, and each validation case applies one
 * change to it. The checks pin down which input is accepted, which message and field a rejection
 * reports, and how form text becomes a stored record.
 */
#include "domain/number_parsing.h"
#include "presentation/tire_forms.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace rolvane {
namespace {

// One message covers the number, the replacement distance and the initial distance. Cases
// therefore tell those three apart by the field that invalidTireField reports.
const std::string kDistanceMessage = "タイヤ番号と正しい距離を入力してください。";
// Shared by every tread-depth rejection, whether a value does not parse or the initial depth is
// not above the replacement depth.
const std::string kTreadMessage = "溝の値を確認してください。管理開始時の溝は交換基準より大きくします。";

// This is the new-tire defaults with a number filled in. The "valid" case expects it to pass both
// checks, so every other case differs from a passing form by exactly its one change.
TireForm validForm() {
    TireForm form = tireFormFor(std::nullopt, Date(2024, 4, 1));
    form.number = "T001";
    return form;
}

TEST(TireForm, OpensWithTheTiresValuesOrTheNewTireDefaults) {
    const Date today(2024, 4, 1);
    TireForm fresh;
    fresh.replacementDistance = "80000";
    fresh.initialDistance = "0";
    fresh.managementStartDate = today;
    // With no tire, the form holds a replacement distance of 80000, an initial distance of 0 and
    // today's management start. Every other field keeps the value a default-constructed TireForm
    // has.
    EXPECT_EQ(tireFormFor(std::nullopt, today), fresh);
    EXPECT_EQ(fresh.kind, TireKind::summer);
    EXPECT_FALSE(fresh.noPriorDistance);

    Tire tire;
    tire.id = 7;
    tire.number = "T007";
    tire.brand = "ヨコハマ";
    tire.size = "11R22.5";
    tire.kind = TireKind::winter;
    tire.nextUnitPrice = 45000;
    tire.replacementDistance = 90000;
    tire.managementStartDate = Date(2023, 1, 15);
    tire.initialTreadDepth = 8;
    tire.replacementTreadDepth = 1.6;
    tire.notes = "再生";
    tire.status = TireStatus::disposed;
    TireForm edited;
    edited.number = "T007";
    edited.brand = "ヨコハマ";
    edited.size = "11R22.5";
    edited.kind = TireKind::winter;
    edited.replacementDistance = "90000";
    // Depths are shown with at least one decimal, so the stored 8 appears as "8.0".
    edited.initialTreadDepth = "8.0";
    edited.replacementTreadDepth = "1.6";
    edited.nextUnitPrice = "45000";
    // The tire has no initialDistance, so the form marks the prior distance as unknown and still
    // shows "0" in the distance box.
    edited.noPriorDistance = true;
    edited.initialDistance = "0";
    edited.managementStartDate = Date(2023, 1, 15);
    edited.notes = "再生";
    edited.status = TireStatus::disposed;
    EXPECT_EQ(tireFormFor(tire, today), edited);

    tire.initialDistance = 12000;
    tire.nextUnitPrice.reset();
    const TireForm known = tireFormFor(tire, today);
    EXPECT_FALSE(known.noPriorDistance);
    EXPECT_EQ(known.initialDistance, "12000");
    // An empty price leaves the box blank instead of showing 0.
    EXPECT_EQ(known.nextUnitPrice, "");
}

// Each case changes the valid form once and expects the same message and field from checkTireForm
// and invalidTireField, so the two functions must agree on which problem comes first.
TEST(TireForm, ChecksInOrder) {
    const struct {
        const char* name;
        std::function<void(TireForm&)> change;
        std::optional<std::string> message;
        // The field the message is about.
        std::optional<TireFormField> field;
    } cases[] = {
        {"valid", [](TireForm&) {}, std::nullopt, std::nullopt},
        {"no number", [](TireForm& f) { f.number = ""; }, kDistanceMessage, TireFormField::number},
        {"blank number", [](TireForm& f) { f.number = " \u3000"; }, kDistanceMessage, TireFormField::number},
        {"replacement 0", [](TireForm& f) { f.replacementDistance = "0"; }, kDistanceMessage,
         TireFormField::replacementDistance},
        {"replacement negative", [](TireForm& f) { f.replacementDistance = "-1"; }, kDistanceMessage,
         TireFormField::replacementDistance},
        {"replacement text", [](TireForm& f) { f.replacementDistance = "abc"; }, kDistanceMessage,
         TireFormField::replacementDistance},
        {"replacement grouped", [](TireForm& f) { f.replacementDistance = "120,000"; }, std::nullopt,
         std::nullopt},
        {"initial text", [](TireForm& f) { f.initialDistance = "abc"; }, kDistanceMessage,
         TireFormField::initialDistance},
        {"initial empty", [](TireForm& f) { f.initialDistance = ""; }, kDistanceMessage,
         TireFormField::initialDistance},
        {"initial ignored when unknown",
         [](TireForm& f) {
             // With noPriorDistance set, the initial-distance text is not checked at all, so even
             // "abc" passes.
             f.initialDistance = "abc";
             f.noPriorDistance = true;
         },
         std::nullopt, std::nullopt},
        {"initial negative is the store's to refuse", [](TireForm& f) { f.initialDistance = "-5"; },
         std::nullopt, std::nullopt},
        {"tread equal",
         [](TireForm& f) {
             // Equal depths are rejected: the initial depth must be strictly greater than the
             // replacement depth.
             f.initialTreadDepth = "8";
             f.replacementTreadDepth = "8";
         },
         kTreadMessage, TireFormField::initialTreadDepth},
        {"tread below guide",
         [](TireForm& f) {
             f.initialTreadDepth = "3";
             f.replacementTreadDepth = "3.5";
         },
         kTreadMessage, TireFormField::initialTreadDepth},
        {"tread initial only", [](TireForm& f) { f.initialTreadDepth = "8"; }, std::nullopt, std::nullopt},
        {"tread guide only", [](TireForm& f) { f.replacementTreadDepth = "1.6"; }, std::nullopt,
         std::nullopt},
        {"tread comma", [](TireForm& f) { f.initialTreadDepth = "7,5"; }, kTreadMessage,
         TireFormField::initialTreadDepth},
        {"tread guide text", [](TireForm& f) { f.replacementTreadDepth = "abc"; }, kTreadMessage,
         TireFormField::replacementTreadDepth},
        {"distance message first",
         [](TireForm& f) {
             // Both the number and a tread value are bad here. The distance message and the number
             // field win, so distance checks run before tread checks.
             f.number = "";
             f.initialTreadDepth = "7,5";
         },
         kDistanceMessage, TireFormField::number},
    };
    // A fresh valid form for each case keeps one case's change from leaking into the next.
    for (const auto& c : cases) {
        TireForm form = validForm();
        c.change(form);
        EXPECT_EQ(checkTireForm(form), c.message) << c.name;
        EXPECT_EQ(invalidTireField(form), c.field) << c.name;
    }
}

TEST(TireForm, BuildsTheRecord) {
    TireForm form = validForm();
    // tireFromForm does not validate again. Unparseable price text becomes an absent price.
    form.nextUnitPrice = "abc";
    form.initialTreadDepth = "8.5";
    form.noPriorDistance = true;
    form.initialDistance = "1234";
    // With noPriorDistance set, the record has no initialDistance even though the text "1234" is
    // filled in.
    const Tire fresh = tireFromForm(form, std::nullopt);
    EXPECT_FALSE(fresh.id);
    EXPECT_FALSE(fresh.nextUnitPrice);
    EXPECT_FALSE(fresh.initialDistance);
    EXPECT_EQ(fresh.initialTreadDepth, 8.5);
    // An empty replacement depth box becomes an absent depth, not zero.
    EXPECT_FALSE(fresh.replacementTreadDepth);
    EXPECT_EQ(fresh.replacementDistance, 80000);

    Tire edited;
    edited.id = 3;
    edited.number = "T003";
    edited.purchaseDate = Date(2022, 5, 1);
    edited.purchaseAmount = 52000;
    form.nextUnitPrice = "45,000";
    form.noPriorDistance = false;
    // Passing the stored tire keeps its id, purchase date and amount. Number and price come from
    // the form, and "45,000" parses with its grouping comma to 45000.
    const Tire saved = tireFromForm(form, edited);
    EXPECT_EQ(saved.id, 3);
    EXPECT_EQ(saved.number, "T001");
    EXPECT_EQ(saved.purchaseDate, Date(2022, 5, 1));
    EXPECT_EQ(saved.purchaseAmount, 52000);
    EXPECT_EQ(saved.nextUnitPrice, 45000);
    EXPECT_EQ(saved.initialDistance, 1234);
}

TEST(TireForm, BrandChoicesAreDistinctAndInCodePointOrder) {
    const std::vector<std::string> options{"ヨコハマ", "bridgestone", "ブリヂストン", "Yokohama"};
    // Choices merge the stored options with the current brand, drop duplicates and sort by UTF-8
    // bytes. So "Yokohama" (0x59) comes before "bridgestone" (0x62), and both come before the
    // katakana names.
    EXPECT_EQ(
        brandChoices(options, "ミシュラン"),
        (std::vector<std::string>{"Yokohama", "bridgestone", "ブリヂストン", "ミシュラン", "ヨコハマ"}));
    EXPECT_EQ(brandChoices(options, "ヨコハマ"),
              (std::vector<std::string>{"Yokohama", "bridgestone", "ブリヂストン", "ヨコハマ"}));
    // An empty current brand adds nothing. The list then matches the case where the current brand
    // is already among the options.
    EXPECT_EQ(brandChoices(options, ""), brandChoices(options, "ヨコハマ"));
}

TEST(TireForm, FailureMessageAndTreadText) {
    // The store's error text follows the fixed explanation after a newline.
    EXPECT_EQ(tireSaveFailureMessage("UNIQUE constraint failed: tires.number"),
              "タイヤ番号が重複しているか、入力値が不正です。\nUNIQUE constraint failed: tires.number");
    EXPECT_EQ(treadInputText(8), "8.0");
    EXPECT_EQ(treadInputText(7.25), "7.25");
    EXPECT_EQ(treadInputText(0.1), "0.1");
    // Large values stay in fixed notation with one decimal, never an exponent.
    EXPECT_EQ(treadInputText(100000), "100000.0");
}

TEST(ReplacementForm, DistanceText) {
    EXPECT_EQ(distanceInputText(43210), "43210");
    EXPECT_EQ(distanceInputText(std::nullopt), "");
    const struct {
        std::string text;
        bool accepted;
        std::optional<std::int64_t> distance;
    } cases[] = {
        {"", true, std::nullopt}, {"43210", true, 43210}, {"43,210", true, 43210},
        {" 43210 ", true, 43210}, {"0", true, 0},         {"abc", false, {}},
        {"-1", false, {}},        {"43.2", false, {}},    {" ", false, {}},
    };
    for (const auto& c : cases) {
        const auto message = checkReplacementDistance(c.text);
        EXPECT_EQ(!message, c.accepted) << c.text;
        if (message) {
            EXPECT_EQ(*message, "交換時の距離を確認してください。");
        } else {
            // The distance is read only from accepted text, where an absent value stands for an
            // empty box.
            EXPECT_EQ(replacementDistanceFromText(c.text), c.distance) << c.text;
        }
    }
}

TEST(InspectionForm, DepthIsARealNumberNotBelowZero) {
    const struct {
        std::string text;
        std::optional<double> depth;
    } cases[] = {
        {"7.2", 7.2}, {"0", 0.0},  {"-0", 0.0}, {" 7.2 ", 7.2}, {".5", 0.5},   {"", {}},      {"-0.5", {}},
        {"7,5", {}},  {"abc", {}}, {"nan", {}}, {"inf", {}},    {"1e400", {}}, {"7.2mm", {}}, {"１", {}},
    };
    for (const auto& c : cases) {
        const auto message = checkTreadDepth(c.text);
        if (c.depth) {
            EXPECT_FALSE(message) << c.text;
            EXPECT_EQ(treadDepthFromText(c.text), *c.depth) << c.text;
            // "-0" is accepted but must come back as positive zero, so a negative sign never
            // reaches the stored depth.
            EXPECT_FALSE(std::signbit(treadDepthFromText(c.text))) << c.text;
        } else {
            EXPECT_EQ(message, "正しい残り溝を入力してください。") << c.text;
        }
    }
}

TEST(NumberParsing, RealNumbersAsTyped) {
    const struct {
        std::string text;
        std::optional<double> value;
    } cases[] = {
        {"7.2", 7.2},     {"+7.2", 7.2},          {"-7.2", -7.2}, {"5.", 5.0}, {"1e1", 10.0},
        {"2.5E-1", 0.25}, {"\u30007\u3000", 7.0}, {".", {}},      {"-", {}},   {"e5", {}},
        {"1e", {}},       {"1.2.3", {}},          {"+-1", {}},    {"7,5", {}}, {"Infinity", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseRealNumber(c.text), c.value) << c.text;
    }
}

} // namespace
} // namespace rolvane
