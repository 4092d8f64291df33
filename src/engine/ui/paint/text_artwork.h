#pragma once

#include <span>

#include "engine/ui/paint/artwork.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

/// One coat of a text: its glow, shadow, outline or face. Lengths are in layout units at the label's full size.
struct TextCoat {
    /// The face has none: it takes each character's colour.
    std::optional<Color> color;
    Vec2 offset{0};
    float spread = 0;
    float blur = 0;
};

struct TextPaint {
    std::span<const TextCoat> coats;         ///< From the back to the front.
    std::span<const Color> characterColors;  ///< Characters beyond these are hidden.
    float coatScale = 1;                     ///< Below 1 when the text has shrunk to fit.
    float pixelsPerUnit = 1;
};

/// The glyphs of an arranged text whose box has its bottom left corner at `origin`.
Artwork PaintText(const TextLayout& layout, Vec2 origin, const TextPaint& paint, Atlas& atlas);

}  // namespace engine
