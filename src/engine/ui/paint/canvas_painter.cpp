/*
 * Draws the user interface for a frame. For each visible layer it works out the matrix, tint and
 * mask, then passes the artwork of the layer's graphics to the batcher. Cameras are drawn only if
 * that leaves something of them to see, and the batches go on top. The batcher and the atlas must
 * both be started for the frame before a layer is added.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/draw_screen.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/paint/batcher.h"
#include "engine/ui/plane.h"
#include "engine/ui/screen_layers.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

constexpr float kInvisibleAlpha = 0.002f;
constexpr float kScaleTolerance = 0.001f;
/// Canvas units by which outlines, glows and hooked meshes may stick out of a widget that a mask hides.
constexpr float kOverhang = 200;

/// The scale to rasterise at for an object's scale. A few steps serve all scales, so that a pop or a pulse does not
/// fill the atlas.
float RasterStepFor(float scale) {
    constexpr float kMostMagnification = 1.15f;
    constexpr std::array kSteps{0.25f, 0.5f, 1.0f, 1.5f, 2.0f, 3.0f};
    // Artwork may be magnified by up to 15% before the next step is taken: 1.1 / 1.15 is 0.96 and
    // gives 1, while 1.2 / 1.15 is 1.04 and gives 1.5. Beyond the last step it stays at 3.
    const auto step = std::ranges::lower_bound(kSteps, scale / kMostMagnification);
    return step == kSteps.end() ? kSteps.back() : *step;
}

Vec2 ScalesOf(const Mat4& matrix) {
    return {glm::length(Vec2(matrix[0])), glm::length(Vec2(matrix[1]))};
}

bool IsTurned(const Mat4& matrix) {
    return std::abs(matrix[0].y) > kScaleTolerance || std::abs(matrix[1].x) > kScaleTolerance;
}

// Holds if the matrix neither turns nor mirrors and its scale is the one rasterised for, so that
// texels can match pixels. At canvas scale 2, an object scaled by 1.1 is rasterised for 2 but
// shown at 2.2, which fails.
bool IsUpright(const Mat4& matrix, float scale) {
    const Vec4 error = glm::abs(Vec4(Vec2(matrix[0]), Vec2(matrix[1])) / scale - Vec4(1, 0, 0, 1));
    return glm::all(glm::lessThan(error, Vec4(kScaleTolerance)));
}

/// What a pressed control does to itself and to what it holds, on the screen.
Mat4 PressMotion(const UiNode& pressed, bool isFace) {
    const ControlLook& look = pressed.control->Look();
    const Mat4 toScreen = pressed.object->LocalToWorld();
    const Vec3 centre(Project(toScreen, pressed.Area().Center()), 0);
    // The face only scales; what it holds also sinks, against the control's own y axis.
    const Vec3 drop = isFace ? Vec3(0) : Vec3(toScreen[1]) * -look.sink;
    // Read from the right: the centre moves to the origin, scaling happens there, and it returns
    // lowered by the drop.
    return glm::translate(glm::scale(glm::translate(Mat4(1), centre + drop), Vec3(look.pressedScale)), -centre);
}

Color ShownColor(const Graphic& graphic, const ScreenLayer& layer) {
    const Color color = graphic.GetColor();
    if (!layer.lockedBy) return layer.pressedBy ? color * layer.pressedBy->control->Look().pressedTint : color;

    const ControlLook& look = layer.lockedBy->control->Look();
    std::optional<Color> replacement;
    if (dynamic_cast<const Label*>(&graphic))
        replacement = look.lockedTextColor;
    else if (layer.lockedBy == layer.node)
        replacement = look.lockedColor;
    // A replacement still fades with its graphic: alpha 0.8 on a graphic at 0.5 gives 0.4.
    return replacement ? replacement->WithAlpha(replacement->a * color.a) : color * look.lockedTint;
}

/// The only part of the toolkit that needs the GPU, and made only when something is first drawn.
class CanvasPainter final : public System {
public:
    void Draw() {
        const Vec2 screenSize = World::Current().host.screenSize;
        batcher_.Begin(screenSize);
        atlas_.BeginFrame(Canvas::ScaleFactor());
        // Begin has emptied the mask shapes, so the number from the last frame must not be used
        // again.
        lastMask_ = nullptr;
        for (const ScreenLayer& layer : CollectScreenLayers()) {
            if (layer.alpha > kInvisibleAlpha && !layer.clip.Empty()) Guarded("drawing a widget", [&] { Add(layer); });
        }
        if (!batcher_.IsOpaque()) DrawCameras();
        // Comes after the cameras, since Flush draws into whichever target is bound.
        gl::Framebuffer::BindScreen(RoundToInt(screenSize.x), RoundToInt(screenSize.y));
        batcher_.Flush();
    }

private:
    void Add(const ScreenLayer& layer) {
        const UiNode& node = *layer.node;
        const Mat4 toScreen = node.object->LocalToWorld();
        const Rect reach{node.Area().min - kOverhang, node.Area().max + kOverhang};
        if (node.Area().Empty() || ProjectBounds(toScreen, reach).Intersection(layer.clip).Empty()) return;

        const Vec2 scales = ScalesOf(toScreen) / Canvas::ScaleFactor();
        const float pixelsPerUnit = Canvas::ScaleFactor() * RasterStepFor(std::max(scales.x, scales.y));
        // The layer's alpha travels as a tint and stays out of the PaintRequest below, so a fade
        // does not alter the request.
        MeshPlacement placement{.toScreen = toScreen, .tint = kWhite.WithAlpha(layer.alpha), .clip = layer.clip};
        if (layer.pressedBy) placement.toScreen = PressMotion(*layer.pressedBy, layer.pressedBy == &node) * toScreen;
        // Tested with the press motion included, so a control that is pressed smaller does not
        // snap.
        placement.snaps = IsUpright(placement.toScreen, pixelsPerUnit);
        if (layer.shapedMask) placement.maskShape = ShapeOf(*layer.shapedMask);

        for (Graphic* graphic : node.graphics) {
            const Color color = ShownColor(*graphic, layer);
            if (color.a <= kInvisibleAlpha) continue;
            // The generation lets a graphic notice that artwork it kept refers to void regions.
            const PaintRequest request{node.Area(),   node.widget->Pivot(), color,
                                       pixelsPerUnit, IsTurned(toScreen),   atlas_.Generation()};
            batcher_.Add(graphic->ArtworkFor(request, atlas_), placement);
        }
    }

    int ShapeOf(const UiNode& mask) {
        // Remembers just the previous mask: successive layers under the same mask share a number,
        // and so can share a batch.
        if (std::exchange(lastMask_, &mask) == &mask) return lastShape_;
        const Mat4 toScreen = mask.object->LocalToWorld();
        const Vec2 size = mask.Area().Size();
        MaskShape shape{.fromScreen = InverseProjection(toScreen),
                        .area = mask.Area(),
                        .radius = std::min({mask.mask->Radius(), size.x / 2, size.y / 2}),
                        .pixelsPerUnit = ScalesOf(toScreen).x};
        if (const auto file = LoadPicture(mask.mask->GetPicture())) {
            shape.picture = atlas_.Picture(mask.mask->GetPicture().key, *file, size * Canvas::ScaleFactor());
        }
        // White has full alpha, so the picture's factor in the shader leaves the shape as it is.
        if (!shape.picture.texture) shape.picture = atlas_.White();
        return lastShape_ = batcher_.AddMaskShape(std::move(shape));
    }

    Atlas atlas_;
    Batcher batcher_;
    const UiNode* lastMask_ = nullptr;
    int lastShape_ = 0;
};

}  // namespace

void DrawScreen() {
    World::Use<CanvasPainter>().Draw();
}

}  // namespace engine
