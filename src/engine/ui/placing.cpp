/*
 * Reads alignments, anchors and insets from JSON, given as names or numbers. Names are looked up
 * in one table that alignments and anchors share; numbers for anchors and insets pass through
 * ReadSides, and each codec then gives the four values its own order. A name that doesn't fit is
 * reported to the reader and leaves the target as it was.
 */
#include "engine/ui/placing.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

constexpr NamedAnchors Point(std::string_view name, float x, float y) {
    return {name, {{x, y}, {x, y}}};
}

// Y grows upwards, so the top is 1. Points have equal min and max, which is how the Alignment
// codec tells them from strips and "fill".
const std::array kNamedAnchors{
    Point("top-left", 0, 1),
    Point("top", 0.5f, 1),
    Point("top-right", 1, 1),
    Point("left", 0, 0.5f),
    Point("center", 0.5f, 0.5f),
    Point("right", 1, 0.5f),
    Point("bottom-left", 0, 0),
    Point("bottom", 0.5f, 0),
    Point("bottom-right", 1, 0),
    NamedAnchors{"fill", {{0, 0}, {1, 1}}},
    NamedAnchors{"top-edge", {{0, 1}, {1, 1}}},
    NamedAnchors{"bottom-edge", {{0, 0}, {1, 0}}},
    NamedAnchors{"left-edge", {{0, 0}, {0, 1}}},
    NamedAnchors{"right-edge", {{1, 0}, {1, 1}}},
    NamedAnchors{"across", {{0, 0.5f}, {1, 0.5f}}},
    NamedAnchors{"down", {{0.5f, 0}, {0.5f, 1}}},
};

std::optional<Anchors> FindAnchors(std::string_view name) {
    const auto found = std::ranges::find(kNamedAnchors, name, &NamedAnchors::name);
    return found == kNamedAnchors.end() ? std::nullopt : std::optional(found->anchors);
}

/// Four numbers as they stand; two, or one, repeated.
Vec4 ReadSides(const Json& json, Reader& reader) {
    Vec4 four(0);
    Vec2 two(0);
    if (json.Items().size() == 4) {
        ReadValue(json, four, reader);
        return four;
    }
    ReadValue(json, two, reader);
    // Gives (x, y, x, y), so [10, 20] becomes 10, 20, 10, 20.
    return {two, two};
}

}  // namespace

void Codec<Alignment>::Read(const Json& json, Alignment& alignment, Reader& reader) {
    if (!json.IsString()) return ReadValue(json, alignment.share, reader);
    const std::optional<Anchors> named = FindAnchors(json.AsString());
    // Names such as "fill" are in the table but span an area, so they are refused here.
    if (!named || named->min != named->max) return reader.Expected("a point such as \"top-left\" or \"center\"", json);
    alignment.share = named->min;
}

void Codec<Anchors>::Read(const Json& json, Anchors& anchors, Reader& reader) {
    if (!json.IsString()) {
        const Vec4 sides = ReadSides(json, reader);
        // Order is left, bottom, right, top. A pair such as [0.5, 1] therefore sets min and max to
        // the same point.
        anchors = {{sides.x, sides.y}, {sides.z, sides.w}};
    } else if (const std::optional<Anchors> named = FindAnchors(json.AsString())) {
        anchors = *named;
    } else {
        reader.Expected("an anchor such as \"top-left\", \"top-edge\" or \"fill\"", json);
    }
}

void Codec<Insets>::Read(const Json& json, Insets& insets, Reader& reader) {
    const Vec4 sides = ReadSides(json, reader);
    // Here the order is left, top, right, bottom, unlike that of anchors, hence the crossed y and
    // w: [1, 2, 3, 4] gives low (1, 4) and high (3, 2).
    insets = {.low = {sides.x, sides.w}, .high = {sides.z, sides.y}};
}

}  // namespace engine
