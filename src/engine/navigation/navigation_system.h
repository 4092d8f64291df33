#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/world.h"

namespace engine {

class NavAgent;
class NavLink;
class NavObstacle;

/// The live surfaces, obstacles, links and agents.
class NavigationSystem final : public System {
public:
    NavigationSystem() { areaCosts_.fill(1); }
    static NavigationSystem& Get() { return World::Use<NavigationSystem>(); }

    void Run(Phase phase) override;

    void AddMesh(const NavSurface& surface, NavPolygons polygons);
    void RemoveMesh(const NavSurface& surface);
    /// That of the surface enabled last, with the links and costs of the moment; null for none.
    const NavMesh* Mesh();
    NavPath FindPath(Vec3 from, Vec3 to);

    float AreaCost(int area) const { return areaCosts_.at(area); }
    void SetAreaCost(int area, float cost);
    /// A link or a cost is no longer what the mesh was told.
    void NoteChange() { meshStale_ = pathsStale_ = true; }

    std::vector<NavAgent*> agents;
    std::vector<const NavObstacle*> obstacles;
    std::vector<const NavLink*> links;

private:
    void Refresh(NavMesh& mesh) const;

    std::vector<std::pair<const NavSurface*, std::unique_ptr<NavMesh>>> meshes_;
    std::array<float, Navigation::kAreaCount> areaCosts_;
    bool meshStale_ = false;
    bool pathsStale_ = false;
};

}  // namespace engine
