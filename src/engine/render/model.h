#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/content_key.h"

namespace engine {

class MeshRenderer;

/// Unfolds a model file below its object: a child for each node and bone, and a MeshRenderer for each mesh.
/// A scene file can refer to those children by name.
class Model final : public Component {
public:
    const ModelKey& Key() const { return model_; }
    /// Replaces what it had unfolded. A missing model logs its key once and shows nothing.
    void SetModel(ModelKey key);
    std::vector<Ref<MeshRenderer>> Renderers() const;
    /// Sets a named colour on all its renderers, and on those of later models.
    void SetColor(const std::string& name, Color color);

    void Describe(Description& description) override;

private:
    void OnBuild(Reader& reader) override;

    void Fold();
    void Unfold();
    void Dress(MeshRenderer& renderer) const;

    ModelKey model_;
    std::map<std::string, Color> colors_;
    std::optional<bool> castsShadow_;  ///< By default skinned meshes do: scenery has its shadows painted in.
    std::optional<float> gloss_;       ///< By default 1 for what casts a shadow, else 0.
    Color outlineColor_ = kBlack;
    float outlineWidth_ = 0;
    int order_ = 0;
    std::vector<Ref<Object>> nodes_;
};

}  // namespace engine
