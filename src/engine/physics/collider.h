#pragma once

#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/json/record.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"
#include "engine/scene/version_watch.h"

namespace engine {

class ContactListener;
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
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);
    Vec3 Center() const { return center_; }
    void SetCenter(Vec3 center);
    const Surface& GetSurface() const { return surface_; }
    void SetSurface(const Surface& surface);

    Ref<RigidBody> Body() const;
    Shape WorldShape() const;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }
    /// The point itself if it is inside.
    Vec3 ClosestPoint(Vec3 point) const { return WorldShape().ClosestPoint(point); }

    void Describe(Description& description) override;

protected:
    template <class T>
    void Resize(T& measure, T value);

private:
    friend class Meetings;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Round the origin, for an object of this scale.
    virtual Shape ScaledShape(Vec3 scale) const = 0;
    void EndSession();
    const std::vector<Ref<ContactListener>>& Listeners();
    void AddListenersOn(const Object& object);

    Vec3 center_{};
    bool trigger_ = false;
    Surface surface_;

    int session_ = 0;   ///< Events of an earlier session are dropped.
    int revision_ = 0;  ///< What overlapped an earlier revision enters again.
    std::vector<Ref<ContactListener>> listeners_;
    LineWatch listenersLine_;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return size_; }
    void SetSize(Vec3 size);

    void Describe(Description& description) override;

private:
    Shape ScaledShape(Vec3 scale) const override;

    Vec3 size_{1};
};

class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    /// What it overlaps enters again.
    void SetRadius(float radius);
    /// Grows or shrinks it in place: what it still overlaps stays, and only what it reaches anew enters.
    void SweepRadius(float radius);

    void Describe(Description& description) override;

private:
    Shape ScaledShape(Vec3 scale) const override;

    float radius_ = 0.5f;
};

/// Upright; the height includes both caps.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    /// What it overlaps enters again.
    void SetRadius(float radius);
    /// Grows or shrinks it in place: what it still overlaps stays, and only what it reaches anew enters.
    void SweepRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);

    void Describe(Description& description) override;

private:
    Shape ScaledShape(Vec3 scale) const override;

    float radius_ = 0.5f;
    float height_ = 2;
};

}  // namespace engine
