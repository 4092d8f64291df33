/*
 * Hands a styled line through its points to the draw list, in world space.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/description.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::AddTo(DrawList& list) const {
    // A copy, so that the stored points stay local and follow the object's current transform at
    // each call.
    std::vector<Vec3> path = points_;
    if (!worldSpace_) {
        for (Vec3& point : path) point = Self()->ToWorld(point);
    }
    BeginSprites(list);
    style_.AddTo(list, path, GetColor());
}

void LineRenderer::Describe(Description& description) {
    PictureDrawable::Describe(description);
    ENGINE_FIELDS(description, points_, worldSpace_);
    style_.ListFields(description);
}

}  // namespace engine
