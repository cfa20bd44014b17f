// The text rules every layer shares: reading UTF-8, folding width and case, digits, trimming.
#include "domain/text_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace rolvane {
namespace {

// Trim drops white space such as the ideographic space, the no-break space and the byte order mark
// from both ends only, keeping inner spaces and U+200B. A text of nothing but spaces becomes
// empty.
TEST(Trim, RemovesUnicodeWhiteSpaceOnBothEndsOnly) {
    const std::pair<const char*, const char*> cases[] = {
        {"  a b  ", "a b"},
        {"\t\r\n x \v\f", "x"},
        {"\u3000１２号車\u3000", "１２号車"},
        {"\u00A0T001\u00A0", "T001"},
        {"\uFEFF\u2003ACME\u202F\u205F", "ACME"},
        {"voilà", "voilà"},
        {"\u00A0à\u00A0", "à"},
        {"x\u200B", "x\u200B"},
        {"日本 語", "日本 語"},
        {" \u3000 ", ""},
        {"", ""},
    };
    for (const auto& [typed, stored] : cases) {
        EXPECT_EQ(trim(typed), stored) << typed;
    }
}

// Turns a bool into a text, so that predicate rules fit the same text-in, text-out table.
std::string yesNo(bool value) {
    return value ? "yes" : "no";
}

// Each rule as a text in, a text out, so that one table holds them all.
const std::map<std::string, std::function<std::string(const std::string&)>> kRules{
    {"halfWidth", [](const std::string& s) { return halfWidth(s); }},
    {"asciiLowerCase", [](const std::string& s) { return asciiLowerCase(s); }},
    {"matchingKey", [](const std::string& s) { return matchingKey(s); }},
    {"latinLowerCase", [](const std::string& s) { return latinLowerCase(s); }},
    {"firstTwo", [](const std::string& s) { return std::string(firstCharacters(s, 2)); }},
    {"characterCount", [](const std::string& s) { return std::to_string(characterCount(s)); }},
    {"isValidUtf8", [](const std::string& s) { return yesNo(isValidUtf8(s)); }},
    {"isAsciiDigits", [](const std::string& s) { return yesNo(isAsciiDigits(s)); }},
    {"firstCodePoint",
     [](const std::string& s) {
         const Utf8Character c = characterAt(s, 0);
         // Prints the code point, a slash, the byte count, and "!" when the bytes are malformed.
         // For example, "🚚" gives "128666/4", while the cut-short "\xE3\x81" gives U+FFFD as 65533
         // over 1 byte, followed by "!".
         return std::to_string(c.codePoint) + "/" + std::to_string(c.bytes) + (c.wellFormed ? "" : "!");
     }},
    {"firstDigit",
     [](const std::string& s) {
         // Only the first code point is tested, so the full-width "９" reads as 9 while "〇" and
         // letters give none.
         const auto digit = digitValue(characterAt(s, 0).codePoint);
         return digit ? std::to_string(*digit) : std::string("none");
     }},
};

TEST(TextRules, EachRuleOnItsCases) {
    const struct {
        const char* rule;
        std::string in;
        std::string out;
    } cases[] = {
        {"halfWidth", "１２，０００", "12,000"},
        {"halfWidth", "Ｔ－１０１\u3000ａ！～", "T-101 a!~"},
        {"halfWidth", "２０２４／０３／０５", "2024/03/05"},
        {"halfWidth", "ｶﾀｶﾅ・漢字・ｱ", "ｶﾀｶﾅ・漢字・ｱ"}, // half-width katakana stay
        {"halfWidth", "\xEF\x3C\x01x", "\xEF\x3C\x01x"}, // malformed bytes stay as they are
        {"asciiLowerCase", "T001-Ａb À", "t001-Ａb À"},
        {"matchingKey", " タイヤＮｏ．\t", "タイヤno."},
        {"matchingKey", "ODO\u3000km", "odokm"},
        {"latinLowerCase", "T001 ÀÉ×Þ ＡＺ ａ", "t001 àé×þ ａｚ ａ"},
        {"latinLowerCase", "\xC3", "\xC3"},
        {"firstTwo", "T001", "T0"},
        {"firstTwo", "冬用タイヤ", "冬用"},
        {"firstTwo", "🚚x", "🚚x"},
        {"firstTwo", "a", "a"},
        {"characterCount", "日本語abc🚚", "7"},
        {"isValidUtf8", "日本語 ok", "yes"},
        {"isValidUtf8", "\x93\xfa\x96\x7b", "no"}, // Shift_JIS
        {"isValidUtf8", "\xE6\x97", "no"},         // cut short
        {"isValidUtf8", "\xF8\x80\x80\x80\x80", "no"},
        {"isAsciiDigits", "0123", "yes"},
        {"isAsciiDigits", "１２", "no"},
        {"isAsciiDigits", "", "no"},
        {"firstCodePoint", "あ", "12354/3"},
        {"firstCodePoint", "🚚", "128666/4"},
        {"firstCodePoint", "\xE3\x81", "65533/1!"},
        {"firstCodePoint", "\x81", "65533/1!"},
        {"firstDigit", "7", "7"},
        {"firstDigit", "９", "9"},
        {"firstDigit", "a", "none"},
        {"firstDigit", "〇", "none"},
    };
    // kRules.at throws std::out_of_range on a rule name the table lacks, so a misspelt rule in a
    // case fails the test rather than being skipped.
    for (const auto& c : cases) {
        EXPECT_EQ(kRules.at(c.rule)(c.in), c.out) << c.rule << "(" << c.in << ")";
    }
}

} // namespace
} // namespace rolvane
