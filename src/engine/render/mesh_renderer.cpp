/*
 * Keeps one mesh of a shared model, the colours of its parts and the bones that pose it, and turns
 * them into draw-list entries. SetMesh fills in what BindToSkeleton, WorldBounds and AddTo work
 * on. `model_` keeps alive the node, mesh and materials that plain pointers refer to. WorldBounds
 * and AddTo both pose through JointMatrices, so a skinned mesh's box follows what is drawn.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"
#include "engine/render/skinning.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr std::string_view kMainColor = "_Color";

}  // namespace

// `node` must be one of this model's own nodes, because its address is kept, and must have a mesh:
// an index of -1 makes `at` throw. Colours set earlier are lost, as the materials start afresh.
void MeshRenderer::SetMesh(std::shared_ptr<const ModelData> model, const NodeData& node,
                           const std::vector<Ref<Object>>& bones) {
    model_ = std::move(model);
    node_ = &node;
    mesh_ = &model_->meshes.at(node.mesh);
    materials_.clear();
    for (const MeshPart& part : mesh_->parts) {
        const MaterialData& material = model_->materials[part.material];
        materials_.push_back({&material, material.color, kWhite});
    }
    bones_.clear();
    if (node.skin < 0) return;
    // Joints are node indices, so `bones` has to run parallel to the model's nodes; `bones_` then
    // runs parallel to the joints and their inverse bind matrices.
    for (const int joint : model_->skins[node.skin].joints) bones_.push_back(bones.at(joint));
}

std::optional<Color> MeshRenderer::GetColor(std::string_view name) const {
    for (const Material& material : materials_) {
        if (name == kMainColor) return material.color;
        // An untinted material has an empty `tintName`, which an empty name would otherwise match.
        if (!name.empty() && name == material.source->tintName) return material.tint;
    }
    return std::nullopt;
}

void MeshRenderer::SetColor(std::string_view name, Color color) {
    for (Material& material : materials_) {
        if (name == kMainColor) {
            material.color = color;
        } else if (name == material.source->tintName) {
            material.tint = color;
        }
    }
}

void MeshRenderer::SetOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
}

// A rigid mesh has no bones to look up, so the result is true.
bool MeshRenderer::BindToSkeleton(Ref<Object> skeleton) {
    bool foundAll = true;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const std::string& name = model_->nodes[model_->skins[node_->skin].joints[i]].name;
        const Ref<Object> bone = skeleton->Name() == name ? skeleton : skeleton->FindDescendant(name);
        // A bone that the skeleton lacks stays bound where it was, so that the part keeps the body that it dressed
        // rather than drop, stiff in its rest pose, to where its own object stands.
        if (bone) bones_[i] = bone;
        foundAll = foundAll && bone;
    }
    return foundAll;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh_) return Bounds::Around(Self()->Position(), Vec3(0));
    if (!IsSkinned() || mesh_->vertices.empty()) {
        const Mat4 toWorld = Self()->LocalToWorld();
        // Starts from the centre, a point of the box, so that the world's origin isn't taken in.
        // The result can be larger than the mesh: a 2 by 2 face turned by 45 degrees spans about
        // 2.83.
        Bounds bounds = Bounds::Around(toWorld * Vec4(mesh_->bounds.Center(), 1), Vec3(0));
        for (const Vec3 corner : CornersOf(mesh_->bounds)) bounds.Encapsulate(toWorld * Vec4(corner, 1));
        return bounds;
    }
    // A pose can take an arm or a leg far from where the rest pose has it, so the box is that of the vertices as the
    // drawing poses them.
    const std::vector<Mat4> joints = JointMatrices();
    const auto posed = [&](const MeshVertex& vertex) {
        return Vec3(Skinned(vertex, joints, Vec4(vertex.position, 1)));
    };
    Bounds bounds = Bounds::Around(posed(mesh_->vertices.front()), Vec3(0));
    for (const MeshVertex& vertex : mesh_->vertices) bounds.Encapsulate(posed(vertex));
    return bounds;
}

void MeshRenderer::AddTo(DrawList& list) const {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        const auto& [source, color, tint] = materials_[i];
        // A part with no opacity drops out altogether, with its shadow and outline.
        if (color.a <= 0) continue;
        // Without a tint name, a blended material's vertex alpha is opacity and not a tint mask,
        // so no tint is passed on.
        const bool alphaIsOpacity = source->blended && source->tintName.empty();
        list.AddMesh({.mesh = {model_, mesh_},
                      .part = mesh_->parts[i],
                      .surface = {.color = color,
                                  .tint = alphaIsOpacity ? std::nullopt : std::optional(tint),
                                  .gloss = gloss_,
                                  .unlit = source->unlit,
                                  .blended = source->blended || color.a < 1,
                                  .doubleSided = source->doubleSided},
                      .world = Self()->LocalToWorld(),
                      .joints = JointMatrices(),
                      .outline = {outlineColor_, outlineWidth_},
                      .castsShadow = castsShadow_,
                      .order = Order()});
    }
}

// What followed a bone that is gone rests where the renderer is.
std::vector<Mat4> MeshRenderer::JointMatrices() const {
    std::vector<Mat4> matrices;
    matrices.reserve(bones_.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Mat4& inverseBind = model_->skins[node_->skin].inverseBindMatrices[i];
        // The inverse bind matrix takes a vertex from the rest pose into the bone's space, and the
        // bone takes it to the world.
        matrices.push_back(bones_[i] ? bones_[i]->LocalToWorld() * inverseBind : Self()->LocalToWorld());
    }
    return matrices;
}

}  // namespace engine
