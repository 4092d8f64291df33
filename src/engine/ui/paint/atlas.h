#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/assets.h"
#include "engine/render/gl.h"
#include "engine/ui/paint/shelf_packer.h"
#include "engine/ui/text/font.h"

namespace engine {

/// Where something lies on the GPU, with premultiplied alpha.
struct AtlasRegion {
    std::shared_ptr<const gl::Texture> texture;  ///< Null if there is nothing to draw.
    Rect uv;                                     ///< `min` is the picture's bottom left corner.
    bool opaque = false;
};

struct AtlasGlyph {
    AtlasRegion region;
    Rect box;  ///< Pixels from the pen.
};

/// Keeps pictures and glyphs, rasterised at the size shown, in one texture so that a screen draws in one batch.
/// Large pictures get textures of their own.
class Atlas {
public:
    Atlas();

    /// Starts afresh if the last frame filled the page or everything has changed size, and lets go of large pictures
    /// that nothing shows.
    void BeginFrame(float canvasScale);
    /// Regions from another generation are void.
    int Generation() const { return generation_; }

    const AtlasRegion& White() const { return white_; }
    /// The picture at this size, or a little larger once it has been asked for in many sizes.
    const AtlasRegion& Picture(const std::string& key, const PictureFile& file, Vec2 pixels);
    const AtlasGlyph& Glyph(const Font& font, uint32_t glyph, const GlyphLook& look);

private:
    using Sizes = std::map<std::pair<int, int>, AtlasRegion>;
    using GlyphKey = std::tuple<const Font*, uint32_t, GlyphLook>;

    void Reset();
    void DropUnusedLargePictures();
    AtlasRegion Store(const Bitmap& bitmap);

    std::shared_ptr<gl::Texture> page_;
    ShelfPacker packer_;
    AtlasRegion white_;
    std::map<std::string, Sizes> pictures_;
    std::map<GlyphKey, AtlasGlyph> glyphs_;
    float canvasScale_ = 1;
    int generation_ = 0;
    int largePixels_ = 0;  ///< Stored outside the page since the last clean-up.
    bool full_ = false;
};

}  // namespace engine
