/*
 * Builds an object for each node of a model below its own object, and a renderer for each node
 * with a mesh. SetModel folds the old nodes away before it unfolds the new ones; OnBuild only
 * unfolds. `nodes_` runs parallel to the model's nodes, so parents and bones are found in it by
 * index. Dress hands the settings kept here to each new renderer, so they outlast a change of
 * model.
 */
#include "engine/render/model.h"

#include "engine/render/assets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/object.h"

namespace engine {

ENGINE_COMPONENT(Model);

void Model::SetModel(ModelKey key) {
    // Unfold appends to `nodes_`, so leftovers would shift the indices.
    Fold();
    model_ = std::move(key);
    Unfold();
}

std::vector<Ref<MeshRenderer>> Model::Renderers() const {
    std::vector<Ref<MeshRenderer>> renderers;
    for (const Ref<Object>& node : nodes_) {
        if (const auto renderer = node ? node->Get<MeshRenderer>() : nullptr) renderers.push_back(renderer);
    }
    return renderers;
}

void Model::SetColor(const std::string& name, Color color) {
    colors_[name] = color;
    for (const Ref<MeshRenderer>& renderer : Renderers()) renderer->SetColor(name, color);
}

void Model::Describe(Description& description) {
    ENGINE_FIELDS(description, model_, colors_, castsShadow_, gloss_, outlineColor_, outlineWidth_, order_);
}

void Model::OnBuild(Reader& reader) {
    Unfold();
}

// The old nodes leave at once, so that a search by name finds the new ones.
void Model::Fold() {
    for (const Ref<Object>& node : std::exchange(nodes_, {})) {
        // A deeper node is skipped, as it hangs from another node and not from this object.
        if (!node || node->Parent() != Self()) continue;
        node->SetActive(false);
        node->SetParent({});
        node->Destroy();
    }
}

void Model::Unfold() {
    const std::shared_ptr<const ModelData> model = LoadModel(model_);
    if (!model) return;
    for (const NodeData& node : model->nodes) {
        // A parent comes before its children, so `nodes_` already holds it.
        const Ref<Object> object = Object::Create(node.name, node.parent < 0 ? Self() : nodes_[node.parent]);
        object->SetLocalPose(node.position, node.rotation, node.scale);
        object->SetLayer(Self()->GetLayer());
        nodes_.push_back(object);
    }
    // A second pass, because a skin's joints can be nodes that come after the mesh's own.
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (model->nodes[i].mesh < 0) continue;
        const Ref<MeshRenderer> renderer = nodes_[i]->Add<MeshRenderer>();
        renderer->SetMesh(model, model->nodes[i], nodes_);
        Dress(*renderer);
    }
}

void Model::Dress(MeshRenderer& renderer) const {
    // Shadows go first, since the default gloss reads them back: a rigid mesh with neither set
    // gets no shadow and gloss 0, but one told to cast a shadow gets gloss 1.
    renderer.SetCastsShadow(castsShadow_.value_or(renderer.IsSkinned()));
    renderer.SetGloss(gloss_.value_or(renderer.IsSkinned() || renderer.CastsShadow() ? 1 : 0));
    renderer.SetOutline(outlineColor_, outlineWidth_);
    renderer.SetOrder(order_);
    for (const auto& [name, color] : colors_) renderer.SetColor(name, color);
}

}  // namespace engine
