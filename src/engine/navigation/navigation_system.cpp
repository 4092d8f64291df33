#include "engine/navigation/navigation_system.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/obstacle_router.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

Shape FootprintOf(const NavObstacle& obstacle, float agentRadius) {
    const Object& object = *obstacle.Self();
    return {.center = object.ToWorld(obstacle.Center()),
            .rotation = LookRotation(Flat(object.Forward())),
            .halfCore = glm::abs(obstacle.Size() * object.Scale()) * 0.5f + agentRadius,
            .isBox = true};
}

}  // namespace

void NavigationSystem::Run(Phase phase) {
    if (phase != Phase::Navigation) return;
    // Obstacles may move or go at any time, so paths are planned anew while there are any, and once more.
    const bool replan = std::exchange(pathsStale_, !obstacles.empty()) || !obstacles.empty();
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
    if (std::exchange(meshStale_, false)) Refresh(mesh);
    return &mesh;
}

void NavigationSystem::Refresh(NavMesh& mesh) const {
    std::vector<NavMesh::Link> open;
    for (const NavLink* link : links) {
        if (!link->Start() || !link->End()) continue;
        open.push_back(
            {link->Start()->Position(), link->End()->Position(), link->IsTwoWay(), link->Area(), link->CostOverride()});
    }
    mesh.SetLinks(open);
    for (int area = 0; area < Navigation::kAreaCount; ++area) mesh.SetAreaCost(area, areaCosts_[area]);
}

NavPath NavigationSystem::FindPath(Vec3 from, Vec3 to) {
    const NavMesh* mesh = Mesh();
    if (mesh == nullptr) return {};
    std::vector<Shape> footprints;
    for (const NavObstacle* obstacle : obstacles) footprints.push_back(FootprintOf(*obstacle, mesh->AgentRadius()));
    return ObstacleRouter(*mesh, footprints).Route(mesh->FindPath(from, to));
}

void NavigationSystem::SetAreaCost(int area, float cost) {
    areaCosts_.at(area) = cost;
    NoteChange();
}

}  // namespace engine
