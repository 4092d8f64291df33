/*
 * Measures, decodes, rasterises and saves pictures through SDL_image, and edits RGBA pixels in
 * place. Files are told apart by their first bytes, and what is neither PNG nor JPEG is treated as
 * SVG. Decoded surfaces pass through TakeSurface, which turns them into a Bitmap. An SVG is first
 * measured by PictureInfo::Read, then its root tag is extended so that the drawing fills the size
 * asked for.
 */
#include "engine/render/bitmap.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>

namespace engine {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xFF\xD8\xFF";
// A PNG opens with 8 bytes of signature, then the 4-byte length and 4-byte type of its header
// chunk, so the width is at 8 + 4 + 4 = 16 and the height 4 bytes later.
constexpr std::size_t kPngWidthOffset = 16;
constexpr std::size_t kPngHeightOffset = 20;
constexpr int kMaxSide = 8192;  // pixels

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes without copying them, so they must outlive it.
Stream OpenBytes(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of the surface. Null stands for a failed decode and gives nothing.
std::optional<Bitmap> TakeSurface(SDL_Surface* decoded) {
    if (!decoded) return std::nullopt;
    const Surface source(decoded, SDL_FreeSurface);
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // The pitch may be larger than the width times four, so rows are copied one at a time.
        const auto* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, sizeof(Pixel) * static_cast<std::size_t>(rgba->w));
    }
    return bitmap;
}

// The caller checks that four bytes follow the offset. The bytes 0, 0, 1, 0 give 256.
float BigEndianAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return static_cast<float>(SDL_SwapBE32(value));
}

// The root element's opening tag, without its closing bracket. Empty if there is none.
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    // If the tag is missing, start is npos and this search fails too, so one test covers both
    // cases.
    const std::size_t end = svg.find('>', start);
    if (end == std::string_view::npos) return {};
    // The slash of a self-closing tag is left out, so that attributes added at the end of the tag
    // land before it.
    return svg.substr(start, end - start - (svg[end - 1] == '/' ? 1 : 0));
}

std::string_view Attribute(std::string_view tag, std::string_view name) {
    const std::string prefix = fmt::format("{}=", name);
    for (std::size_t at = tag.find(prefix); at != std::string_view::npos; at = tag.find(prefix, at + 1)) {
        const std::string_view quoted = tag.substr(at + prefix.size());
        // A space must come before the name, or "width" would match inside "stroke-width". Looking
        // one character back relies on the tag starting with "<svg".
        if (!std::isspace(static_cast<unsigned char>(tag[at - 1])) || quoted.empty()) continue;
        return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

// The numbers of an attribute, whatever separates them or follows them as a unit.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc{}) numbers.push_back(number);
        // Where no number starts, next equals at, so stepping at least one character keeps the
        // loop moving. "0 0 24 16" gives four numbers and "12px" gives 12.
        at = std::max(next, at + 1);
    }
    return numbers;
}

Vec2 SvgSize(std::string_view tag) {
    const auto width = Numbers(Attribute(tag, "width"));
    const auto height = Numbers(Attribute(tag, "height"));
    // A width of "100%" would read as 100 units, so a percentage falls through to the viewBox. "0
    // 0 24 16" then gives 24 by 16.
    if (!width.empty() && !height.empty() && !Attribute(tag, "width").ends_with('%')) return {width[0], height[0]};
    const auto box = Numbers(Attribute(tag, "viewBox"));
    return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2(0);
}

// The rasteriser keeps a drawing's proportions, so the root element itself is told to stretch. Of two attributes
// with one name it takes the later.
std::string StretchedSvg(std::string_view svg, Vec2 naturalSize, int width, int height) {
    const std::string_view tag = RootTag(svg);
    std::string added = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height);
    // Without a viewBox, a new size would not scale the drawing. A 24 by 16 drawing gets "0 0 24
    // 16", so at 48 by 32 it doubles.
    if (Attribute(tag, "viewBox").empty())
        added += fmt::format(R"( viewBox="0 0 {} {}")", naturalSize.x, naturalSize.y);
    // The tag is a view into svg, so the distance between their pointers is its position there.
    return std::string(svg).insert(static_cast<std::size_t>(tag.data() - svg.data()) + tag.size(), added);
}

}  // namespace

std::optional<PictureInfo> PictureInfo::Read(std::string_view bytes) {
    PictureInfo info;
    if (bytes.starts_with(kJpegSignature)) {
        // Its size lies at no fixed place, and only downloads are JPEG files.
        if (const auto photo = Bitmap::Decode(bytes, 0, 0)) info.size = Vec2(photo->Width(), photo->Height());
    } else if (!bytes.starts_with(kPngSignature)) {
        const std::string_view tag = RootTag(bytes);
        const auto slice = Numbers(Attribute(tag, "data-slice"));
        if (slice.size() == 4) info.slice = {slice[0], slice[1], slice[2], slice[3]};
        info.size = SvgSize(tag);
        info.scalable = true;
    } else if (bytes.size() >= kPngHeightOffset + sizeof(std::uint32_t)) {
        // The length test leaves room for both numbers, which takes at least 24 bytes.
        info.size = {BigEndianAt(bytes, kPngWidthOffset), BigEndianAt(bytes, kPngHeightOffset)};
    }
    // A failed JPEG decode, a PNG that is too short and an SVG without a size all leave the size
    // at zero and end here as nothing.
    return info.size.x > 0 && info.size.y > 0 ? std::optional(info) : std::nullopt;
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) return std::nullopt;
    return TakeSurface(IMG_LoadPNG_RW(OpenBytes(bytes).get()));
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view text, int width, int height) {
    const auto info = PictureInfo::Read(text);
    if (!info || !info->scalable || std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
        return std::nullopt;
    }
    const std::string stretched = StretchedSvg(text, info->size, width, height);
    return TakeSurface(IMG_LoadSizedSVG_RW(OpenBytes(stretched).get(), width, height));
}

// Width and height matter only for an SVG; PNG and JPEG files keep their own size.
std::optional<Bitmap> Bitmap::Decode(std::string_view bytes, int width, int height) {
    if (bytes.starts_with(kJpegSignature)) return TakeSurface(IMG_LoadJPG_RW(OpenBytes(bytes).get()));
    return bytes.starts_with(kPngSignature) ? FromPng(bytes) : FromSvg(bytes, width, height);
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    auto* pixels = const_cast<Pixel*>(pixels_.data());  // SDL only reads them
    const int pitch = width_ * static_cast<int>(sizeof(Pixel));
    // The surface borrows this bitmap's pixels, and freeing it leaves them alone.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width_, width_);
    // Without this, a source wholly to one side would still have pixels outside its rows
    // addressed. At x = -3, a source 10 wide on a target 8 wide gives left 0 and right 7, so 7
    // pixels are copied from source column 3.
    if (left >= right) return;
    for (int row = std::max(y, 0); row < std::min(y + source.height_, height_); ++row) {
        std::copy_n(&source.At(left - x, row - y), right - left, &At(left, row));
    }
}

void Bitmap::Premultiply() {
    for (Pixel& pixel : pixels_) {
        // Adding 127 rounds to the nearest value: 100 at alpha 127 is 49.8 and becomes 50, not 49.
        // A second call would scale the colours again.
        const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::FlipVertically() {
    // Stopping at half the height keeps rows from being swapped back, and the middle row of an odd
    // height stays put.
    for (int y = 0; y < height_ / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width_, &At(0, height_ - 1 - y));
}

}  // namespace engine
