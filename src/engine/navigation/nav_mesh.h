#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/navigation/nav_baker.h"
#include "engine/navigation/navigation.h"

namespace engine {

/// Baked polygons and the links between them, ready for questions. It knows nothing of obstacles.
class NavMesh {
public:
    /// How far from the mesh, along each axis, a point still counts as on it.
    static constexpr Vec3 kFooting{0.6f, 2, 0.6f};
    static constexpr Vec3 kAnywhere{1e4f};

    struct Spot {
        Vec3 position{};
        int area = 0;
        uint32_t polygon = 0;
    };

    struct Link {
        Vec3 start{};
        Vec3 end{};
        bool twoWay = true;
        int area = 0;
        float costOverride = -1;
    };

    /// There must be at least one polygon.
    explicit NavMesh(NavPolygons polygons);
    ~NavMesh();

    void SetLinks(std::span<const Link> links);
    void SetAreaCost(int area, float cost);
    float AgentRadius() const { return polygons_.settings.agentRadius; }

    /// Among the polygons that come within `reach` along each axis.
    std::optional<Spot> Nearest(Vec3 point, Vec3 reach) const;
    NavPath FindPath(Vec3 from, Vec3 to) const;
    std::optional<Vec3> Raycast(Vec3 from, Vec3 to) const;
    /// Over the areas of `areaMask` alone; see Navigation::Raycast.
    NavRayHit Raycast(Vec3 from, Vec3 to, uint32_t areaMask) const;

    /// The polygon flag of an area: areas from 15 up share the last.
    static uint16_t AreaFlag(int area);
    static uint16_t FlagsOf(uint32_t areaMask);

private:
    struct Detour;
    struct Connections;

    void Assemble(const Connections& connections);

    NavPolygons polygons_;
    std::unique_ptr<Detour> detour_;
};

}  // namespace engine
