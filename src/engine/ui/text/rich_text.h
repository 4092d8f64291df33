#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// What the tags around a character ask for.
struct CharacterStyle {
    std::optional<Color> color;
    float sizeFactor = 1;  ///< The character's size is the label's times this, plus `sizeOffset`.
    float sizeOffset = 0;
    int link = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
};

/// A run of characters inside a `link` tag.
struct TextLink {
    std::string id;
    int firstCharacter = 0;
    int length = 0;
};

/// Text with its tags taken out and turned into a style for each character.
struct RichText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;
    std::vector<TextLink> links;

    /// Understands b, i, u, s, size, color, link, br and noparse, closed or not. Anything else stays as it is written.
    static RichText Parse(std::string_view markup);
    static RichText Plain(std::string_view text);
};

/// Makes text safe to put into markup, so that a name that a player chose is never read as tags.
std::string EscapeMarkup(std::string_view text);

}  // namespace engine
