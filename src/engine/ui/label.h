#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/json/record.h"
#include "engine/scene/content_key.h"
#include "engine/ui/graphic.h"
#include "engine/ui/placing.h"
#include "engine/ui/text/rich_text.h"

namespace engine {

class TextLayout;
struct TextFormat;

/// An outline, shadow or glow behind a label's letters. Lengths are in canvas units.
struct TextEffect {
    Color color = kClear;
    float width = 0;  ///< How far it reaches beyond the letters.
    float blur = 0;
    Vec2 offset{0};

    ENGINE_RECORD(color, width, blur, offset)
};

/// Shaped, wrapped text with markup, which shrinks to fit its widget. In a file, "text" is a TextKey, which the
/// content check looks up, and "literal" is any other text; both set the same thing, since translating is the game's
/// business.
class Label final : public Graphic {
public:
    Label();
    ~Label() override;

    const std::string& Text() const { return literal_; }
    void SetText(std::string text);
    /// For names that players chose: never read as markup.
    void SetPlainText(std::string text);
    /// The text without its tags, and before any upper-casing.
    std::string VisibleText() const;

    float FontSize() const { return size_; }
    void SetFontSize(float size);
    /// How far it may shrink to fit before it wraps, or, not wrapping, is cut.
    void SetSmallestSize(float size);
    void SetAlignment(Alignment alignment);

    const TextEffect& Outline() const { return outline_; }
    void SetOutline(const TextEffect& outline);
    void SetOutlineColor(Color color);
    const TextEffect& Shadow() const { return shadow_; }
    void SetShadow(const TextEffect& shadow);
    const TextEffect& Glow() const { return glow_; }
    void SetGlow(const TextEffect& glow);

    /// The width that the text needs unwrapped, and the height that it needs at the widget's present width.
    Vec2 PreferredSize() const;
    /// Whether some of the text does not fit, even after shrinking.
    bool IsClipped() const;
    /// The size that it is drawn at, once shrunk to fit its widget.
    float ShownSize() const;
    /// What the letters take up, around the pivot.
    Rect TextRect() const;

    // Characters are counted in code points of the visible text. A new text forgets their colours.
    int CharacterCount() const;
    Color CharacterColor(int index) const;
    void SetCharacterColor(int index, Color color);
    /// Draws only the first characters, in the places that they have in the whole text.
    void SetShownCharacters(std::optional<int> count);

    std::span<const TextLink> Links() const;
    std::optional<int> LinkIndexAt(Vec2 screenPoint) const;
    /// The id of the link under a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;
    /// For a text of one line: the caret's x before a character, from the pivot, and the reverse.
    float CaretX(int index) const;
    int CaretIndexAt(Vec2 screenPoint) const;

    std::optional<float> PreferredLength(int axis, float width) const override;
    void Describe(Description& description) override;

protected:
    void OnBuild(Reader& reader) override;
    Artwork Paint(const PaintRequest& request, Atlas& atlas) override;

private:
    struct Setting;

    void ChangeText(std::string text, bool plain);
    void FormatChanged();
    RichText Parse() const;
    TextFormat Format() const;
    TextLayout& Shaped() const;
    const TextLayout& Arranged(Vec2 box) const;
    const TextLayout& Arranged() const;
    Color CharacterColor(int index, Color base) const;

    TextKey text_;
    std::string literal_;
    bool plain_ = false;
    std::string font_ = "body";
    float size_ = 36;
    float minSize_ = 24;
    Alignment align_;
    bool wrap_ = true;
    bool ellipsis_ = true;
    bool upperCase_ = false;
    float lineHeight_ = 1.25f;  ///< ems
    float letterSpacing_ = 0;   ///< ems
    TextEffect outline_;
    TextEffect shadow_;
    TextEffect glow_;

    std::vector<std::optional<Color>> characterColors_;
    std::optional<int> shownCharacters_;
    std::unique_ptr<Setting> setting_;
};

}  // namespace engine
