/*
 * Steers an object along a path of corners over the navigation mesh. A new destination only marks
 * the path as pending; `Step` then plans it from where the object stands, picks a pace, and turns
 * or moves the object. The path, the next corner and the pace carry over between steps, and a new
 * path comes in through `Follow`.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/navigation_system.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

/// A steered body never hits a corner exactly.
constexpr float kCornerReach = 0.2f;
constexpr float kArrived = 1e-3f;

std::optional<NavMesh::Spot> SpotNear(Vec3 point, Vec3 reach) {
    const NavMesh* mesh = NavigationSystem::Get().Mesh();
    return mesh != nullptr ? mesh->Nearest(point, reach) : std::nullopt;
}

}  // namespace

ENGINE_COMPONENT(NavAgent);

void NavAgent::Describe(Description& description) {
    ENGINE_FIELDS(description, speed_, acceleration_, turnSpeed_, stoppingDistance_, movesObject_, turnsObject_);
}

void NavAgent::OnEnable() {
    NavigationSystem::Get().agents.push_back(this);
    ResetPath();
}

void NavAgent::OnDisable() {
    std::erase(NavigationSystem::Get().agents, this);
    ResetPath();
    stopped_ = false;
}

bool NavAgent::IsOnMesh() const {
    return IsLive() && SpotNear(Self()->Position(), NavMesh::kFooting);
}

bool NavAgent::Warp(Vec3 position) {
    const std::optional<NavMesh::Spot> spot = SpotNear(position, NavMesh::kAnywhere);
    if (!IsLive() || !spot) return false;
    Self()->SetPosition({spot->position.x, movesObject_ ? spot->position.y : Self()->Position().y, spot->position.z});
    // An agent on its way plans again from its new place at the next `Step`, as the old corners do
    // not lead from there.
    pending_ = pending_ || HasPath();
    return true;
}

bool NavAgent::SetDestination(Vec3 destination) {
    if (!IsFinite(destination) || !IsOnMesh()) return false;
    destination_ = destination;
    pending_ = true;
    return true;
}

NavPath NavAgent::CalculatePath(Vec3 destination) const {
    return IsLive() ? Navigation::FindPath(Self()->Position(), destination) : NavPath{};
}

bool NavAgent::SetPath(const NavPath& path) {
    if (!IsLive() || !path.Found() || path.corners.empty()) return false;
    destination_ = path.corners.back();
    Follow(path);
    return true;
}

void NavAgent::ResetPath() {
    Follow({});
    destination_ = Self()->Position();
    pace_ = 0;
}

void NavAgent::Follow(NavPath path) {
    path_ = std::move(path);
    pending_ = false;
    if (!HasPath()) return;
    // Corner 0 is the start, so the agent heads for corner 1; a path of one corner heads for that.
    nextCorner_ = std::min<size_t>(1, path_.corners.size() - 1);
    lift_ = kUp * (Self()->Position().y - path_.corners.front().y);
}

Vec3 NavAgent::SteeringPoint() const {
    return HasPath() ? path_.corners[nextCorner_] + lift_ : Self()->Position();
}

float NavAgent::RemainingDistance() const {
    float distance = glm::distance(Self()->Position(), SteeringPoint());
    for (size_t i = nextCorner_ + 1; i < path_.corners.size(); ++i) {
        distance += glm::distance(path_.corners[i - 1], path_.corners[i]);
    }
    return distance;
}

Vec3 NavAgent::Velocity() const {
    return Normalized(SteeringPoint() - Self()->Position()) * pace_;
}

void NavAgent::Step(bool replan) {
    // An object off the mesh keeps its old path at a routine replan. The pace is left alone, so a
    // new path does not halt a moving agent.
    if (pending_ || (replan && HasPath() && IsOnMesh())) Follow(CalculatePath(destination_));
    if (!HasPath()) return;
    if (!movesObject_) PassCorners();
    // The highest speed from which it can still stop in time, sqrt(2ad). At the default
    // acceleration of 8 with 0.5 left, that is 2.83, below the default speed of 3.5.
    const float braking = std::sqrt(2 * acceleration_ * std::max(RemainingDistance() - stoppingDistance_, 0.0f));
    // Stopping is immediate and keeps the path.
    pace_ = stopped_ ? 0 : std::min(MoveTowards(pace_, speed_, acceleration_ * Time::Delta()), braking);
    if (turnsObject_) Turn();
    if (movesObject_) Walk(pace_ * Time::Delta());
}

void NavAgent::PassCorners() {
    for (; !OnLastLeg(); ++nextCorner_) {
        const Vec3 ahead = Flat(SteeringPoint() - Self()->Position());
        const Vec3 leg = path_.corners[nextCorner_] - path_.corners[nextCorner_ - 1];
        // Beyond the reach, a corner still counts as passed once it lies behind: with a leg of (4,
        // 0, 0) and the corner at (-0.5, 0, 0) from the object, the dot product is -2.
        if (glm::length(ahead) > kCornerReach && glm::dot(ahead, leg) > 0) return;
    }
}

void NavAgent::Turn() {
    const Vec3 heading = Normalized(Flat(Velocity()));
    if (heading == Vec3{}) return;
    Self()->SetRotation(RotateTowards(Self()->Rotation(), LookRotation(heading), turnSpeed_ * Time::Delta()));
}

void NavAgent::Walk(float distance) {
    Vec3 position = Self()->Position();
    // What is left of the distance carries over the corner: with 0.5 to go and the corner 0.2
    // away, 0.3 is spent on the next leg.
    for (; !OnLastLeg() && glm::distance(position, SteeringPoint()) <= distance; ++nextCorner_) {
        distance -= glm::distance(position, SteeringPoint());
        position = SteeringPoint();
    }
    Self()->SetPosition(MoveTowards(position, SteeringPoint(), distance));
    // A partial path keeps its corners at its end, so replans still run for it.
    if (path_.status == PathStatus::Complete && RemainingDistance() <= stoppingDistance_ + kArrived) {
        path_.corners.clear();
        pace_ = 0;
    }
}

}  // namespace engine
