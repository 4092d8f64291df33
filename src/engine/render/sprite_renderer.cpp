/*
 * Draws one quad per sprite, with half-edges taken from the object's axes or the camera's.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer);

void SpriteRenderer::AddTo(DrawList& list) const {
    if (GetColor().a <= 0) return;
    const Mat4 toWorld = Self()->LocalToWorld();
    // The matrix columns carry the object's scale, so size_ is in its units; the camera's axes
    // don't, so Scale() is multiplied in below.
    Vec3 right = toWorld[0];
    Vec3 up = toWorld[facing_ == Facing::Ground ? 2 : 1];
    if (facing_ == Facing::Camera) {
        right = list.View().right * Self()->Scale().x;
        up = list.View().up * Self()->Scale().y;
    }
    BeginSprites(list);
    list.AddQuad(Self()->Position(), right * (size_.x / 2), up * (size_.y / 2), GetColor());
}

void SpriteRenderer::Describe(Description& description) {
    PictureDrawable::Describe(description);
    ENGINE_FIELDS(description, size_, facing_);
}

}  // namespace engine
