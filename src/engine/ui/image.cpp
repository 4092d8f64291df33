/*
 * Turns an image's picture, camera view or plain colour into artwork. Paint finds a texture
 * region, lets BuildMesh lay out triangles with coordinates over the whole picture, and only then
 * maps those into the region. BuildMesh works inside DrawnArea, cuts the result to the fill and
 * shades it last. Setters drop the kept artwork with Repaint; those that replace the picture or
 * its override also invalidate the layout, because PreferredLength answers with the shown
 * picture's size.
 */
#include "engine/ui/image.h"

#include "engine/render/assets.h"
#include "engine/render/camera.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/ui/paint/artwork.h"
#include "engine/ui/paint/image_shapes.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

using namespace image_shapes;

// Angles run anticlockwise from the right, in degrees, so a fill start of 90, clockwise from the
// top, becomes 90 - 90 = 0 and points right.
constexpr float kStraightUp = 90;
constexpr float kFullTurn = 360;

bool IsSliced(const PictureInfo& picture) {
    return picture.slice != SliceBorders{};
}

Vec4 BordersOf(const PictureInfo& picture) {
    return {picture.slice.left, picture.slice.bottom, picture.slice.right, picture.slice.top};
}

// Compares indices and positions with those of a plain quad over the area, so a cut or an inset
// makes it false. Every vertex must be opaque too, which a tint or a gradient can undo.
bool IsSolidRectangle(const UiMesh& mesh, const Rect& area) {
    UiMesh rectangle;
    rectangle.AddQuad(area, kWholePicture, kWhite);
    return mesh.indices == rectangle.indices &&
           std::ranges::equal(mesh.vertices, rectangle.vertices, {}, &UiVertex::position, &UiVertex::position) &&
           std::ranges::all_of(mesh.vertices, [](const UiVertex& vertex) { return vertex.color.a >= 1; });
}

AtlasRegion CameraRegion(Camera& camera, Vec2 pixels) {
    if (!camera.IsLive()) return {};
    return {camera.DrawPicture(RoundToInt(pixels.x), RoundToInt(pixels.y)), kWholePicture};
}

}  // namespace

ENGINE_COMPONENT(Image);

void Image::Describe(Description& description) {
    Graphic::Describe(description);
    ENGINE_FIELDS(description, picture_, camera_, keepAspect_, cover_, tiled_, pictureScale_, drawnSize_, gradient_,
                  fillMethod_, fillAmount_, fillReversed_, fillStart_);
}

void Image::SetPicture(Picture picture) {
    if (picture == picture_) return;
    picture_ = std::move(picture);
    Repaint();
    UiSystem::Get().InvalidateLayout();
}

void Image::SetOverridePicture(Picture picture) {
    if (picture == overridePicture_) return;
    overridePicture_ = std::move(picture);
    Repaint();
    UiSystem::Get().InvalidateLayout();
}

void Image::SetPressedPicture(Picture picture) {
    pressedPicture_ = std::move(picture);
    Repaint();
}

// An override hides a press: while one is set, a pressed picture changes nothing on screen.
const Picture& Image::ShownPicture() const {
    return overridePicture_ ? overridePicture_ : pressedPicture_ ? pressedPicture_ : picture_;
}

void Image::SetCamera(Ref<Camera> camera) {
    camera_ = camera;
    Repaint();
}

void Image::SetKeepAspect(bool keep) {
    keepAspect_ = keep;
    Repaint();
}

void Image::SetFillAmount(float amount) {
    // NaN, such as 0 / 0 from a bar without a maximum, counts as empty. Comparisons with it are
    // false, so clamping alone may not remove it.
    fillAmount_ = std::isnan(amount) ? 0 : Clamp01(amount);
    Repaint();
}

void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    Repaint();
}

void Image::SetFillReversed(bool reversed) {
    fillReversed_ = reversed;
    Repaint();
}

Vec2 Image::NaturalSize() const {
    const auto file = LoadPicture(ShownPicture());
    return file ? file->info.size : Vec2(0);
}

std::optional<float> Image::PreferredLength(int axis, float width) const {
    const auto file = LoadPicture(ShownPicture());
    if (!file || IsSliced(file->info) || tiled_ || cover_) return std::nullopt;
    return file->info.size[axis];
}

