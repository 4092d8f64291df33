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
    Vec3 Destination() const { return destination_; }
    /// Plans at once, without changing where the agent is going.
    NavPath CalculatePath(Vec3 destination) const;
    bool SetPath(const NavPath& path);
    void ResetPath();

    bool HasPath() const { return !path_.corners.empty(); }
    const NavPath& Path() const { return path_; }
    bool IsPathPending() const { return pending_; }
    PathStatus GetPathStatus() const { return path_.status; }
    float RemainingDistance() const;
    /// The next corner of the path, as high above the mesh as the object is. Without a path, the object's position.
    Vec3 SteeringPoint() const;
    Vec3 Velocity() const;
    bool IsOnMesh() const;
    /// Moves the object to the nearest point of the mesh. An agent that only plans leaves its height alone.
    bool Warp(Vec3 position);

    /// With both off it only plans: its position follows its object.
    void SetMovesObject(bool moves) { movesObject_ = moves; }
    void SetTurnsObject(bool turns) { turnsObject_ = turns; }
    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    void SetAcceleration(float acceleration) { acceleration_ = acceleration; }
    /// Degrees a second.
    void SetTurnSpeed(float speed) { turnSpeed_ = speed; }
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }

    void Describe(Description& description) override;

private:
    friend class NavigationSystem;

    void OnEnable() override;
    void OnDisable() override;

    void Step(bool replan);
    void Follow(NavPath path);
    bool OnLastLeg() const { return nextCorner_ + 1 >= path_.corners.size(); }
    void PassCorners();
    void Turn();
    void Walk(float distance);

    float speed_ = 3.5f;
    float acceleration_ = 8;
    float turnSpeed_ = 120;
    float stoppingDistance_ = 0;
    bool movesObject_ = true;
    bool turnsObject_ = true;

    Vec3 destination_{};
    NavPath path_;
    size_t nextCorner_ = 0;
    Vec3 lift_{};     ///< From the mesh up to the object.
    float pace_ = 0;  ///< The speed that it has reached.
    bool pending_ = false;
    bool stopped_ = false;
};

}  // namespace engine
