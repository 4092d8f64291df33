/*
 * Bakes the scenery under an object, and a rectangle round it if one is set, into polygons and
 * hands them to the navigation system as this surface's mesh. Enabling and resizing both go
 * through Bake, which first withdraws the earlier mesh. Nothing here watches the scenery, so a
 * later change shows only after another Bake.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/core/log.h"
#include "engine/navigation/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/description.h"

namespace engine {
namespace {

/// A rectangle is baked as a slab, whose top lies a hair below it so that rounding up does not lift the mesh.
constexpr float kSlabThickness = 0.2f;
constexpr float kHair = 0.001f;

std::vector<Shape> SceneryBelow(const Object& object) {
    std::vector<Shape> solids;
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        // Bodies can move without a new bake, so colliders under one stay out of the mesh.
        if (!collider->IsEnabled() || collider->IsTrigger() || collider->Self()->GetInParent<RigidBody>()) continue;
        solids.push_back(collider->WorldShape());
    }
    return solids;
}

Shape SlabUnder(const Object& object, Vec2 size) {
    // The centre lies at -0.1 - 0.001 = -0.101, so the top, 0.1 higher, is at -0.001.
    const Shape slab{.center = {0, -kSlabThickness / 2 - kHair, 0},
                     .halfCore = Vec3(size.x, kSlabThickness, size.y) * 0.5f,
                     .isBox = true};
    return slab.PlacedAt({object.Position(), object.Rotation()});
}

Bounds BoundsOf(std::span<const Shape> solids) {
    // Needs at least one solid; Bake returns earlier when there is none.
    Bounds all = solids.front().GetBounds();
    for (const Shape& solid : solids) {
        all.Encapsulate(solid.GetBounds().min);
        all.Encapsulate(solid.GetBounds().max);
    }
    return all;
}

/// The height of `all` over the ground plan of `plan`.
Bounds CutTo(const Bounds& all, const Bounds& plan) {
    return {{plan.min.x, all.min.y, plan.min.z}, {plan.max.x, all.max.y, plan.max.z}};
}

}  // namespace

ENGINE_COMPONENT(NavSurface);

void NavSurface::Describe(Description& description) {
    ENGINE_FIELDS(description, size_, areas_);
    settings_.ListFields(description);
}

void NavSurface::OnBuild(Reader& reader) {
    if (settings_.cellSize <= 0) reader.Fail("cellSize must be above 0");
    for (const NavArea& area : areas_) {
        if (!Navigation::IsArea(area.area)) reader.Fail("an area is one of 0..31");
    }
}

void NavSurface::OnEnable() {
    Bake();
}

void NavSurface::OnDisable() {
    NavigationSystem::Get().RemoveMesh(*this);
}

void NavSurface::SetSize(Vec2 size) {
    size_ = size;
    Bake();
}

void NavSurface::Bake() {
    if (!IsLive()) return;
    NavigationSystem::Get().RemoveMesh(*this);
    const bool hasRectangle = size_.x > 0 && size_.y > 0;
    std::vector<Shape> solids = SceneryBelow(*Self());
    if (hasRectangle) solids.push_back(SlabUnder(*Self(), size_));
    if (solids.empty()) return;

    std::vector<NavArea> areas = areas_;
    // Added to a copy, so that baking again does not add the position twice.
    for (NavArea& area : areas) area.center += Self()->Position();
    // The slab was pushed last, so `back()` is the rectangle.
    const Bounds bounds = hasRectangle ? CutTo(BoundsOf(solids), solids.back().GetBounds()) : BoundsOf(solids);
    NavPolygons polygons = BakePolygons(solids, areas, bounds, settings_);
    // NavMesh needs at least one polygon. The earlier mesh is already gone, so the surface is left
    // without one.
    if (polygons.areas.empty()) return LogError("{}: there is nowhere to walk", Self()->Path());
    NavigationSystem::Get().AddMesh(*this, std::move(polygons));
}

}  // namespace engine
