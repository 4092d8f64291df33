/*
 * Sets text in stages and paints it. Parse reads the markup, Shaped gives characters and fonts to
 * the layout, Arranged fits them into a box, and Paint adds colours and effects. The results stay
 * in setting_ until something they depend on changes: a new text clears every stage, a new format
 * keeps the shaping, and an effect or a colour only repaints. Const queries fill these stages when
 * first asked, so a mere read may do the work of setting the text.
 */
#include "engine/ui/label.h"

#include <limits>

#include "engine/core/text.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/ui/paint/text_artwork.h"
#include "engine/ui/text/text_layout.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kUnlimitedWidth = std::numeric_limits<float>::max();

// No font falls back on itself: "body" falls back on "heading", and any other on "body".
const Font* FallbackFor(std::string_view font) {
    return Font::Find(font == "body" ? "heading" : "body");
}

// Skips an effect that is transparent or that would lie exactly behind the letters. The base width
// lets a glow or shadow start from the outline's edge: an outline of 2 and a glow of 3 make a coat
// of 5.
void AddCoat(std::vector<TextCoat>& coats, const TextEffect& effect, float baseWidth) {
    const bool shows = effect.width > 0 || effect.blur > 0 || effect.offset != Vec2(0);
    if (!shows || effect.color.a <= 0) return;
    coats.push_back({effect.color, effect.offset, baseWidth + effect.width, effect.blur});
}

}  // namespace

/// The stages of setting the text, each kept until something that it depends on changes.
struct Label::Setting {
    TextLayout layout;
    bool shaped = false;
    std::optional<Vec2> arrangedIn;
    std::optional<float> naturalWidth;
    // The width asked about in x and the height found for it in y. Only the latest width is
    // remembered.
    std::optional<Vec2> heightAtWidth;
};

ENGINE_COMPONENT(Label);

Label::Label() : setting_(std::make_unique<Setting>()) {}

// Defined here, where Setting is complete, since the unique_ptr must be able to delete it.
Label::~Label() = default;

void Label::Describe(Description& description) {
    Graphic::Describe(description);
    ENGINE_FIELDS(description, text_, literal_, plain_, font_, size_, minSize_, align_, wrap_, ellipsis_, upperCase_,
                  lineHeight_, letterSpacing_, outline_, shadow_, glow_);
}

void Label::OnBuild(Reader& reader) {
    Graphic::OnBuild(reader);
    // A text key takes the place of a literal when both are given.
    if (text_) literal_ = text_.key;
    if (!Font::Find(font_)) reader.Fail(fmt::format("there is no font \"{}\"", font_));
}

void Label::SetText(std::string text) {
    ChangeText(std::move(text), false);
}

void Label::SetPlainText(std::string text) {
    ChangeText(std::move(text), true);
}

void Label::ChangeText(std::string text, bool plain) {
    // Setting the same text again keeps the character colours and the work already done. A change
    // of plain alone still goes on, as it decides whether tags are read.
    if (text == literal_ && plain == plain_) return;
    literal_ = std::move(text);
    plain_ = plain;
    characterColors_.clear();
    setting_->shaped = false;
    FormatChanged();
}

// Leaves the shaping alone, because sizes and spacing reach the layout only through Format, when
// it arranges or measures.
void Label::FormatChanged() {
    setting_->arrangedIn.reset();
    setting_->naturalWidth.reset();
    setting_->heightAtWidth.reset();
    Repaint();
    UiSystem::Get().InvalidateLayout();
}

std::string Label::VisibleText() const {
    // Parses afresh, as the characters kept by Shaped may be in upper case.
    return ToUtf8(Parse().characters);
}

void Label::SetSmallestSize(float size) {
    minSize_ = size;
    FormatChanged();
}

void Label::SetFontSize(float size) {
    size_ = size;
    FormatChanged();
}

void Label::SetAlignment(Alignment alignment) {
    align_ = alignment;
    FormatChanged();
}

void Label::SetOutline(const TextEffect& outline) {
    outline_ = outline;
    Repaint();
}

void Label::SetOutlineColor(Color color) {
    outline_.color = color;
    Repaint();
}

void Label::SetShadow(const TextEffect& shadow) {
    shadow_ = shadow;
    Repaint();
}

void Label::SetGlow(const TextEffect& glow) {
    glow_ = glow;
    Repaint();
}

RichText Label::Parse() const {
    return plain_ ? RichText::Plain(literal_) : RichText::Parse(literal_);
}

TextFormat Label::Format() const {
    // The size is at least 1, which also keeps Paint from dividing by zero when it works out how
    // far the text shrank.
    return {std::max(size_, 1.0f), minSize_, lineHeight_, letterSpacing_, align_.share, wrap_, ellipsis_};
}

