/*
 * Checks case mapping, UTF-16 counting, UTF-8 validation, splitting and regular expressions on
 * text with accents. Inputs are mostly multi-byte characters, where code that worked on single
 * bytes would give a different result.
 */
#include "engine/core/text.h"

#include <gtest/gtest.h>

#include "engine/core/pattern.h"

namespace engine {
namespace {

using Pieces = std::vector<std::string>;

TEST(TextTest, ChangesCaseWithAccents) {
    EXPECT_EQ(ToUpper("Col·lecció, ¡campeón!, cœur"), "COL·LECCIÓ, ¡CAMPEÓN!, CŒUR");
    EXPECT_EQ(ToLower("ÑANDÚ"), "ñandú");
    EXPECT_TRUE(EqualsIgnoreCase("Été", "éTÉ"));
    EXPECT_FALSE(EqualsIgnoreCase("été", "ete"));
}

TEST(TextTest, CountsUtf16UnitsAndNeverSplitsACharacter) {
    EXPECT_EQ(Utf16Length("é€😀"), 4);
    // The units are 1 + 1 + 2, so a limit of 3 would cut the emoji's surrogate pair in half, and
    // the whole character goes instead.
    EXPECT_EQ(TruncateUtf16("é€😀", 3), "é€");
    EXPECT_EQ(TruncateUtf16("é€😀", 4), "é€😀");
}

TEST(TextTest, ReplacesMalformedBytes) {
    for (const char* text : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF\x80\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(text));
    }
    // The first two bytes begin a three-byte character that never ends. Each becomes one
    // replacement character, and the z after them is kept.
    EXPECT_EQ(ToCodePoints("\xE2\x82z"), U"\uFFFD\uFFFDz");
}

TEST(TextTest, TrimsSplitsAndReplaces) {
    EXPECT_EQ(Trim("\u00A0\t à b\n"), "à b");
    EXPECT_EQ(Split("a&&b&", '&'), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(Split("a&&b&", '&', EmptyPieces::Drop), (Pieces{"a", "b"}));
    EXPECT_EQ(Replace(".a.", ".", ".."), "..a..");
    EXPECT_EQ(Replace("abc", "", "-"), "abc");
}

TEST(PatternTest, MatchesAccentsInAnyCase) {
    const Pattern pattern(R"(\bcabr(ó|o)n(es)?\b)", Pattern::Case::Ignore);
    EXPECT_EQ(pattern.Find("\xFF ¡CABRÓN!").value().groups, (Pieces{"CABRÓN", "Ó", ""}));
    // The é counts as a letter, so there is no word boundary before the c.
    EXPECT_FALSE(pattern.IsMatch("écabron"));
    EXPECT_EQ(pattern.Replace("a cabrón b", [](const Pattern::Match& match) { return ToUpper(match.Text()); }),
              "a CABRÓN b");
}

TEST(PatternTest, CopesWithEmptyMatchesAndBadExpressions) {
    EXPECT_EQ(Pattern(R"(\s+)").Split(" a  b"), (Pieces{"", "a", "b"}));
    // The empty pattern matches before and after the é, but not between its two bytes.
    EXPECT_EQ(Pattern("").Replace("é", "-"), "-é-");
    EXPECT_FALSE(Pattern::TryCompile("(open"));
}

}  // namespace
}  // namespace engine
