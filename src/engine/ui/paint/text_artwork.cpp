/*
 * Turns an arranged text into textured quads, one coat after another over all its glyphs, so that
 * a glyph's shadow is added before its neighbour's face. A CoatPainter converts the coat's lengths
 * to whole or quarter pixels once, then places glyphs and rules on the pixel grid. Its AddQuad is
 * the single way out: it adds the coat's offset, converts back to layout units and picks the mesh
 * by texture.
 */
#include "engine/ui/paint/text_artwork.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Pixels. Smaller glyphs are rasterised for fractions of a pixel too; in larger ones nobody sees the rounding.
constexpr float kFineSpacingBelow = 40;
constexpr float kFinePositions = 3;

// In ems, the heights from the baseline.
constexpr float kUnderlineHeight = -0.14f;
constexpr float kStrikeHeight = 0.26f;
constexpr float kRuleThickness = 0.07f;

// Rounding, as from 17.3 to 17.25, lets nearly equal sizes and spreads ask the atlas for the same
// raster.
float ToQuarters(float pixels) {
    return std::round(pixels * 4) / 4;
}

/// Works in pixels from the box's corner, which the painter puts on a pixel's corner.
class CoatPainter {
public:
    // The offset is rounded to whole pixels so that a shifted coat keeps the alignment its glyphs
    // were rasterised for.
    CoatPainter(Artwork& artwork, Atlas& atlas, const TextPaint& paint, const TextCoat& coat)
        : artwork_(artwork),
          atlas_(atlas),
          scale_(paint.pixelsPerUnit),
          offset_(glm::round(coat.offset * paint.coatScale * scale_)),
          spread_(ToQuarters(coat.spread * paint.coatScale * scale_)),
          blur_(std::round(coat.blur * paint.coatScale * scale_)) {}

    void Paint(const PlacedGlyph& glyph, const CharacterStyle& style, Color color) {
        AddGlyph(glyph, style, color);
        if (style.underline) AddRule(glyph, kUnderlineHeight, color);
        if (style.strike) AddRule(glyph, kStrikeHeight, color);
    }

private:
    void AddGlyph(const PlacedGlyph& glyph, const CharacterStyle& style, Color color) {
        const float size = ToQuarters(glyph.size * scale_);
        const float positions = size < kFineSpacingBelow ? kFinePositions : 1;
        // Splits the pen into a whole pixel and a shift of 0, 1/3 or 2/3. At 10.4 pixels, 31.2
        // rounds to 31 thirds: pixel 10, shift 1/3. At 10.9 it rounds to 33 thirds, which carries
        // over to pixel 11. With one position the shift is 0.
        const float position = std::round(glyph.pen.x * scale_ * positions);
        const Vec2 pen(std::floor(position / positions), std::round(glyph.pen.y * scale_));
        const float shift = (position - pen.x * positions) / positions;
        const AtlasGlyph& raster =
            atlas_.Glyph(*glyph.font, glyph.glyph, {size, shift, spread_, blur_, style.bold, style.italic});
        // A glyph without a texture adds no quad, yet Paint still draws its underline and strike.
        if (raster.region.texture) AddQuad({pen + raster.box.min, pen + raster.box.max}, raster.region, color);
    }

    void AddRule(const PlacedGlyph& glyph, float height, Color color) {
        // Rules are plain white quads with sharp edges, so blurred coats go without them.
        if (blur_ > 0) return;
        const float bottom = std::round((glyph.pen.y + height * glyph.size) * scale_);
        // At least one pixel, or the rule of a small text would round away. At 40 pixels, 2.8
        // becomes 3, and an underline runs from -6 to -3 around the baseline.
        const float thickness = std::max(1.0f, std::round(kRuleThickness * glyph.size * scale_));
        const Vec2 low(glyph.cell.min.x * scale_, bottom);
        const Vec2 high(glyph.cell.max.x * scale_, bottom + thickness);
        AddQuad({low - spread_, high + spread_}, atlas_.White(), color);
    }

    void AddQuad(const Rect& pixels, const AtlasRegion& region, Color color) {
        const auto toUnits = [this](Vec2 point) { return artwork_.origin + (point + offset_) / scale_; };
        artwork_.MeshFor(region.texture).AddQuad({toUnits(pixels.min), toUnits(pixels.max)}, region.uv, color);
    }

    Artwork& artwork_;
    Atlas& atlas_;
    // Must stay declared before the three members below, whose initialisers multiply by it.
    float scale_;
    Vec2 offset_;
    float spread_;
    float blur_;
};

}  // namespace

Artwork PaintText(const TextLayout& layout, Vec2 origin, const TextPaint& paint, Atlas& atlas) {
    Artwork artwork;
    // Set before painting, because AddQuad adds it to every point.
    artwork.origin = origin;
    for (const TextCoat& coat : paint.coats) {
        CoatPainter painter(artwork, atlas, paint, coat);
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            // Ends the coat at the first hidden character, which relies on glyphs coming in the
            // order of their characters.
            if (glyph.character >= std::ssize(paint.characterColors)) break;
            const Color face = paint.characterColors[glyph.character];
            // The coat's alpha is multiplied by the character's, so a character that fades in
            // brings its shadow along: 0.5 and 0.5 give 0.25.
            const Color color = coat.color ? coat.color->WithAlpha(coat.color->a * face.a) : face;
            painter.Paint(glyph, layout.Text().styles[glyph.character], color);
        }
    }
    return artwork;
}

}  // namespace engine
