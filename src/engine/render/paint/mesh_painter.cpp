/*
 * Draws a frame's meshes as surfaces, outlines and shadows flattened onto a plane. Prepare has to
 * come first: it makes one run for each draw of the list, uploads the geometry and sets the
 * uniforms that the whole scene shares. Rigid meshes keep geometry of their own from frame to
 * frame, while skinned ones share one buffer that is filled anew, so that neighbouring ranges can
 * be joined into one draw call. The runs point back into the draw list, which must therefore stay
 * unchanged until the drawing is done.
 */
#include "engine/render/paint/mesh_painter.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/paint/shaders.h"

namespace engine {
namespace {

constexpr float kOutlineSetback = 4;  // in outline widths
constexpr float kLowestSun = 0.2f;    // the sine of its elevation; any lower and shadows have no end
constexpr float kShortestFog = 0.01f;
constexpr float kCoarseShadowDistance = 20;

template <class Vertex>
gl::VertexArray MakeGeometry() {
    using enum gl::Attribute::Type;
    // The joints and weights of a MeshVertex get no attribute; the stride steps over them.
    return {sizeof(Vertex),
            {{3, Float, offsetof(Vertex, position)},
             {3, Float, offsetof(Vertex, normal)},
             {4, NormalizedByte, offsetof(Vertex, color)}}};
}

// Slides every point along the sun's rays onto the shadow plane.
Mat4 Flattening(const Atmosphere& atmosphere) {
    const Vec3 ray = glm::normalize(atmosphere.sunDirection);
    // The sideways shift for each unit of height above the plane. A ray of (0.6, -0.8, 0) gives
    // 0.75 along x, so a point 2 above the plane lands 1.5 to the side. The lower limit keeps a
    // shadow's reach to 5 times the height.
    const Vec3 slide = Vec3(ray.x, 0, ray.z) / std::max(-ray.y, kLowestSun);
    Mat4 matrix(1);
    matrix[1] = Vec4(slide, 0);
    matrix[3] = Vec4((Vec3(0, 1, 0) - slide) * atmosphere.shadowHeight, 1);
    return matrix;
}

// A mirroring transform turns a mesh's triangles inside out.
gl::Cull Hiding(gl::Cull side, const Mat4& world) {
    // A scale of (-1, 1, 1) has determinant -1, so Back becomes Front. `side` must be one of those
    // two: Off would come back as Back.
    if (glm::determinant(glm::mat3(world)) >= 0) return side;
    return side == gl::Cull::Back ? gl::Cull::Front : gl::Cull::Back;
}

void SetSceneUniforms(gl::Program& program, const Viewpoint& viewpoint, const Atmosphere& atmosphere) {
    program.Use();
    program.Set("viewProjection", viewpoint.projection * viewpoint.view);
    program.Set("eye", viewpoint.position);
    program.Set("toSun", -glm::normalize(atmosphere.sunDirection));
    program.Set("sunColor", atmosphere.sunColor);
    program.Set("skyLight", atmosphere.skyLight);
    program.Set("groundLight", atmosphere.groundLight);
    program.Set("rimLight", atmosphere.rimLight);
    program.Set("fogColor", atmosphere.fogColor);
    // Where the fog ends at or before its start, the length is 0.01 and the slope 100, instead of
    // a division by zero or a negative ramp.
    const float fogLength = std::max(atmosphere.fogEnd - atmosphere.fogStart, kShortestFog);
    program.Set("fogRamp", Vec2(atmosphere.fogStart, 1 / fogLength));
}

}  // namespace

MeshPainter::MeshPainter()
    : matte_(shaders::Matte()),
      glossy_(shaders::Glossy()),
      silhouette_(shaders::Silhouette()),
      skinnedGeometry_(MakeGeometry<SkinnedBatch::Vertex>()) {}

void MeshPainter::Prepare(const DrawList& list, const Atmosphere& atmosphere) {
    // Meshes are found by address, and a new mesh may get the address of one that is gone. Without
    // this it would be drawn with the old geometry.
    std::erase_if(rigidMeshes_, [](const auto& entry) { return entry.second.source.expired(); });
    skinned_.Clear();
    runs_.clear();
    // One run for each draw, in the list's order, because DrawBlended picks a run by its index.
    for (const MeshDraw& draw : list.Meshes()) runs_.push_back(RunFor(draw, list.View()));
    skinnedShadows_ = {&skinnedGeometry_, skinned_.AppendShadows()};
    // Counts to the end of the indices, so it has to come before the outlines are appended.
    skinnedShadows_.indexCount = static_cast<int>(skinned_.Indices().size()) - skinnedShadows_.firstIndex;
    const int outlines = skinned_.AppendOutlines();
    // Until now a skinned run's outline range counted from the start of the outlines, not of the
    // whole buffer.
    for (Run& run : runs_) {
        if (run.geometry == &skinnedGeometry_) run.outline.first += outlines;
    }
    skinnedGeometry_.Upload(skinned_.Vertices(), skinned_.Indices(), gl::Usage::Stream);
    for (gl::Program* program : {&matte_, &glossy_, &silhouette_}) SetSceneUniforms(*program, list.View(), atmosphere);
}

MeshPainter::Run MeshPainter::RunFor(const MeshDraw& draw, const Viewpoint& viewpoint) {
    if (draw.joints.empty()) {
        return {&Uploaded(draw.mesh), draw.part.firstIndex, draw.part.indexCount, {}, draw.world, draw.surface, &draw};
    }
    // With white and no tint in the surface, runs that differ only in colour compare equal and can
    // be joined.
    MeshSurface surface = draw.surface;  // its colours go into the vertices
    surface.color = {1, 1, 1, 1};
    surface.tint.reset();
    const bool distant = glm::distance(Vec3(draw.world[3]), viewpoint.position) > kCoarseShadowDistance;
    SkinnedBatch::Ranges ranges;
    skinned_.Append(draw, distant, viewpoint, ranges);
    // The joint matrices already lead to the world, so the run's own transform is the identity.
    return {&skinnedGeometry_, ranges.body.first, ranges.body.count, ranges.outline, Mat4(1), surface, &draw};
}

const gl::VertexArray& MeshPainter::Uploaded(const std::shared_ptr<const MeshData>& mesh) {
    if (const auto found = rigidMeshes_.find(mesh.get()); found != rigidMeshes_.end()) return found->second.geometry;
    gl::VertexArray geometry = MakeGeometry<MeshVertex>();
    geometry.Upload(mesh->vertices, mesh->indices, gl::Usage::Static);
    return rigidMeshes_.emplace(mesh.get(), RigidMesh{mesh, std::move(geometry)}).first->second.geometry;
}

template <class Wanted, class Alike>
std::vector<MeshPainter::Run> MeshPainter::Joined(const std::vector<Run>& runs, Wanted wanted, Alike alike) const {
    std::vector<Run> joined;
    std::optional<std::size_t> lastSkinned;
    for (const Run& run : runs) {
        if (!wanted(run)) continue;
        if (run.geometry == &skinnedGeometry_) {
            Run* last = lastSkinned ? &joined[*lastSkinned] : nullptr;
            // Runs of 300 indices from 0 and 150 from 300 become one of 450 from 0. Rigid runs in
            // between don't prevent it, but a skinned run that was left out leaves a gap in the
            // indices, which does.
            if (last && last->firstIndex + last->indexCount == run.firstIndex && alike(*last, run)) {
                last->indexCount += run.indexCount;
                continue;
            }
            // An index rather than a pointer, since `push_back` may move the runs.
            lastSkinned = joined.size();
        }
        joined.push_back(run);
    }
    return joined;
}

void MeshPainter::DrawOpaque() {
    const auto opaque = [](const Run& run) { return !run.surface.blended; };
    const auto alike = [](const Run& a, const Run& b) { return a.surface == b.surface; };
    for (const Run& run : Joined(runs_, opaque, alike)) DrawSurface(run);
}

void MeshPainter::DrawShadows(const Atmosphere& atmosphere) {
    if (atmosphere.shadowColor.a <= 0) return;
    silhouette_.Use();
    silhouette_.Set("color", atmosphere.shadowColor);
    // DrawOutlines leaves its own values in this same program.
    silhouette_.Set("widening", 0.0f);
    silhouette_.Set("setback", Vec3(0));
    const float perRadius = atmosphere.shadowRadius > 0 ? 1 / atmosphere.shadowRadius : 0;
    silhouette_.Set("disc", Vec3(atmosphere.center.x, atmosphere.center.z, perRadius));
    // Overlapping shadows would otherwise blend twice and show darker patches.
    gl::Apply({.blend = gl::Blend::Alpha, .depth = gl::Depth::Test, .stencil = gl::Stencil::OncePerPixel});
    const Mat4 flattening = Flattening(atmosphere);
    if (skinnedShadows_.indexCount > 0) Draw(silhouette_, skinnedShadows_, flattening);
    for (const Run& run : runs_) {
        const bool casts = run.source->castsShadow && !run.surface.blended;
        // Skinned casters were drawn above, from their one shared range.
        if (casts && run.geometry != &skinnedGeometry_) Draw(silhouette_, run, flattening * run.world);
    }
}

// An outline is the far side of the mesh, a little wider than the near side that covers it.
void MeshPainter::DrawOutlines(const Viewpoint& viewpoint) {
    silhouette_.Use();
    silhouette_.Set("disc", Vec3(0));
    const auto outlined = [](const Run& run) { return run.source->outline.width > 0; };
    const auto alike = [](const Run& a, const Run& b) { return a.source->outline == b.source->outline; };
    // A copy, so that the runs keep their body ranges for the surfaces. Rigid runs draw their
    // outline from the body's own indices.
    std::vector<Run> outlines = runs_;
    for (Run& run : outlines) {
        if (run.geometry != &skinnedGeometry_) continue;
        run.firstIndex = run.outline.first;
        run.indexCount = run.outline.count;
    }
    for (const Run& run : Joined(outlines, outlined, alike)) {
        const OutlineStyle& outline = run.source->outline;
        silhouette_.Set("color", outline.color);
        silhouette_.Set("widening", outline.width);
        silhouette_.Set("setback", viewpoint.forward * (outline.width * kOutlineSetback));
        gl::Apply(
            {.blend = gl::Blend::Alpha, .depth = gl::Depth::TestAndWrite, .cull = Hiding(gl::Cull::Front, run.world)});
        Draw(silhouette_, run, run.world);
    }
}

void MeshPainter::DrawBlended(std::size_t index) {
    DrawSurface(runs_[index]);
}

void MeshPainter::DrawSurface(const Run& run) {
    const MeshSurface& surface = run.surface;
    gl::Program& program = surface.gloss > 0 && !surface.unlit ? glossy_ : matte_;
    program.Use();
    program.Set("color", surface.color);
    program.Set("tint", surface.tint.value_or(surface.color));
    program.Set("tinted", surface.tint ? 1.0f : 0.0f);
    program.Set("lit", surface.unlit ? 0.0f : 1.0f);
    program.Set("gloss", surface.gloss);
    // A blended surface leaves the depth alone, so that it can't hide what is drawn behind it
    // later.
    gl::Apply({.blend = surface.blended ? gl::Blend::Alpha : gl::Blend::Off,
               .depth = surface.blended ? gl::Depth::Test : gl::Depth::TestAndWrite,
               .cull = surface.doubleSided ? gl::Cull::Off : Hiding(gl::Cull::Back, run.world)});
    Draw(program, run, run.world);
}

// `world` is where to draw, and `run.world` the mesh's own transform. They differ for shadows:
// flattening makes the determinant of `world` 0, so testing that one would drop every shadow, and
// it has no inverse for the normals.
void MeshPainter::Draw(gl::Program& program, const Run& run, const Mat4& world) {
    if (glm::determinant(run.world) == 0) return;  // scaled to nothing
    program.Set("world", world);
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    program.Set("normalToWorld", glm::transpose(glm::inverse(run.world)));
    run.geometry->Draw(run.firstIndex, run.indexCount);
}

}  // namespace engine
