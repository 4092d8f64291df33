#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// The borders of a sliced picture that keep their size when it stretches, in the picture's natural units.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const SliceBorders&) const = default;
};

/// What a picture file says of itself, read without decoding it.
struct PictureInfo {
    Vec2 size{0};
    SliceBorders slice;  ///< From the SVG root's data-slice="left top right bottom".
    bool scalable = false;

    /// Nothing if the bytes are neither a PNG or JPEG file nor an SVG file with a size.
    static std::optional<PictureInfo> Read(std::string_view bytes);
};

/// RGBA pixels in memory, top row first, with straight alpha unless premultiplied on request.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// These give nothing if the file is broken.
    static std::optional<Bitmap> FromPng(std::string_view bytes);
    /// Stretches the drawing to exactly this size.
    static std::optional<Bitmap> FromSvg(std::string_view text, int width, int height);
    /// Either of the two, by content: an SVG at this size, a PNG at its own.
    static std::optional<Bitmap> Decode(std::string_view bytes, int width, int height);

    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::span<Pixel> Pixels() { return pixels_; }
    std::span<const Pixel> Pixels() const { return pixels_; }
    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }

    /// Copies `source` with its top left corner at (x, y), leaving out what falls outside.
    void Paste(const Bitmap& source, int x, int y);
    void Premultiply();
    void FlipVertically();

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * width_ + x); }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