TextLayout& Label::Shaped() const {
    if (!std::exchange(setting_->shaped, true)) {
        RichText text = Parse();
        if (upperCase_) {
            // Replaces one code point by one, so the indexes of styles and links still fit.
            for (char32_t& character : text.characters) character = ToUpper(character);
        }
        setting_->layout.SetText(std::move(text), Font::Find(font_), FallbackFor(font_));
    }
    return setting_->layout;
}

const TextLayout& Label::Arranged(Vec2 box) const {
    // An unset box differs from every box, so clearing arrangedIn forces a new arrangement. A
    // resized widget needs no notice: its new size no longer matches.
    if (std::exchange(setting_->arrangedIn, box) != box) Shaped().Arrange(Format(), box);
    return setting_->layout;
}

const TextLayout& Label::Arranged() const {
    return Arranged(GetWidget()->Size());
}

std::optional<float> Label::PreferredLength(int axis, float width) const {
    if (axis == 0) {
        if (!setting_->naturalWidth) setting_->naturalWidth = Shaped().Measure(Format(), kUnlimitedWidth).x;
        return setting_->naturalWidth;
    }
    std::optional<Vec2>& known = setting_->heightAtWidth;
    if (!known || known->x != width) known = Vec2(width, Shaped().Measure(Format(), width).y);
    return known->y;
}

Vec2 Label::PreferredSize() const {
    const float width = GetWidget()->Size().x;
    return {*PreferredLength(0, width), *PreferredLength(1, width)};
}

bool Label::IsClipped() const {
    return Arranged().Overflows();
}

float Label::ShownSize() const {
    return Arranged().FittedSize();
}

Rect Label::TextRect() const {
    // The layout measures from the box's lower left corner, a widget from its pivot. In a widget
    // 200 wide with a centred pivot the corner is at -100, so text starting at 20 starts at -80.
    const Vec2 corner = GetWidget()->LocalRect().min;
    const Rect bounds = Arranged().Bounds();
    return {corner + bounds.min, corner + bounds.max};
}

int Label::CharacterCount() const {
    return static_cast<int>(Shaped().Text().characters.size());
}

Color Label::CharacterColor(int index) const {
    return index >= 0 && index < CharacterCount() ? CharacterColor(index, GetColor()) : GetColor();
}

// A colour set by code goes before one from the markup, and that before the base. Its opacity is
// capped by the base's, so coloured letters fade with the label: 1 over a base of 0.3 gives 0.3.
// The index must be within the text.
Color Label::CharacterColor(int index, Color base) const {
    std::optional<Color> own = index < std::ssize(characterColors_) ? characterColors_[index] : std::nullopt;
    if (!own) own = Shaped().Text().styles[index].color;
    return own ? own->WithAlpha(std::min(own->a, base.a)) : base;
}

void Label::SetCharacterColor(int index, Color color) {
    if (index < 0 || index >= CharacterCount()) return;
    characterColors_.resize(CharacterCount());
    characterColors_[index] = color;
    Repaint();
}

void Label::SetShownCharacters(std::optional<int> count) {
    shownCharacters_ = count;
    Repaint();
}

std::span<const TextLink> Label::Links() const {
    return Shaped().Text().links;
}

std::optional<int> Label::LinkIndexAt(Vec2 screenPoint) const {
    return Arranged().LinkAt(GetWidget()->ScreenToLocal(screenPoint) - GetWidget()->LocalRect().min);
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
    const std::optional<int> index = LinkIndexAt(screenPoint);
    return index ? std::optional(Links()[*index].id) : std::nullopt;
}

float Label::CaretX(int index) const {
    return GetWidget()->LocalRect().min.x + Arranged().CaretBefore(index).min.x;
}

int Label::CaretIndexAt(Vec2 screenPoint) const {
    return Arranged().CaretNearest(GetWidget()->ScreenToLocal(screenPoint).x - GetWidget()->LocalRect().min.x);
}

Artwork Label::Paint(const PaintRequest& request, Atlas& atlas) {
    const TextLayout& layout = Arranged(request.area.Size());
    // Without a count the whole text is shown. For 12 characters, a count of -1 gives none and 50
    // gives 12.
    std::vector<Color> colors(std::clamp(shownCharacters_.value_or(CharacterCount()), 0, CharacterCount()));
    for (int i = 0; i < std::ssize(colors); ++i) colors[i] = CharacterColor(i, request.color);

    const float outlineWidth = outline_.color.a > 0 ? outline_.width : 0;
    std::vector<TextCoat> coats;
    // Coats go in from the back: glow, shadow, outline, and last a default one for the letters
    // themselves.
    AddCoat(coats, glow_, outlineWidth);
    AddCoat(coats, shadow_, outlineWidth);
    AddCoat(coats, outline_, 0);
    coats.emplace_back();
    return PaintText(layout, request.area.min,
                     {coats, colors, layout.FittedSize() / Format().size, request.pixelsPerUnit}, atlas);
}

}  // namespace engine
