#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/content_key.h"

namespace engine {

class MeshRenderer;

/// Unfolds a model file below its object: a child for each node and bone, and a MeshRenderer for each mesh.
/// A scene file can refer to those children by name.
class Model final : public Component {
public:
    const ModelKey& Key() const;
    /// Replaces what it had unfolded. A missing model logs its key once and shows nothing.
    void SetModel(ModelKey key);
    std::vector<Ref<MeshRenderer>> Renderers() const;

    void Describe(Description& description) override;
};

}  // namespace engine
