#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

/// Which of the world's axes are locked.
struct Axes {
    bool x = false;
    bool y = false;
    bool z = false;

    static constexpr Axes All() { return {true, true, true}; }
};

/// Moves its object by physics, with the colliders at and below it as its shape. Writing the object's pose teleports
/// it. Between steps the object shows an interpolated pose. Values that are not finite are refused with a log line.
class RigidBody final : public Component {
public:
    /// The simulated pose, free of interpolation.
    Vec3 Position() const;
    Quat Rotation() const;
    /// Gets there during the next step.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// A kinematic body reads 0.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    /// Acts at once: the velocity changes by impulse / mass.
    void AddImpulse(Vec3 impulse);
    /// Acts over the next step.
    void AddForce(Vec3 force);

    /// A kinematic body follows its object, and pushes without being pushed.
    bool IsKinematic() const;
    void SetKinematic(bool kinematic);
    bool UsesGravity() const;
    void SetUsesGravity(bool uses);
    float Mass() const;
    void SetMass(float mass);
    /// Each step multiplies the velocity by 1 / (1 + drag * dt).
    float Drag() const;
    void SetDrag(float drag);
    float AngularDrag() const;
    void SetAngularDrag(float drag);
    void Freeze(Axes position, Axes rotation);
    /// Without interpolation the object always has the simulated pose.
    void SetInterpolated(bool interpolated);

    void Describe(Description& description) override;
};

namespace Tweens {
/// Moves it through MovePosition.
Tween MoveBody(Ref<RigidBody> body, Vec3 to, float seconds);
}  // namespace Tweens

}  // namespace engine
