/*
 * Finds the screen rectangles of live figures by projecting the bounds of their meshes through the
 * cameras that see them. A camera that draws to the screen gives a rectangle directly; for another
 * one, the layers are searched for Images that show its picture. Each rectangle is clipped, then
 * dropped if it is empty or hidden, so one figure can yield several entries or none.
 */
#include "avatar/figures_on_screen.h"

#include <optional>

#include "avatar/configure_character.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_data.h"
#include "engine/scene/live_list.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/plane.h"

namespace strivix {

namespace {

/// Where what it draws falls in a camera's picture, in pixels of that picture; none while any of it lies behind the
/// camera.
std::optional<Rect> Filmed(const ScreenProjection& project, const std::vector<Ref<MeshRenderer>>& drawn) {
    std::optional<Rect> rect;
    for (const Ref<MeshRenderer>& mesh : drawn) {
        for (const Vec3 corner : CornersOf(mesh->WorldBounds())) {
            const Vec3 point = project(corner);
            if (point.z <= 0) return std::nullopt;
            const Vec2 at(point);
            // The first corner makes a rectangle without size, which the others widen: (10, 20)
            // and then (30, 5) give (10, 5) to (30, 20).
            rect = rect ? Rect{glm::min(rect->min, at), glm::max(rect->max, at)} : Rect{at, at};
        }
    }
    return rect;
}

}  // namespace

std::vector<FigureOnScreen> FiguresOnScreen(const std::vector<ScreenLayer>& layers) {
    std::vector<FigureOnScreen> figures;
    const Rect screen{Vec2(0), World::Current().host.screenSize};
    for (const Ref<ConfigureCharacter>& figure : LiveList<ConfigureCharacter>::All()) {
        const std::vector<Ref<MeshRenderer>> drawn = figure->Drawn();
        if (drawn.empty()) continue;
        // The first mesh's layer stands for the whole figure when cameras are matched.
        const Layer layer = drawn.front()->Self()->GetLayer();
        const auto add = [&](const Rect& rect, size_t inFrontFrom) {
            // Layers from `inFrontFrom` on count as being in front. It is 0 for a figure behind
            // the whole interface, and index + 1 for one in a picture, so that the picture's own
            // layer cannot hide it.
            if (!rect.Empty() && !IsHiddenFrom(layers, inFrontFrom, rect)) figures.push_back({figure, rect});
        };
        for (const Ref<Camera>& camera : LiveList<Camera>::All()) {
            if (!camera->Layers().Contains(layer)) continue;
            if (camera->DrawsToScreen()) {
                if (const std::optional<Rect> rect = Filmed(camera->Projector(), drawn)) {
                    add(rect->Intersection(screen), 0);
                }
                continue;
            }
            // A picture fills the rectangle of the Image that shows it.
            for (size_t index = 0; index < layers.size(); ++index) {
                const ScreenLayer& shown = layers[index];
                const bool shows = std::ranges::any_of(shown.node->graphics, [&](const Graphic* graphic) {
                    const auto* image = dynamic_cast<const Image*>(graphic);
                    return image && image->GetCamera() == camera;
                });
                if (!shows) continue;
                // The projection is in pixels of the picture, so the picture's corner is added:
                // with the corner at (100, 50), a figure from (20, 10) to (60, 90) lands at (120,
                // 60) to (160, 140).
                const Rect picture = ProjectBounds(shown.node->object->LocalToWorld(), shown.node->Area());
                if (const std::optional<Rect> rect = Filmed(camera->Projector(picture.Size()), drawn)) {
                    add(Rect{picture.min + rect->min, picture.min + rect->max}.Intersection(shown.VisibleRect()),
                        index + 1);
                }
            }
        }
    }
    return figures;
}

}  // namespace strivix
