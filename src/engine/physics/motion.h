#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/shape.h"

namespace engine {

class Object;

/// The simulated side of a RigidBody, and how it keeps in step with an object that the game may also move.
class Motion {
public:
    // ---- The object

    /// Starts afresh from where the object is.
    void Place(const Object& object);
    /// Teleports on those axes on which the object is no longer where Show left it.
    void AbsorbWrites(const Object& object);
    /// Puts the object between the last two steps. Writes must have been absorbed before any parent was shown.
    void Show(Object& object, float fraction);

    // ---- The game

    /// A move asked for in a frame is paced by that frame's length, so that frames and steps do not beat.
    void TravelTo(Vec3 position);
    void TurnTo(Quat rotation) { turnTarget_ = glm::normalize(rotation); }
    void StopTravel();
    /// The simulated pose with the moves that are still to be made.
    Placement Goal() const;
    void Wake() { slowSteps_ = 0; }
    void Halt();

    // ---- A step

    void BeginStep();
    /// After each solve: stops what is at rest, and keeps to the frozen axes.
    void Restrain();
    void Advance(float seconds);
    void EndStep();

    bool IsTravelling() const { return glm::any(travelling_); }
    /// It was hit by a body that travels, or by a far heavier one.
    void NoteShove() { shoved_ = true; }
    Vec3 VelocityAt(Vec3 point) const { return velocity + glm::cross(spin, point - pose.position); }

    Placement pose;
    Vec3 velocity{};
    Vec3 spin{};  ///< Radians a second.
    Vec3 force{};
    Vec3 freePosition{1};  ///< 1 on each axis that is not frozen, else 0.
    Vec3 freeRotation{1};
    Vec3 unitInertia{1};  ///< About its own axes, for a mass of 1.
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool gravity = true;
    bool kinematic = false;
    bool interpolate = true;

private:
    void Accelerate();
    void BeginTravel();

    Placement previous_;
    Placement shown_;

    Vec3 travelTarget_{};
    glm::bvec3 travelling_{false};
    float travelSeconds_ = 0;
    int64_t travelFrame_ = -1;
    std::optional<Quat> turnTarget_;

    Vec3 ownVelocity_{};  ///< At the start of the step, without the travel.
    int slowSteps_ = 0;
    bool shoved_ = false;
};

}  // namespace engine
