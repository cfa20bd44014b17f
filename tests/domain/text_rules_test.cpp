// Trimming of the texts that the store writes.
#include "domain/text_rules.h"

#include <gtest/gtest.h>

namespace rolvane {
namespace {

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

} // namespace
} // namespace rolvane
