/*
 * Checks number patterns, composite formatting, whole-text parsing and version order, mostly
 * through tables of input and expected text. Bad input is never an exception here: Format returns
 * the text as it was, and the parsers return an empty result.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/version.h"

namespace engine {
namespace {

ENGINE_ENUM(Foot, Left, Right)

TEST(FormatTest, WritesNumbersByPattern) {
    // Rounding works on the short decimal form, halves away from zero: 2.675f is stored slightly
    // below 2.675 and still gives 2.68. A negative number that rounds to zero loses its sign;
    // otherwise the sign goes before the whole pattern, literals included.
    const struct {
        float value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {0.1f, "", "0.1"},         {1.0f / 3, "", "0.3333333"}, {1200, "", "1200"},
        {-0.0f, "", "0"},          {1.5e7f, "", "1.5E+07"},     {1e-5f, "", "1E-05"},
        {2.675f, "0.00", "2.68"},  {9.96f, "F1", "10.0"},       {-0.004f, "F2", "0.00"},
        {0.5f, "0", "1"},          {0.05f, "0", "0"},           {7, "00", "07"},
        {0.25f, "0.#", "0.3"},     {-3, "x0.## m", "-x3 m"},    {1234567, "N0", "1,234,567"},
        {0.125f, "0.0%", "12.5%"}, {999.5f, "#,0", "1,000"},
    };
    for (const auto& [value, pattern, text] : cases) EXPECT_EQ(ToText(value, pattern), text) << pattern;
    // The digit count leaves out the sign.
    EXPECT_EQ(ToText(-5, "D2"), "-05");
    EXPECT_EQ(ToText(255, "X4"), "00FF");
    EXPECT_EQ(ToText(1234.5, "N1", Culture::Danish()), "1.234,5");
}

TEST(FormatTest, FillsHolesWithAnyKindOfValue) {
    const ScopedCulture danish(Culture::Danish());
    // The last argument looks like a hole but is inserted as it is, not filled again.
    EXPECT_EQ(Format("{1:00}:{0:00} {2} {3} {4} {5}", 7, 12U, 67.5f, true, Foot::Right, "{0}"),
              "12:07 67,5 True Right {0}");
    EXPECT_EQ(Format("{0:hh\\:mm} {1} {2}", TimeSpan(5, 9, 0), DateTime(2026, 3, 5), Version{1, 2}),
              "05:09 05-03-2026 00:00:00 1.2");
    // Doubled braces give single ones. Width counts characters, not bytes: é takes two bytes in
    // UTF-8 and still gets two spaces, on the left for 3 and on the right for -3.
    EXPECT_EQ(Format("{{{0,3}|{0,-3}}}", std::string("é")), "{  é|é  }");
}

TEST(FormatTest, LeavesMalformedHolesAlone) {
    // With a single argument, {1} has no value to show.
    for (const char* text : {"{", "}", "{0", "{}", "{1}", "{-1}", "{name}", "{0,99999999}"}) {
        EXPECT_EQ(Format(text, 5), text);
    }
}

TEST(FormatTest, ParsesWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    EXPECT_EQ(ParseFloat("1,5", Culture::Danish()), 1.5f);
    EXPECT_EQ(ParseBool("False"), false);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "4x", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(VersionTest, ComparesPartByPart) {
    EXPECT_LT(Version::Parse("1.9.9").value(), Version::Parse("1.10").value());
    // A missing part sorts below an explicit zero.
    EXPECT_LT(Version::Parse("1.2").value(), Version::Parse("1.2.0").value());
    for (const char* text : {"1", "1.", "1.-2", "1.2.3.4.5", "1.x"}) EXPECT_FALSE(Version::Parse(text)) << text;
}

}  // namespace
}  // namespace engine
