#pragma once

#include "engine/core/enum.h"
#include "engine/render/drawable.h"

namespace engine {

/// A picture in the world, centred on its object.
class SpriteRenderer final : public PictureDrawable {
public:
    /// Upright lies in the object's xy plane, to be seen along +z. Ground lies in its xz plane, with the picture's
    /// top towards +z. Camera always faces the camera.
    ENGINE_NESTED_ENUM(Facing, Upright, Ground, Camera)

    /// In the object's units.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { size_ = size; }
    void SetFacing(Facing facing) { facing_ = facing; }

    void AddTo(DrawList& list) const override;
    void Describe(Description& description) override;

private:
    Vec2 size_{1};
    Facing facing_ = Facing::Upright;
};

}  // namespace engine
