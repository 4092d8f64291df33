#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"

namespace engine {

/// How text is set into a box. Lengths are in layout units unless noted.
struct TextFormat {
    float size = 36;
    float minSize = 0;         ///< The text shrinks as far as this to fit its box; 0 never shrinks.
    float lineHeight = 1.25f;  ///< ems
    float letterSpacing = 0;   ///< ems
    Vec2 alignment{0.5f};      ///< (0, 0) is bottom left, (1, 1) top right.
    bool wrap = true;
    bool ellipsis = false;  ///< What still does not fit is cut and ends in "…"; otherwise it spills over.

    bool operator==(const TextFormat&) const = default;
};

/// A glyph in its place, relative to the box's bottom left corner.
struct PlacedGlyph {
    const Font* font = nullptr;
    uint32_t glyph = 0;
    int character = 0;
    float size = 0;
    Vec2 pen{0};  ///< On the baseline.
    Rect cell;    ///< As wide as its advance and as high as its line.
};

/// Shapes a text once, then measures it and sets it into boxes. Needs no graphics device.
class TextLayout {
public:
    /// Characters that `font` lacks come from `fallback`. Without a font the text takes no room.
    void SetText(RichText text, const Font* font, const Font* fallback);
    const RichText& Text() const { return text_; }

    /// The room that the text takes at full size, wrapped at `width` if the format wraps.
    Vec2 Measure(const TextFormat& format, float width) const;
    void Arrange(const TextFormat& format, Vec2 box);

    // The results of the last Arrange.
    const std::vector<PlacedGlyph>& Glyphs() const { return placed_; }
    float FittedSize() const { return fittedSize_; }
    int LineCount() const { return lineCount_; }
    /// Whether the text was cut or spills over its box.
    bool Overflows() const { return overflows_; }
    Rect Bounds() const;
    std::optional<int> LinkAt(Vec2 point) const;
    /// A line of no width before `character`, or after the last one.
    Rect CaretBefore(int character) const;
    /// The character before which a caret comes nearest to `x`, for a text of one line.
    int CaretNearest(float x) const;

private:
    struct Glyph : ShapedGlyph {
        const Font* font = nullptr;
    };

    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0;  ///< Without trailing spaces.
        float size = 0;   ///< Of its largest glyph.
        bool splitsWord = false;
        bool cut = false;
    };

    class Setter;

    void ShapeRun(size_t begin, size_t end, const Font& font);

    RichText text_;
    const Font* font_ = nullptr;
    std::vector<Glyph> glyphs_;

    std::vector<PlacedGlyph> placed_;
    Rect emptyCaret_;
    float fittedSize_ = 0;
    int lineCount_ = 0;
    bool overflows_ = false;
};

}  // namespace engine
