/*
 * Turns styled text into positioned glyphs in two stages. SetText shapes the text once into glyphs
 * measured in ems, which hold for every size. Measure and Arrange then run a Setter over them,
 * which breaks them into lines at one font size; Arrange also looks for a size that fits, cuts the
 * overflow and stores the placed glyphs. The caret and link queries read what the last Arrange
 * stored, so it has to run again after each SetText. Heights grow upwards, so lines are placed
 * from the top by subtracting.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Layout units. Keeps a text in a box of exactly its preferred size from wrapping on a rounding error.
constexpr float kSlack = 0.05f;
constexpr float kSmallestSize = 1;
constexpr float kLargestSize = 1024;
constexpr size_t kShortestPiece = 3;  ///< Letters on either side of a hyphen where a line may break.

// The zero width space allows a break without showing a gap. A no-break space is not listed, so it
// holds its neighbours together.
bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\r' || character == U'\n' ||
           character == U'\u200B';
}

/// French sets a space before these, and none of them may start a line.
bool ClingsToPreviousWord(char32_t character) {
    return std::u32string_view(U"!?:;»%").find(character) != std::u32string_view::npos;
}

}  // namespace

/// Breaks and places the glyphs at one font size.
class TextLayout::Setter {
public:
    // Keeps references to the layout and the format, so a Setter must not outlive either.
    Setter(const TextLayout& layout, const TextFormat& format, float size, float width)
        : layout_(layout), format_(format), size_(size), width_(width) {
        // BreakLine takes at least one glyph each time, which is what ends this loop.
        for (size_t next = 0; next < layout.glyphs_.size(); next = lines_.back().end) lines_.push_back(BreakLine(next));
    }

    int LineCount() const { return static_cast<int>(lines_.size()); }

    Vec2 Extent() const {
        Vec2 extent(0);
        for (const Line& line : lines_) extent = {std::max(extent.x, line.width), extent.y + HeightOf(line)};
        return extent;
    }

    bool Fits(Vec2 box) const { return Extent().x <= box.x + kSlack && FitsHeight(box.y); }
    bool SplitsWords() const { return std::ranges::any_of(lines_, &Line::splitsWord); }

    void CutToFit(Vec2 box) {
        // Lines go from the end until the height fits, but the first one stays even in a box that
        // is too low for it.
        while (lines_.size() > 1 && !FitsHeight(box.y)) {
            lines_.pop_back();
            lines_.back().cut = true;
        }
        // Besides the line that lost its successors, this catches lines that are too wide by
        // themselves, as happens without wrapping.
        for (Line& line : lines_) {
            if (line.cut || line.width > box.x + kSlack) MakeRoomForEllipsis(line, box.x);
        }
    }

    void Place(Vec2 box, std::vector<PlacedGlyph>& placed) const {
        const float height = Extent().y;
        // Alignment 1 puts the top at box.y and 0 puts it at the text's own height. A text 40 high
        // in a box of 100, centred, starts at 60 * 0.5 + 40 = 70.
        float top = (box.y - height) * format_.alignment.y + height;
        for (const Line& line : lines_) {
            PlaceLine(line, {(box.x - line.width) * format_.alignment.x, top}, placed);
            top -= HeightOf(line);
        }
    }

private:
    char32_t CharacterAt(size_t index) const { return layout_.text_.characters[layout_.glyphs_[index].character]; }
    float HeightOf(const Line& line) const { return line.size * format_.lineHeight; }

    float SizeOf(const Glyph& glyph) const {
        const CharacterStyle& style = layout_.text_.styles[glyph.character];
        // The offset shrinks along with the text: if a label of size 36 is fitted at 18, "+8" adds
        // only 4.
        const float size = size_ * style.sizeFactor + style.sizeOffset * size_ / format_.size;
        return std::clamp(size, kSmallestSize, kLargestSize);
    }

    float AdvanceOf(const Glyph& glyph) const {
        // A glyph without an advance, such as a combining mark, gets no letter spacing either and
        // so stays on its letter.
        return glyph.advance > 0 ? (glyph.advance + format_.letterSpacing) * SizeOf(glyph) : 0;
    }

    /// The space above the first line and below the last may stick out of the box: nothing is drawn there.
    bool FitsHeight(float height) const {
        // At size 36 and line height 1.25 a single line is 45 high, of which 9 are forgiven, so it
        // fits a box of 36.
        return Extent().y - std::max(format_.lineHeight - 1, 0.0f) * size_ <= height + kSlack;
    }

    // Needs a glyph before `index`. No break comes before a blank, so blanks stay at the end of
    // the line they follow, and "Bonjour !" moves to the next line as a whole.
    bool CanBreakBefore(size_t index) const {
        const char32_t previous = CharacterAt(index - 1);
        const char32_t current = CharacterAt(index);
        if (IsBlank(current) || ClingsToPreviousWord(current)) return false;
        if (IsBlank(previous)) return true;
        // After a hyphen only between two pieces of some length: "Connectez-|vous", but "three-a-side" whole.
        return previous == U'-' && PieceBefore(index - 1) >= kShortestPiece && PieceFrom(index) >= kShortestPiece;
    }

    /// Letters back from a hyphen to a blank or another hyphen.
    size_t PieceBefore(size_t hyphen) const {
        size_t length = 0;
        while (length < hyphen && !IsPieceEnd(CharacterAt(hyphen - length - 1))) ++length;
        return length;
    }

    /// Letters on from there to a blank, a hyphen or the end.
    size_t PieceFrom(size_t index) const {
        size_t length = 0;
        while (index + length < layout_.glyphs_.size() && !IsPieceEnd(CharacterAt(index + length))) ++length;
        return length;
    }

    static bool IsPieceEnd(char32_t character) { return IsBlank(character) || character == U'-'; }

    // Takes as many glyphs as fit and goes back to the last allowed break. With advances of 10 and
    // a width of 50, "ab cdef" overflows at "e" and breaks after "ab ", while "abcdefg" has no
    // break and is split after "e".
    Line BreakLine(size_t begin) const {
        size_t lastBreak = begin;
        float x = 0;
        for (size_t i = begin; i < layout_.glyphs_.size(); ++i) {
            // The newline belongs to the line that it ends, so the next one starts after it.
            if (CharacterAt(i) == U'\n') return MeasureLine(begin, i + 1);
            if (i > begin && CanBreakBefore(i)) lastBreak = i;
            x += AdvanceOf(layout_.glyphs_[i]);
            // Blanks may hang over the edge, and the first glyph is accepted at any width, since
            // an empty line would never advance.
            if (!format_.wrap || x <= width_ + kSlack || i == begin || IsBlank(CharacterAt(i))) continue;
            Line line = MeasureLine(begin, lastBreak > begin ? lastBreak : i);
            line.splitsWord = lastBreak == begin;
            return line;
        }
        return MeasureLine(begin, layout_.glyphs_.size());
    }

    Line MeasureLine(size_t begin, size_t end) const {
        Line line{.begin = begin, .end = end};
        float x = 0;
        for (size_t i = begin; i < end; ++i) {
            x += AdvanceOf(layout_.glyphs_[i]);
            // Only a visible glyph moves the width forward, so inner blanks count and trailing
            // ones do not.
            if (!IsBlank(CharacterAt(i))) line.width = x;
            // Blanks count here, which gives a line that holds nothing but a newline its height.
            line.size = std::max(line.size, SizeOf(layout_.glyphs_[i]));
        }
        return line;
    }

    /// In the style of the line's last character.
    Glyph EllipsisFor(const Line& line) const {
        Glyph ellipsis{layout_.font_->Shape(U"…").front(), layout_.font_};
        // Borrowing the character gives the ellipsis that character's size and link, and keeps the
        // placed glyphs in text order.
        ellipsis.character = layout_.glyphs_[line.end - 1].character;
        return ellipsis;
    }

    // Drops glyphs from the end until the ellipsis fits, and trailing blanks too, so that it sits
    // right behind a word. One glyph remains however narrow the box is.
    void MakeRoomForEllipsis(Line& line, float width) const {
        const float ellipsisWidth = AdvanceOf(EllipsisFor(line));
        while (line.end > line.begin + 1 &&
               (line.width + ellipsisWidth > width || IsBlank(CharacterAt(line.end - 1)))) {
            line = MeasureLine(line.begin, line.end - 1);
        }
        line.width += ellipsisWidth;
        // MeasureLine returns a fresh line without flags, so the mark has to be set after the
        // loop.
        line.cut = true;
    }

    void PlaceLine(const Line& line, Vec2 topLeft, std::vector<PlacedGlyph>& placed) const {
        const float bottom = topLeft.y - HeightOf(line);
        // Centres the capitals in the line: at size 40 with a height of 50 and capitals of 0.7 em,
        // the baseline lies (50 - 28) / 2 = 11 above the bottom. All sizes in the line share it.
        Vec2 pen(topLeft.x, bottom + (HeightOf(line) - layout_.font_->CapHeight() * line.size) / 2);
        const auto place = [&](const Glyph& glyph) {
            const float size = SizeOf(glyph);
            // Cells touch each other and include letter spacing, so a point within a line has no
            // gaps to fall into.
            const Rect cell{{pen.x, bottom}, {pen.x + AdvanceOf(glyph), topLeft.y}};
            placed.push_back({glyph.font, glyph.glyph, glyph.character, size, pen + glyph.offset * size, cell});
            pen.x = cell.max.x;
        };
        for (size_t i = line.begin; i < line.end; ++i) place(layout_.glyphs_[i]);
        if (line.cut) place(EllipsisFor(line));
    }

    const TextLayout& layout_;
    const TextFormat& format_;
    float size_;
    float width_;
    std::vector<Line> lines_;
};

void TextLayout::SetText(RichText text, const Font* font, const Font* fallback) {
    text_ = std::move(text);
    font_ = font;
    glyphs_.clear();
    if (!font) return;

    const auto fontAt = [&](size_t index) {
        const char32_t character = text_.characters[index];
        // If neither font has the character, it stays with the main one, which shows its own sign
        // for a missing glyph.
        return fallback && !font->Has(character) && fallback->Has(character) ? fallback : font;
    };
    const size_t count = text_.characters.size();
    // Cuts the text into runs of one font each, because a run is shaped by a single font.
    for (size_t begin = 0, end = 0; begin < count; begin = end) {
        const Font* runFont = fontAt(begin);
        while (end < count && fontAt(end) == runFont) ++end;
        ShapeRun(begin, end, *runFont);
    }
}

void TextLayout::ShapeRun(size_t begin, size_t end, const Font& font) {
    std::u32string run = text_.characters.substr(begin, end - begin);
    // Only this copy loses its control characters; text_ keeps them, so BreakLine still finds the
    // newlines. The replacement is one for one, which keeps the indices in step.
    std::ranges::replace_if(run, [](char32_t character) { return character < U' '; }, U' ');
    for (ShapedGlyph shaped : font.Shape(run)) {
        // Shaping counts from the start of the run, everything else from the start of the text.
        shaped.character += static_cast<int>(begin);
        glyphs_.push_back({shaped, &font});
    }
}

Vec2 TextLayout::Measure(const TextFormat& format, float width) const {
    return Setter(*this, format, format.size, width).Extent();
}

void TextLayout::Arrange(const TextFormat& format, Vec2 box) {
    // A split word counts as not fitting, so the text shrinks further before any word is broken.
    const auto fitsWhole = [&](float size) {
        const Setter setter(*this, format, size, box.x);
        return setter.Fits(box) && !setter.SplitsWords();
    };
    fittedSize_ = format.size;
    if (format.minSize > 0 && format.minSize < format.size && !fitsWhole(format.size)) {
        // Whole sizes only, so that labels share their glyphs in the atlas.
        fittedSize_ = format.minSize;
        // Halves the range between a size taken as fitting and one known to be too large: from 12
        // and 36 it tries 24, then 30 or 18, until they are at most 1 apart. The smallest size is
        // never tested, so the text may still overflow at it.
        for (float tooLarge = format.size; tooLarge - fittedSize_ > 1;) {
            const float middle = std::round((fittedSize_ + tooLarge) / 2);
            (fitsWhole(middle) ? fittedSize_ : tooLarge) = middle;
        }
    }

    Setter setter(*this, format, fittedSize_, box.x);
    // Decided before the cut, so a text shortened by an ellipsis still reports that it overflows.
    overflows_ = !glyphs_.empty() && !setter.Fits(box);
    if (overflows_ && format.ellipsis) setter.CutToFit(box);
    lineCount_ = setter.LineCount();
    placed_.clear();
    setter.Place(box, placed_);

    // Where a caret stands in an empty text: one line high at the full size, without width, and
    // aligned as the text would be.
    const Vec2 caretSize(0, format.size * format.lineHeight);
    const Vec2 caretCorner = (box - caretSize) * format.alignment;
    emptyCaret_ = {caretCorner, caretCorner + caretSize};
}

Rect TextLayout::Bounds() const {
    // A space shows nothing, and the one where a line breaks hangs past the box.
    std::optional<Rect> bounds;
    for (const PlacedGlyph& glyph : placed_) {
        if (IsBlank(text_.characters[glyph.character])) continue;
        bounds =
            bounds ? Rect{glm::min(bounds->min, glyph.cell.min), glm::max(bounds->max, glyph.cell.max)} : glyph.cell;
    }
    // A text of nothing but blanks has the same bounds as an empty one.
    return bounds.value_or(emptyCaret_);
}

std::optional<int> TextLayout::LinkAt(Vec2 point) const {
    for (const PlacedGlyph& glyph : placed_) {
        // The result is an index into the text's links, and the whole height of the line counts as
        // a hit.
        const int link = text_.styles[glyph.character].link;
        if (link >= 0 && glyph.cell.Contains(point)) return link;
    }
    return std::nullopt;
}

Rect TextLayout::CaretBefore(int character) const {
    if (placed_.empty()) return emptyCaret_;
    // The binary search relies on placed_ being in order of characters. A character past the end,
    // or one that was cut away, gets the right edge of the last cell.
    const auto next = std::ranges::lower_bound(placed_, character, {}, &PlacedGlyph::character);
    const Rect cell = next == placed_.end() ? placed_.back().cell : next->cell;
    const float x = next == placed_.end() ? cell.max.x : cell.min.x;
    return {{x, cell.min.y}, {x, cell.max.y}};
}

// The left half of a cell means before its character, the right half before the next one.
int TextLayout::CaretNearest(float x) const {
    const auto next =
        std::ranges::find_if(placed_, [x](const PlacedGlyph& glyph) { return x < glyph.cell.Center().x; });
    return next == placed_.end() ? static_cast<int>(text_.characters.size()) : next->character;
}

}  // namespace engine
