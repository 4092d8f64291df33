#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/json/record.h"
#include "engine/scene/component.h"

namespace engine {

/// A box of ground that belongs to an area other than 0.
struct NavArea {
    Vec3 center{};  ///< From the surface's object, along the world's axes.
    Vec3 size{1};
    int area = 1;
    ENGINE_RECORD(center, size, area)
};

/// Who is to walk on a mesh, and how finely it is baked.
struct NavSettings {
    float agentRadius = 0.3f;
    float agentHeight = 1.5f;
    float stepHeight = 0.3f;
    float cellSize = 0.15f;
    ENGINE_RECORD(agentRadius, agentHeight, stepHeight, cellSize)
};

/// Where agents can walk: a rectangle round its object, and the solid scenery at and below that object.
/// It bakes when it is enabled.
class NavSurface final : public Component {
public:
    /// The rectangle's x and z, beyond which nothing is walkable; zero for none.
    void SetSize(Vec2 size);
    /// Takes in scenery that has changed.
    void Bake();

    void Describe(Description& description) override;

private:
    void OnBuild(Reader& reader) override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 size_{};
    NavSettings settings_;
    std::vector<NavArea> areas_;
};

}  // namespace engine
