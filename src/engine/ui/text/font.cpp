/*
 * Loads typefaces, shapes runs of characters with HarfBuzz and renders single glyphs to coverage
 * bitmaps with FreeType. Both libraries work on the same file bytes, which a Face keeps in memory
 * for them. Shaping stays in font units and is divided down to ems, while rasterising loads the
 * unscaled outline and brings it to pixels itself. A glyph then passes through slant, weight,
 * shift, spread, rendering, margin and blur, in that order.
 */
#include "engine/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/core/log.h"
#include "engine/scene/content.h"

namespace engine {
namespace {

constexpr float kBoldGrowth = 0.03f;  // ems
constexpr float kItalicSlant = 0.2f;
constexpr float kUsualCapHeight = 0.7f;
constexpr int kBlurPasses = 2;  // Two box filters make a tent, which is smooth enough for a shadow.

// A unique_ptr whose deleter is an empty lambda type, so the handle costs no more than a raw
// pointer. Release is not called for null.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

// FreeType counts lengths in 64ths of a pixel, so 1.5 becomes 96.
FT_Pos To26Dot6(float pixels) {
    return std::lround(pixels * 64);
}

// FreeType's matrix entries are in 65536ths, so 0.5 becomes 32768.
FT_Fixed To16Dot16(float value) {
    return std::lround(value * 65536);
}

/// Box-filters `count` values that lie `stride` apart.
void BlurLine(uint8_t* values, int count, int stride, int radius) {
    // sums[i] is the total of the first i values, so a window of any radius costs one subtraction.
    // It also lets the line be overwritten in place, since the averages never read values again.
    std::vector<int> sums(count + 1);
    for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + values[i * stride];
    for (int i = 0; i < count; ++i) {
        // The window is clipped at both ends but the divisor is not, so whatever lies outside
        // counts as zero. With radius 1 the values 90, 0, 0 become 30, 30, 0.
        const int sum = sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)];
        values[i * stride] = static_cast<uint8_t>(sum / (2 * radius + 1));
    }
}

// Each pass carries coverage up to `radius` pixels further out, so the margin must be at least
// radius * kBlurPasses wide or the blur is cut off at the edge.
void Blur(GlyphCoverage& coverage, int radius) {
    uint8_t* alpha = coverage.alpha.data();
    for (int pass = 0; pass < kBlurPasses; ++pass) {
        for (int y = 0; y < coverage.height; ++y) BlurLine(alpha + y * coverage.width, coverage.width, 1, radius);
        for (int x = 0; x < coverage.width; ++x) BlurLine(alpha + x, coverage.height, coverage.width, radius);
    }
}

GlyphCoverage CopyWithMargin(const FT_BitmapGlyphRec& glyph, int margin) {
    const FT_Bitmap& source = glyph.bitmap;
    // A glyph without ink, such as a space, gives empty coverage with no margin.
    if (source.width == 0 || source.rows == 0) return {};
    // The corner moves out by the margin, left and up, so the ink keeps its place relative to the
    // pen.
    GlyphCoverage coverage{.width = static_cast<int>(source.width) + 2 * margin,
                           .height = static_cast<int>(source.rows) + 2 * margin,
                           .left = glyph.left - margin,
                           .top = glyph.top + margin,
                           .alpha = {}};
    coverage.alpha.resize(coverage.width * coverage.height);
    for (int y = 0; y < static_cast<int>(source.rows); ++y) {
        // Source rows lie `pitch` bytes apart, which may be more than their width.
        std::copy_n(source.buffer + y * source.pitch, source.width,
                    &coverage.alpha[(y + margin) * coverage.width + margin]);
    }
    return coverage;
}

// Expects an outline in font units and leaves it in 64ths of a pixel. At size 32 with 2048 units
// per em the scale is exactly 1.
void ApplyLook(FT_Outline& outline, const GlyphLook& look, float unitsPerEm) {
    const float scale = look.size * 64 / unitsPerEm;
    const FT_Matrix matrix{To16Dot16(scale), To16Dot16(look.italic ? scale * kItalicSlant : 0), 0, To16Dot16(scale)};
    FT_Outline_Transform(&outline, &matrix);
    // This has to follow the scaling because the strength is in pixels: at size 100 it is 3, and
    // only sideways, so heights stay as they are.
    if (look.bold) FT_Outline_EmboldenXY(&outline, To26Dot6(look.size * kBoldGrowth), 0);
    FT_Outline_Translate(&outline, To26Dot6(look.shift), 0);
}

