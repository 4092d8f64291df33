#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Shaped, wrapped text with markup. In a file, "text" is a TextKey, which the content check looks up, and "literal"
/// is any other text; both set the same thing, since translating is the game's business.
class Label final : public Graphic {
public:
    const std::string& Text() const;
    void SetText(std::string text);
    /// For names that players chose: never read as markup.
    void SetPlainText(std::string text);
    /// The text as it is shown, without its tags.
    std::string VisibleText() const;

    float FontSize() const;
    void SetFontSize(float size);
    /// The size that the text needs at the widget's present width.
    Vec2 PreferredSize() const;
    /// Whether some of the text does not fit, even after shrinking.
    bool IsClipped() const;
    /// The id of the link under a point of the screen.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    void Describe(Description& description) override;
};

/// Makes `text` safe to place inside markup.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine
