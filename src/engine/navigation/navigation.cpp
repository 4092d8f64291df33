/*
 * Passes the public questions on to the navigation system or to its current mesh, and settles what
 * they answer when there is no mesh: no point, no path, and walks blocked at their start.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_system.h"

namespace engine::Navigation {
namespace {

// Nearest searches a box, so the distance is checked again to make it a ball: with radius 1, a
// spot 0.9 away along both x and z is in the box but about 1.27 off, and is refused.
std::optional<NavMesh::Spot> SpotWithin(Vec3 point, float radius) {
    const NavMesh* mesh = NavigationSystem::Get().Mesh();
    const std::optional<NavMesh::Spot> spot = mesh != nullptr ? mesh->Nearest(point, Vec3(radius)) : std::nullopt;
    return spot && glm::distance(spot->position, point) <= radius ? spot : std::nullopt;
}

}  // namespace

std::optional<Vec3> Sample(Vec3 point, float radius) {
    const std::optional<NavMesh::Spot> spot = SpotWithin(point, radius);
    return spot ? std::optional(spot->position) : std::nullopt;
}

std::optional<int> AreaAt(Vec3 point, float radius) {
    const std::optional<NavMesh::Spot> spot = SpotWithin(point, radius);
    return spot ? std::optional(spot->area) : std::nullopt;
}

NavPath FindPath(Vec3 from, Vec3 to) {
    return NavigationSystem::Get().FindPath(from, to);
}

std::optional<Vec3> Raycast(Vec3 from, Vec3 to) {
    const NavMesh* mesh = NavigationSystem::Get().Mesh();
    // An empty result would mean that the walk got through.
    return mesh != nullptr ? mesh->Raycast(from, to) : from;
}

NavRayHit Raycast(Vec3 from, Vec3 to, uint32_t areaMask) {
    const NavMesh* mesh = NavigationSystem::Get().Mesh();
    return mesh != nullptr ? mesh->Raycast(from, to, areaMask) : NavRayHit{.blocked = true, .position = from};
}

void SetAreaCost(int area, float cost) {
    NavigationSystem::Get().SetAreaCost(area, cost);
}

float AreaCost(int area) {
    return NavigationSystem::Get().AreaCost(area);
}

}  // namespace engine::Navigation
