#pragma once

#include "engine/navigation/navigation.h"
#include "engine/scene/component.h"

namespace engine {

/// Plans a way over the navigation mesh, and walks its object along it unless told to plan only.
/// While it is disabled it has no path and refuses destinations.
class NavAgent final : public Component {
public:
    /// The path is pending until the frame's navigation step. Returns whether the request was taken.
    bool SetDestination(Vec3 destination);
    Vec3 Destination() const;
    /// Plans at once, without changing where the agent is going.
    NavPath CalculatePath(Vec3 destination) const;
    bool SetPath(const NavPath& path);
    void ResetPath();

    bool HasPath() const;
    bool IsPathPending() const;
    PathStatus GetPathStatus() const;
    float RemainingDistance() const;
    /// The next corner of the path.
    Vec3 SteeringPoint() const;
    Vec3 Velocity() const;
    bool IsOnMesh() const;
    /// Moves the object to the nearest point of the mesh.
    bool Warp(Vec3 position);

    /// With both off it only plans: its position follows its object.
    void SetMovesObject(bool moves);
    void SetTurnsObject(bool turns);
    bool IsStopped() const;
    void SetStopped(bool stopped);
    float Speed() const;
    void SetSpeed(float speed);
    void SetAcceleration(float acceleration);
    /// Degrees a second.
    void SetTurnSpeed(float speed);
    float StoppingDistance() const;
    void SetStoppingDistance(float distance);

    void Describe(Description& description) override;
};

}  // namespace engine
