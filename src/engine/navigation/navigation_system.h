#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/shape.h"
#include "engine/scene/world.h"

namespace engine {

class NavAgent;
class NavLink;
class NavObstacle;

/// The live surfaces, obstacles, links and agents.
class NavigationSystem final : public System {
public:
    NavigationSystem();
    ~NavigationSystem() override;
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
    void NoteChange();

    std::vector<NavAgent*> agents;
    std::vector<const NavObstacle*> obstacles;
    std::vector<const NavLink*> links;

private:
    struct Plan;

    void Refresh(NavMesh& mesh) const;

    std::vector<std::pair<const NavSurface*, std::unique_ptr<NavMesh>>> meshes_;
    /// The latest paths planned, with the ends and the obstacles that they were planned for: agents plan the same way
    /// again while they and their goals stand still. A change of mesh, link or cost ends them.
    std::vector<Plan> plans_;
    size_t nextPlan_ = 0;
    std::vector<Shape> footprints_;  ///< Of the obstacles, as the latest `FindPath` found them.
    std::array<float, Navigation::kAreaCount> areaCosts_;
    bool meshStale_ = false;
    bool pathsStale_ = false;
};

}  // namespace engine