Artwork Image::Paint(const PaintRequest& request, Atlas& atlas) {
    const auto file = LoadPicture(ShownPicture());
    AtlasRegion region;
    if (camera_) {
        region = CameraRegion(*camera_, request.area.Size() * request.pixelsPerUnit);
        // What a camera sees changes without a call to any setter, so the remembered request is
        // dropped in the course of painting.
        Repaint();
    } else if (file) {
        region = atlas.Picture(ShownPicture().key, *file, RasterSize(file->info, request) * request.pixelsPerUnit);
    } else if (!ShownPicture()) {
        // Only an image with no picture set gets the plain colour. One whose picture does not load
        // keeps an empty region and draws nothing, rather than a block of colour.
        region = atlas.White();
    }

    Artwork artwork;
    if (!region.texture) return artwork;
    const bool stretches = !file || IsSliced(file->info) || tiled_ || cover_;
    artwork.snap = stretches && fillMethod_ != FillMethod::Radial ? Artwork::Snap::Vertices : Artwork::Snap::Whole;
    artwork.origin = DrawnArea(request).min;
    UiMesh& mesh = artwork.MeshFor(region.texture);
    BuildMesh(mesh, request);
    // The width passed is one pixel in canvas units: at 2 pixels per unit, 1 / 2 = 0.5.
    if (!tiled_ && fillMethod_ == FillMethod::None) SoftenEdges(mesh, 1 / request.pixelsPerUnit, request.turned);
    if (tiled_) mesh.Repeat();
    mesh.MapUvInto(region.uv);
    // Tested against the widget's whole area, so a picture fitted into a smaller part is not
    // solid: what lies behind can show around it.
    artwork.solid = region.opaque && IsSolidRectangle(mesh, request.area);
    return artwork;
}

void Image::BuildMesh(UiMesh& mesh, const PaintRequest& request) {
    if (fillMethod_ != FillMethod::None && fillAmount_ <= 0) return;
    const auto file = camera_ ? nullptr : LoadPicture(ShownPicture());
    const Rect area = DrawnArea(request);
    if (file && tiled_) {
        AddTiled(mesh, area, file->info.size * pictureScale_, request.color);
    } else if (file && IsSliced(file->info)) {
        // A bar keeps its rounded end as it fills.
        const Rect filled = FilledPart(area);
        const float scale = FittingBorderScale(filled.Size(), BordersOf(file->info), pictureScale_);
        AddSliced(mesh, filled, file->info.size, BordersOf(file->info), scale, request.color);
    } else {
        mesh.AddQuad(area, file && cover_ ? CoveringPart(area, file->info.size, request.pivot) : kWholePicture,
                     request.color);
    }
    CutToFill(mesh, area);
    // Spans the whole drawn area, not the filled part: a half-full bar shows half of the gradient
    // instead of all of it squeezed. Coming after the cut, it also colours the corners that the
    // cut made.
    ApplyGradient(mesh, area);
}

Rect Image::DrawnArea(const PaintRequest& request) const {
    Rect area = request.area;
    for (int axis = 0; axis < 2; ++axis) {
        // With an area from 0 to 100 and a limit of 60, the spare 40 is split, and 20 to 80 is
        // drawn.
        const float spare = area.Size()[axis] - drawnSize_[axis];
        if (drawnSize_[axis] <= 0 || spare <= 0) continue;
        area.min[axis] += spare / 2;
        area.max[axis] -= spare / 2;
    }
    const Vec2 natural = keepAspect_ && !camera_ ? NaturalSize() : Vec2(0);
    return natural == Vec2(0) ? area : FitInside(area, natural, Vec2(0.5f));
}

Rect Image::DrawnPart(const Rect& area) const {
    return FilledPart(DrawnArea(PaintRequest{.area = area}));
}

bool Image::Stretches() const {
    const auto file = LoadPicture(ShownPicture());
    return !file || IsSliced(file->info) || tiled_ || cover_;
}

Rect Image::FilledPart(const Rect& area) const {
    if (fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical) return area;
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    // With 200 units a quarter full, 150 are empty: 0 to 50 remains, or 150 to 200 when reversed.
    const float empty = area.Size()[axis] * (1 - fillAmount_);
    Rect part = area;
    if (fillReversed_)
        part.min[axis] += empty;
    else
        part.max[axis] -= empty;
    return part;
}

/// The size in canvas units at which the whole picture would appear, were it not sliced or cut.
Vec2 Image::RasterSize(const PictureInfo& picture, const PaintRequest& request) const {
    const Rect area = DrawnArea(request);
    if (tiled_) return picture.size * pictureScale_;
    if (IsSliced(picture)) return picture.size * FittingBorderScale(area.Size(), BordersOf(picture), pictureScale_);
    // A covering picture shows only a part, so the whole is larger than the area: a 200 by 100
    // picture over a 100 by 100 square shows half its width, and 100 / 0.5 gives 200.
    return cover_ ? area.Size() / CoveringPart(area, picture.size, request.pivot).Size() : area.Size();
}

void Image::CutToFill(UiMesh& mesh, const Rect& area) const {
    if (fillMethod_ == FillMethod::Radial) {
        KeepSector(mesh, area.Center(), kStraightUp - fillStart_,
                   fillAmount_ * (fillReversed_ ? kFullTurn : -kFullTurn));
    } else if (fillMethod_ != FillMethod::None) {
        mesh.Clip(FilledPart(area));
    }
}

void Image::ApplyGradient(UiMesh& mesh, const Rect& area) const {
    if (!gradient_) return;
    const Vec2 topLeft(area.min.x, area.max.y);
    // The end corner shares the top edge or the left edge with the start, so the shading runs
    // exactly along one axis.
    Shade(mesh, topLeft, gradient_->from, gradient_->horizontal ? area.max : area.min, gradient_->to);
}

}  // namespace engine
