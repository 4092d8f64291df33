#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One glyph of a shaped run. Lengths are in ems, so one shaping serves every size.
struct ShapedGlyph {
    uint32_t glyph = 0;
    int character = 0;  ///< Index in the run of the first character that it stands for.
    float advance = 0;
    Vec2 offset{0};
};

/// How a glyph is to be rasterised. Lengths are in pixels.
struct GlyphLook {
    float size = 0;
    float shift = 0;   ///< Fraction of a pixel to the right, which keeps small text evenly spaced.
    float spread = 0;  ///< Growth on every side, with round corners.
    float blur = 0;
    bool bold = false;
    bool italic = false;

    auto operator<=>(const GlyphLook&) const = default;
};

/// Coverage of a glyph, top row first, with an empty margin.
struct GlyphCoverage {
    int width = 0;
    int height = 0;
    int left = 0;  ///< From the pen to the left edge.
    int top = 0;   ///< From the baseline up to the top edge.
    std::vector<uint8_t> alpha;
};

/// A typeface: shapes text and rasterises glyphs.
class Font {
public:
    /// The font in the content file "fonts/<name>", loaded once; null, and logged once, if there is none.
    static const Font* Find(std::string_view name);

    ~Font();

    bool Has(char32_t character) const;
    /// Height of the capitals in ems. Lines are centred on it, since the fonts' own line metrics are lopsided.
    float CapHeight() const;

    std::vector<ShapedGlyph> Shape(std::u32string_view run) const;
    GlyphCoverage Rasterise(uint32_t glyph, const GlyphLook& look) const;

private:
    struct Face;

    explicit Font(std::unique_ptr<Face> face);
    static std::unique_ptr<Font> Load(const std::string& name);

    std::unique_ptr<Face> face_;
};

}  // namespace engine
