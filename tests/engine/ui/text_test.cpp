/*
 * Checks text from markup to placed glyphs. Parsing turns tags into one style per visible
 * character, and the layout then breaks, shrinks or cuts the text to fit a box. A helper turns the
 * placed glyphs back into a string with bars between lines, which lets line breaks be compared as
 * plain text. The last test goes through a label on a canvas to find links by position.
 */
#include <gmock/gmock.h>

#include "engine/core/text.h"
#include "engine/ui/label.h"
#include "engine/ui/text/text_layout.h"
#include "ui_test.h"

namespace engine {
namespace {

TEST(Markup, TagsAreTakenOutAndAnythingElseStays) {
    // Known tags vanish even when never closed or closed too often. A tag with an unknown name or
    // value stays as text, and so does one that is cut off. Escaped text shows its own tags, even
    // one that would end the escaping.
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a</b><I>b</I><u>c<s>d", "abcd"},
        {"<color=red>a<color=\"#0F08\">b<#00ff00>c</color></color></color></color>", "abc"},
        {"<size=+8>a<size=150%>b</size><br>c", "ab\nc"},
        {"1 < 2 <b>> 0", "1 < 2 > 0"},
        {"<nonsense><color=nonsense><size=big><b", "<nonsense><color=nonsense><size=big><b"},
        {"<b>" + EscapeMarkup("</noparse><i>Ana") + "</b>", "</noparse><i>Ana"},
    };
    for (const auto& [markup, visible] : cases) EXPECT_EQ(ToUtf8(RichText::Parse(markup).characters), visible);
}

TEST(Markup, ClosingATagRestoresTheOneAroundIt) {
    // Styles are indexed by character, not byte: é is 0, b 1, c 2 and d 3. Color and size close
    // independently, so c is red again but keeps the larger size.
    const RichText text = RichText::Parse("<color=#F00>é<color=#0000FF80><size=+8>b</color>c</color></size>d");
    EXPECT_EQ(text.styles[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text.styles[1].color, ParseColor("#0000FF80"));
    EXPECT_EQ(text.styles[2].color, text.styles[0].color);
    EXPECT_EQ(text.styles[2].sizeOffset, 8);
    EXPECT_EQ(text.styles[3].color, std::nullopt);
    EXPECT_EQ(text.styles[3].sizeOffset, 0);
}

class Text : public UiTest {
protected:
    /// The text as it was set, with a bar between lines. A character that the font lacks is a question mark.
    std::string Set(std::string_view text, const TextFormat& format, Vec2 box, std::string_view font = "body") {
        layout.SetText(RichText::Parse(text), Font::Find(font), nullptr);
        layout.Arrange(format, box);
        std::string set;
        const PlacedGlyph* last = nullptr;
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            // A glyph lower than the one before it starts a new line. The space left hanging at
            // the break is trimmed.
            if (last && glyph.cell.min.y < last->cell.min.y) set = TrimEnd(set) + "|";
            // The ellipsis has no character of its own and carries the index of the glyph before
            // it.
            const bool ellipsis = last && glyph.character == last->character;
            set += glyph.glyph == 0 ? "?" : ellipsis ? "…" : ToUtf8(layout.Text().characters[glyph.character]);
            last = &glyph;
        }
        return set;
    }

    TextLayout layout;
};

TEST_F(Text, BothFontsHaveTheLettersOfEveryLanguage) {
    const std::string letters = "Col·lecció ¡Campeón! ¿Cœur «ÀÇÈÉÊËÍÎÏÑÒÓÔŒÚÙÛÜ» l’été… 5€ 3×2 •";
    for (const char* font : {"heading", "body"}) EXPECT_EQ(Set(letters, {}, Vec2(9000), font), letters) << font;
}

TEST_F(Text, LinesBreakWhereAReaderExpects) {
    // A line may break after a hyphen, but not when the whole word fits on the next line. A mark
    // set off by a space stays with its word, and a word wider than the box is split where it runs
    // out of room.
    const Vec2 box(200, 900);
    EXPECT_EQ(Set("Play on and settle it", {}, box), "Play on|and settle|it");
    EXPECT_EQ(Set("a\n\nb", {}, box), "a||b");
    EXPECT_EQ(Set("Il gagne oui !", {}, box), "Il gagne|oui !");
    EXPECT_EQ(Set("Connectez-vous", {}, box), "Connectez-|vous");
    EXPECT_EQ(Set("Go three-a-side", {}, {260, 900}), "Go|three-a-side");
    EXPECT_EQ(Set("wwwwwwwwww", {}, box), "wwwwwww|www");
}

TEST_F(Text, TheSpaceWhereALineBreaksHangsOutsideTheLetters) {
    Set("wwww", {}, Vec2(9000));
    const float word = layout.Bounds().Size().x;
    // The box is exactly one word wide, so the space after the word has no room and must not
    // count.
    EXPECT_EQ(Set("wwww wwww", {}, {word, 900}), "wwww|wwww");
    EXPECT_LE(layout.Bounds().max.x, word + 0.01f);
    EXPECT_FALSE(layout.Overflows());
}

TEST_F(Text, ItShrinksRatherThanSplitAWordAndIsCutOnlyAtItsSmallest) {
    const TextFormat format{.size = 60, .minSize = 24, .ellipsis = true};
    EXPECT_EQ(Set("Classificació", format, {200, 900}), "Classificació");
    EXPECT_THAT(layout.FittedSize(), testing::AllOf(testing::Gt(30), testing::Lt(40)));
    EXPECT_FALSE(layout.Overflows());

    // Even at the smallest size the words need more than the 30 of height. The cut text fits the
    // box, but the layout still reports that it overflows.
    EXPECT_EQ(Set("Far too many words for such a little box", format, {200, 30}), "Far too many…");
    EXPECT_TRUE(layout.Overflows());
    EXPECT_LE(layout.Bounds().Size().x, 200);
}

TEST_F(Text, ALinkIsFoundUnderItsLettersOnly) {
    Show(R"({"name": "Terms", "scale": 2, "Widget": {"size": [900, 50]},
             "Label": {"literal": "Our <link=\"https://x.example/?a=b\">terms</link> now"}})");
    const Ref<Label> label = The<Label>("Terms");
    EXPECT_EQ(label->LinkAt(CentreOf("Terms")), "https://x.example/?a=b");
    // Still inside the label, but to the left of the linked word.
    EXPECT_EQ(label->LinkAt(CentreOf("Terms") - Vec2(180, 0)), std::nullopt);

    // Plain text is not parsed, so what looks like a link is shown as letters and leads nowhere.
    label->SetPlainText("<link=a>Mallory</link>");
    EXPECT_EQ(label->LinkAt(CentreOf("Terms")), std::nullopt);
}

}  // namespace
}  // namespace engine
