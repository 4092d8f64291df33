#pragma once

#include "engine/core/math.h"
#include "engine/json/codec.h"

// The small values with which files say where things go.
namespace engine {

/// A point of a rectangle in fractions from its bottom left: [x, y], or a name from "top-left" through "center" to
/// "bottom-right".
struct Alignment {
    Vec2 share{0.5f};
};

/// The part of its parent that a widget holds on to: an Alignment, [left, bottom, right, top], "fill", or a strip
/// across the parent: "top-edge", "bottom-edge", "left-edge", "right-edge", "across" or "down".
struct Anchors {
    Vec2 min{0};
    Vec2 max{1};
};

/// Distances from the four sides: one number, [sides, top and bottom] or [left, top, right, bottom].
struct Insets {
    Vec2 low{0};   ///< Left and bottom.
    Vec2 high{0};  ///< Right and top.

    Vec2 Total() const { return low + high; }
    Rect Inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
};

template <>
struct Codec<Alignment> {
    static void Read(const Json& json, Alignment& alignment, Reader& reader);
};

template <>
struct Codec<Anchors> {
    static void Read(const Json& json, Anchors& anchors, Reader& reader);
};

template <>
struct Codec<Insets> {
    static void Read(const Json& json, Insets& insets, Reader& reader);
};

}  // namespace engine