// Replaces the glyph by its outer border and frees the old one. If no stroker can be made, the
// glyph stays unspread.
void Spread(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, To26Dot6(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

}  // namespace

// Members are destroyed from the last to the first, so the face is released before its library and
// the bytes go last. Keep that order when adding members, and leave `file` alone once it has been
// opened.
struct Font::Face {
    std::string file;  // Both libraries read from it for as long as they live.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float unitsPerEm = 1;
    float capHeight = kUsualCapHeight;

    bool OpenOutlines() {
        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary) != 0) return false;
        library.reset(newLibrary);
        FT_Face newFace = nullptr;
        const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
        if (FT_New_Memory_Face(newLibrary, bytes, static_cast<FT_Long>(file.size()), 0, &newFace) != 0) return false;
        outlines.reset(newFace);
        unitsPerEm = newFace->units_per_EM;
        // The top of an unscaled H is in font units: 1434 of 2048 gives about 0.7 em. If it cannot
        // be loaded, kUsualCapHeight stays.
        if (FT_Load_Char(newFace, 'H', FT_LOAD_NO_SCALE) == 0) {
            capHeight = static_cast<float>(newFace->glyph->metrics.horiBearingY) / unitsPerEm;
        }
        return true;
    }

    // The blob and the face may be released at the end of this method because HarfBuzz counts
    // references and the font holds on to them. No scale is set, so positions come out in font
    // units.
    void OpenShaper() {
        const Owned<hb_blob_t, hb_blob_destroy> blob(
            hb_blob_create(file.data(), static_cast<unsigned>(file.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(face.get()));
    }
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

// Entries are never erased, so a returned pointer stays good while the map lives. A failed load is
// kept as a null entry, which stops later calls from trying again.
const Font* Font::Find(std::string_view name) {
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
    auto found = fonts.find(name);
    if (found == fonts.end()) found = fonts.emplace(name, Load(std::string(name))).first;
    return found->second.get();
}

std::unique_ptr<Font> Font::Load(const std::string& name) {
    auto face = std::make_unique<Face>();
    // A missing file becomes an empty one, which OpenOutlines then rejects, so both failures end
    // in the same message.
    face->file = Content::ReadFile("fonts/" + name).value_or("");
    if (!face->OpenOutlines()) {
        LogError("The font '{}' is missing or broken", name);
        return nullptr;
    }
    face->OpenShaper();
    // The constructor is private, which make_unique could not reach.
    return std::unique_ptr<Font>(new Font(std::move(face)));
}

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(face_->shaper.get(), character, &glyph) != 0;
}

float Font::CapHeight() const {
    return face_->capHeight;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view run) const {
    // Without optional ligatures every letter can be coloured, revealed and stepped over by itself.
    static constexpr std::array kFeatures{hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u}};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(run.size());
    // HarfBuzz numbers the clusters by index in the run, which is where `character` comes from
    // below.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(run.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(face_->shaper.get(), buffer.get(), kFeatures.data(), kFeatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, `codepoint` holds a glyph index and no longer a character.
        glyphs[i] = {.glyph = infos[i].codepoint,
                     .character = static_cast<int>(infos[i].cluster),
                     .advance = static_cast<float>(positions[i].x_advance) / face_->unitsPerEm,
                     .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / face_->unitsPerEm};
    }
    return glyphs;
}

// Loading fills the one glyph slot of the face and ApplyLook edits it in place, so this const
// method still changes shared state. FT_Get_Glyph then makes a copy that can be stroked and
// rendered.
GlyphCoverage Font::Rasterise(uint32_t glyphIndex, const GlyphLook& look) const {
    FT_Face face = face_->outlines.get();
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_SCALE) != 0) return {};
    ApplyLook(face->glyph->outline, look, face_->unitsPerEm);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (look.spread > 0) Spread(face_->library.get(), glyph, look.spread);
    const bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Ownership is taken only here because both steps above may swap the pointer.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    if (!rendered) return {};

    // A blur of 3 gives radius 2 and a margin of 1 + 2 * 2 = 5, so one empty pixel remains around
    // the blurred ink.
    const int blurRadius = static_cast<int>(std::ceil(look.blur / kBlurPasses));
    GlyphCoverage coverage = CopyWithMargin(*reinterpret_cast<FT_BitmapGlyph>(glyph), 1 + blurRadius * kBlurPasses);
    if (blurRadius > 0) Blur(coverage, blurRadius);
    return coverage;
}

}  // namespace engine
