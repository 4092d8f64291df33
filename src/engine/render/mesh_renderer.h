#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

namespace engine {

struct MaterialData;
struct MeshData;
struct ModelData;
struct NodeData;

/// Draws one mesh, skinned or rigid. Its colours are its own: changing them affects no other renderer.
class MeshRenderer final : public Drawable {
public:
    /// Shows the mesh of one of the model's nodes, in the file's colours. `bones` are the objects that stand for the
    /// model's nodes.
    void SetMesh(std::shared_ptr<const ModelData> model, const NodeData& node, const std::vector<Ref<Object>>& bones);

    /// Whether any of its materials has the named colour, such as "_Color" or "_SkinColor".
    bool HasColor(std::string_view name) const { return GetColor(name).has_value(); }
    std::optional<Color> GetColor(std::string_view name) const;
    /// Does nothing to materials that lack it. A "_Color" with alpha below 1 makes it see-through.
    void SetColor(std::string_view name, Color color);

    /// `width` is in world units.
    void SetOutline(Color color, float width);
    void ClearOutline() { outlineWidth_ = 0; }
    bool HasOutline() const { return outlineWidth_ > 0; }

    bool CastsShadow() const { return castsShadow_; }
    void SetCastsShadow(bool casts) { castsShadow_ = casts; }
    /// 0..1: the strength of its highlight and rim.
    void SetGloss(float gloss) { gloss_ = gloss; }

    bool IsSkinned() const { return !bones_.empty(); }
    /// Follows the bones of the same names below `skeleton` from now on. Returns whether it found them all.
    bool BindToSkeleton(Ref<Object> skeleton);

    /// Around what it draws now: a skinned mesh as its bones pose it.
    Bounds WorldBounds() const;

    void AddTo(DrawList& list) const override;

private:
    struct Material {
        const MaterialData* source = nullptr;
        Color color;
        Color tint;
    };

    std::vector<Mat4> JointMatrices() const;

    std::shared_ptr<const ModelData> model_;
    const NodeData* node_ = nullptr;
    const MeshData* mesh_ = nullptr;
    std::vector<Material> materials_;  ///< One for each part of the mesh.
    std::vector<Ref<Object>> bones_;   ///< One for each joint of the skin.
    Color outlineColor_;
    float outlineWidth_ = 0;
    float gloss_ = 0;
    bool castsShadow_ = false;
};

}  // namespace engine
