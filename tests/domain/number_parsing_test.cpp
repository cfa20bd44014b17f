/*
 * Checks the two text-to-number parsers against tables of text and the expected result, empty when
 * the text must be refused. parseWholeNumber drops every comma and surrounding whitespace, the
 * ideographic space included, takes a leading minus but no plus, and refuses fractions, inner
 * spaces, units, full-width digits, hex and anything past the signed 64-bit maximum.
 * parseTypedDecimal reads full-width digits, point, comma and minus, takes a single comma as the
 * decimal mark, and refuses grouping commas.
 */
#include "domain/number_parsing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace rolvane {

TEST(ParseWholeNumber, ReadsDecimalDigitsAfterRemovingCommas) {
    const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases{
        {"12345", 12345},
        {"12,345", 12345},
        {" 12345 ", 12345},
        {"\t1,234,567\n", 1234567},
        {"\u3000500\u3000", 500},
        {"1,2,3", 123},
        {"-5", -5},
        {"-1,500", -1500},
        {"0", 0},
        {"007", 7},
        {"abc", std::nullopt},
        {"1.5", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {",", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {"--5", std::nullopt},
        {"5-", std::nullopt},
        {"1 000", std::nullopt},
        {"12km", std::nullopt},
        {"１２３", std::nullopt},
        {"0x10", std::nullopt},
        {"9223372036854775807", 9223372036854775807},
        {"9223372036854775808", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseWholeNumber(text), expected) << '"' << text << '"';
    }
}

TEST(ParseTypedDecimal, ReadsFullWidthFormsAndADecimalComma) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"7.5", 7.5},
        {"7,5", 7.5},
        {"７．５", 7.5},
        {"７，５", 7.5},
        {" ８ ", 8.0},
        {"\u30000.0", 0.0},
        {"－１", -1.0},
        {"1,2,3", std::nullopt},
        {"1,234.5", std::nullopt},
        {"７／５", std::nullopt},
        {"7mm", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(parseTypedDecimal(text), expected) << '"' << text << '"';
    }
}

} // namespace rolvane
