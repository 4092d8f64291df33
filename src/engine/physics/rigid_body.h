#pragma once

#include "engine/core/math.h"
#include "engine/json/codec.h"
#include "engine/physics/motion.h"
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

/// Some of the letters "xyz".
template <>
struct Codec<Axes> {
    static void Read(const Json& json, Axes& axes, Reader& reader);
};

/// Moves its object by physics, with the colliders at and below it as its shape. Writing the object's pose teleports
/// it. Between steps the object shows an interpolated pose. Values that are not finite are refused with a log line.
class RigidBody final : public Component {
public:
    /// The simulated pose, free of interpolation, with any move that is still to be made.
    Vec3 Position() const { return Goal().position; }
    Quat Rotation() const { return Goal().rotation; }
    /// Gets there during the next step, unless something solid is in the way. Its velocity stays as it was.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);
    /// Drops the moves that are still to be made; the body goes on with its own velocity.
    void StopMoving();

    /// A kinematic body reads 0.
    Vec3 Velocity() const { return motion_.velocity; }
    void SetVelocity(Vec3 velocity);
    /// Radians a second.
    Vec3 AngularVelocity() const { return motion_.spin; }
    void SetAngularVelocity(Vec3 velocity);
    /// Acts at once: the velocity changes by impulse / mass.
    void AddImpulse(Vec3 impulse);
    /// Acts over the next step.
    void AddForce(Vec3 force);

    /// A kinematic body follows its object, and pushes without being pushed.
    bool IsKinematic() const { return motion_.kinematic; }
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return motion_.gravity; }
    void SetUsesGravity(bool uses) { motion_.gravity = uses; }
    float Mass() const { return motion_.mass; }
    void SetMass(float mass);
    /// Each step multiplies the velocity by 1 / (1 + drag * dt).
    float Drag() const { return motion_.drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return motion_.angularDrag; }
    void SetAngularDrag(float drag);
    void Freeze(Axes position, Axes rotation);
    /// Without interpolation the object always has the simulated pose.
    void SetInterpolated(bool interpolated) { motion_.interpolate = interpolated; }

    void Describe(Description& description) override;

private:
    friend class PhysicsSystem;

    void OnBuild(Reader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    bool Accepts(std::string_view what, Vec3 value) const;
    Placement Goal() const;
    /// False while it is disabled, or carried by a body above.
    bool MovesItself() const;

    mutable Motion motion_;  ///< Reading the pose first takes in what the game wrote to the object.
    Axes freezePosition_;
    Axes freezeRotation_;
};

namespace Tweens {
/// Moves it through MovePosition. Killed on the way, it leaves no move behind to carry the body on.
Tween MoveBody(Ref<RigidBody> body, Vec3 to, float seconds);
}  // namespace Tweens

}  // namespace engine
