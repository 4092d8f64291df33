/*
 * Paints a picture as a quad whose two opposite edges lean by their own angles. BuildMesh adds the
 * four outer corners and, for soft edges, the same corners again moved inwards, so that
 * transparent outer vertices blend into coloured inner ones. AddCorners works out positions and
 * texture coordinates for both passes, and serves the vertical mode by swapping the axes it
 * indexes. When there is no picture to show, the base image paints instead.
 */
#include "app/ui/widgets/horizontal_skewed_image.h"

#include <cmath>

#include "engine/scene/description.h"
#include "engine/ui/ui_mesh.h"

namespace strivix {
namespace {

/// As shares of the rectangle, clockwise from the bottom left.
constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// Vertices 0 to 3 are the corners, and 4 to 7 the same moved inwards by the soft bands.
const std::vector<int> kPlainTriangles{0, 1, 2, 2, 3, 0};
// In order: the band 0-1-5-4 at the left edge, the fully coloured middle 4-5-6-7, and the band
// 2-3-7-6 at the right edge.
const std::vector<int> kSoftSideTriangles{0, 1, 5, 0, 5, 4, 4, 5, 6, 6, 7, 4, 2, 7, 6, 2, 3, 7};
// The same middle, between the band 0-4-7-3 at the bottom and the band 1-2-6-5 at the top.
const std::vector<int> kSoftEndTriangles{0, 4, 7, 0, 7, 3, 4, 5, 6, 6, 7, 4, 2, 5, 1, 2, 6, 5};

// At 45 degrees the offset equals the distance; towards 90 it grows without bound.
float GetSkewOffset(float skewAngle, float distance) {
    return std::tan(glm::radians(skewAngle)) * distance;
}

/// Shrinks `rect` to the picture's shape, keeping the point at `pivot` in place.
void PreserveSpriteAspectRatio(Rect& rect, Vec2 spriteSize, Vec2 pivot) {
    const Vec2 room = rect.Size();
    // A 200 by 100 sprite in a 300 by 300 room takes the smaller factor, 1.5, and becomes 300 by
    // 150. Of the 150 left over in height, a pivot of 0.5 puts 75 below it. The caller rules out a
    // sprite size of zero, which is divided by here.
    const Vec2 size = spriteSize * std::min(room.x / spriteSize.x, room.y / spriteSize.y);
    rect.min += (room - size) * pivot;
    rect.max = rect.min + size;
}

/// How far along a leaning edge, 0..1, its fixed point lies.
float FixedShare(HorizontalSkewAnchorOrigin origin) {
    if (origin == HorizontalSkewAnchorOrigin::Center) return 0.5f;
    return origin == HorizontalSkewAnchorOrigin::Top ? 1 : 0;
}

}  // namespace

ENGINE_COMPONENT(HorizontalSkewedImage);

void HorizontalSkewedImage::Describe(Description& description) {
    Image::Describe(description);
    ENGINE_FIELDS(description, m_LeftHorizontalSkew, m_RightHorizontalSkew, m_UseSoftEdge, m_MakeVertical,
                  m_LeftSoftEdgeThickness, m_RightSoftEdgeThickness, m_UnskewUV, m_ScaleUV, m_UVScaleAndOffset,
                  m_SkewAnchorOrigin);
}

void HorizontalSkewedImage::BuildMesh(UiMesh& mesh, const PaintRequest& request) {
    if (!ShownPicture()) return Image::BuildMesh(mesh, request);
    mesh.Clear();
    if (request.area.Empty()) return;

    // The outer corners have to go in first, as the triangle lists count on them being vertices 0
    // to 3.
    AddCorners(mesh, request, Vec2(0), m_UseSoftEdge ? request.color.WithAlpha(0) : request.color);
    mesh.indices = kPlainTriangles;
    if (!m_UseSoftEdge) return;
    AddCorners(mesh, request, GetSideThicknesses(request.area.Size()[m_MakeVertical ? 1 : 0]), request.color);
    mesh.indices = m_MakeVertical ? kSoftEndTriangles : kSoftSideTriangles;
}

/// `insets` move the first and the second leaning edge inwards.
void HorizontalSkewedImage::AddCorners(UiMesh& mesh, const PaintRequest& request, Vec2 insets, Color color) const {
    const int across = m_MakeVertical ? 1 : 0;
    const int along = 1 - across;
    const Vec2 size = request.area.Size();
    const Rect drawn = GetDrawingDimensions(request, KeepsAspect());
    // A tiled picture 50 wide in an area 200 wide gets a multiplier of 4; one without a natural
    // size gets 1, which also avoids dividing by zero.
    const Vec2 tiles = IsTiled() && NaturalSize().x > 0 && NaturalSize().y > 0 ? size / NaturalSize() : Vec2(1);
    for (const Vec2 corner : kCorners) {
        const bool first = corner[across] == 0;
        const float fullLean = GetSkewOffset(first ? m_LeftHorizontalSkew : m_RightHorizontalSkew, size[along]);
        // With 45 degrees, a height of 100 and the anchor at Center, the bottom corner moves by
        // -50 and the top one by 50; with Bottom they move by 0 and 100.
        const float lean = (corner[along] - FixedShare(m_SkewAnchorOrigin)) * fullLean;
        const float inset = first ? insets[0] : -insets[1];

        Vec2 position = drawn.min + corner * drawn.Size();
        Vec2 uv = corner;
        position[across] += lean + inset;
        // The inset shifts the texture coordinate too, so a soft band fades the picture without
        // squeezing it. The lean joins in only when unskewing: a corner moved by 10 in a width of
        // 200 then reads the picture 0.05 further along.
        uv[across] += ((m_UnskewUV ? lean : 0) + inset) / size[across];
        mesh.AddVertex(position, color, ScaleAndOffsetUV(uv, tiles.x, tiles.y));
    }
}

Rect HorizontalSkewedImage::GetDrawingDimensions(const PaintRequest& request, bool shouldPreserveAspect) const {
    Rect rect = request.area;
    const Vec2 spriteSize = NaturalSize();
    if (shouldPreserveAspect && spriteSize.x > 0 && spriteSize.y > 0) {
        PreserveSpriteAspectRatio(rect, spriteSize, request.pivot);
    }
    return rect;
}

Vec2 HorizontalSkewedImage::GetSideThicknesses(float length) const {
    const Vec2 bands{m_LeftSoftEdgeThickness, m_RightSoftEdgeThickness};
    // Bands of 30 and 10 on a length of 20 become 15 and 5, so that they meet but never cross.
    return bands.x + bands.y > length ? bands * length / (bands.x + bands.y) : bands;
}

Vec2 HorizontalSkewedImage::ScaleAndOffsetUV(Vec2 uv, float uvWidthMultiplier, float uvHeightMultiplier) const {
    uv *= Vec2(uvWidthMultiplier, uvHeightMultiplier);
    if (!m_ScaleUV) return uv;
    // The scale comes before the offset: with 0.5 and 0.25, coordinates from 0 to 1 become 0.25 to
    // 0.75.
    return Vec2(m_UVScaleAndOffset.x, m_UVScaleAndOffset.y) + uv * Vec2(m_UVScaleAndOffset.z, m_UVScaleAndOffset.w);
}

}  // namespace strivix
