/*
 * Holds the baked meshes and plans paths on the one added last. Changes to meshes, links and costs
 * go through NoteChange, which only marks things stale and drops the kept plans; the next call of
 * Mesh brings the mesh up to date. FindPath takes the mesh's path, lets the router lead it round
 * the obstacles and keeps the result, and Run tells the agents when to plan anew.
 */
#include "engine/navigation/navigation_system.h"

#include <algorithm>
#include <span>

#include "engine/core/same_bits.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/obstacle_router.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr size_t kKeptPlans = 16;

// Grown by the agent's radius, so that the router can treat the agent as a point: a width of 2
// gives a half of 1 + 0.3 = 1.3. Only the heading of the object is kept, so the box stays upright,
// and `abs` allows for mirrored scales.
Shape FootprintOf(const NavObstacle& obstacle, float agentRadius) {
    const Object& object = *obstacle.Self();
    return {.center = object.ToWorld(obstacle.Center()),
            .rotation = LookRotation(Flat(object.Forward())),
            .halfCore = glm::abs(obstacle.Size() * object.Scale()) * 0.5f + agentRadius,
            .isBox = true};
}

}  // namespace

struct NavigationSystem::Plan {
    Vec3 from{};
    Vec3 to{};
    std::vector<Shape> footprints;
    NavPath path;

    // The obstacles must match in order too. `isBox` is not compared, as FootprintOf sets it on
    // each.
    bool IsFor(Vec3 start, Vec3 goal, std::span<const Shape> obstacles) const {
        return SameBits(from, start) && SameBits(to, goal) &&
               std::ranges::equal(footprints, obstacles, [](const Shape& a, const Shape& b) {
                   return SameBits(a.center, b.center) && SameBits(a.rotation, b.rotation) &&
                          SameBits(a.halfCore, b.halfCore);
               });
    }
};

NavigationSystem::NavigationSystem() {
    // At cost 1, a walk counts for just its length.
    areaCosts_.fill(1);
}

NavigationSystem::~NavigationSystem() = default;

void NavigationSystem::NoteChange() {
    meshStale_ = pathsStale_ = true;
    plans_.clear();
}

void NavigationSystem::Run(Phase phase) {
    if (phase != Phase::Navigation) return;
    // Obstacles may move or go at any time, so paths are planned anew while there are any, and once more.
    const bool replan = std::exchange(pathsStale_, !obstacles.empty()) || !obstacles.empty();
    // The flag set by the run before gives one more true after the last obstacle has gone, and
    // false from then on. The exchange has to stand left of the `||`, or it would be skipped while
    // there are obstacles.
    for (NavAgent* agent : agents) agent->Step(replan);
}

void NavigationSystem::AddMesh(const NavSurface& surface, NavPolygons polygons) {
    meshes_.emplace_back(&surface, std::make_unique<NavMesh>(std::move(polygons)));
    NoteChange();
}

void NavigationSystem::RemoveMesh(const NavSurface& surface) {
    std::erase_if(meshes_, [&surface](const auto& entry) { return entry.first == &surface; });
    NoteChange();
}

const NavMesh* NavigationSystem::Mesh() {
    if (meshes_.empty()) return nullptr;
    NavMesh& mesh = *meshes_.back().second;
    // However many changes came before, they cost one refresh. Only the last mesh gets it; when
    // that one is removed, RemoveMesh marks the next stale in its turn.
    if (std::exchange(meshStale_, false)) Refresh(mesh);
    return &mesh;
}

void NavigationSystem::Refresh(NavMesh& mesh) const {
    std::vector<NavMesh::Link> open;
    for (const NavLink* link : links) {
        // The ends' positions are copied, so both objects must be there.
        if (!link->Start() || !link->End()) continue;
        open.push_back(
            {link->Start()->Position(), link->End()->Position(), link->IsTwoWay(), link->Area(), link->CostOverride()});
    }
    mesh.SetLinks(open);
    // Stops at 31, so the areas that SetLinks gave to links with their own cost keep it.
    for (int area = 0; area < Navigation::kAreaCount; ++area) mesh.SetAreaCost(area, areaCosts_[area]);
}

NavPath NavigationSystem::FindPath(Vec3 from, Vec3 to) {
    const NavMesh* mesh = Mesh();
    if (mesh == nullptr) return {};
    footprints_.clear();
    for (const NavObstacle* obstacle : obstacles) footprints_.push_back(FootprintOf(*obstacle, mesh->AgentRadius()));
    // A kept plan fits only if both ends and all footprints are the same to the bit, so an
    // obstacle that moved makes its plans miss without any notice.
    const auto kept = std::ranges::find_if(plans_, [&](const Plan& plan) { return plan.IsFor(from, to, footprints_); });
    if (kept != plans_.end()) return kept->path;

    NavPath path = ObstacleRouter(*mesh, footprints_).Route(mesh->FindPath(from, to));
    // In place, so that a plan's vectors keep the room that they have.
    Plan& plan = plans_.size() < kKeptPlans ? plans_.emplace_back() : plans_[nextPlan_++ % kKeptPlans];
    // With 16 plans kept, the slots are overwritten in turn: a `nextPlan_` of 17 gives slot 1.
    plan.from = from;
    plan.to = to;
    plan.footprints.assign(footprints_.begin(), footprints_.end());
    plan.path = path;
    return path;
}

void NavigationSystem::SetAreaCost(int area, float cost) {
    // `at` throws for an area outside 0..31, before anything is marked stale.
    areaCosts_.at(area) = cost;
    NoteChange();
}

}  // namespace engine
