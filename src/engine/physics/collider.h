#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/json/record.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

/// How two surfaces' values make one. Where they disagree, the later of these wins.
ENGINE_ENUM(Combine, Average, Minimum, Multiply, Maximum)

struct Surface {
    float friction = 0.6f;
    float bounce = 0;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
    ENGINE_RECORD(friction, bounce, frictionCombine, bounceCombine)
};

/// A solid shape, or a trigger that only notices what overlaps it. It joins the nearest body at or above its object,
/// and without one it is part of the scenery. Disabling it fires no exit; enabling or resizing it fires enter again.
class Collider : public Component {
public:
    bool IsTrigger() const;
    void SetTrigger(bool trigger);
    Vec3 Center() const;
    void SetCenter(Vec3 center);
    const Surface& GetSurface() const;
    void SetSurface(const Surface& surface);

    Ref<RigidBody> Body() const;
    Bounds WorldBounds() const;
    /// The point itself if it is inside.
    Vec3 ClosestPoint(Vec3 point) const;

    void Describe(Description& description) override;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const;
    void SetSize(Vec3 size);

    void Describe(Description& description) override;
};

class SphereCollider final : public Collider {
public:
    float Radius() const;
    void SetRadius(float radius);

    void Describe(Description& description) override;
};

/// Upright; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    float Radius() const;
    void SetRadius(float radius);
    float Height() const;
    void SetHeight(float height);

    void Describe(Description& description) override;
};

}  // namespace engine
