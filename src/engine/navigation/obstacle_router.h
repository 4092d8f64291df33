#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/shape.h"

namespace engine {

/// Bends a path round obstacles, by way of their corners. Obstacles move in every frame, and this is far cheaper
/// than cutting them out of the mesh.
class ObstacleRouter {
public:
    /// The obstacles are upright boxes, already widened by the agents' radius. Their height does not count.
    ObstacleRouter(const NavMesh& mesh, std::span<const Shape> obstacles) : mesh_(mesh), obstacles_(obstacles) {}

    NavPath Route(const NavPath& direct) const;

private:
    const Shape* ObstacleAt(Vec3 point) const;
    bool IsBlocked(Vec3 from, Vec3 to) const;
    /// Whether the way passes through an obstacle, wherever it starts.
    bool Crosses(Vec3 from, Vec3 to) const;
    /// The point on the mesh, if it is there and in no obstacle.
    std::optional<Vec3> Footing(Vec3 point) const;
    /// The point itself, or the nearest place beside the obstacle that it is in.
    Vec3 Outside(Vec3 point) const;
    void AddCorners(const Shape& obstacle, std::vector<Vec3>& stops) const;
    /// For each stop, the one before it on the shortest way from the first; -1 for none.
    /// The stops up to `goal` are a path over the mesh.
    std::vector<int> Search(std::span<const Vec3> stops, int goal) const;

    const NavMesh& mesh_;
    std::span<const Shape> obstacles_;
};

}  // namespace engine
