#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// Draws one mesh, skinned or rigid. Its colours are its own: changing them affects no other renderer.
class MeshRenderer final : public Component {
public:
    /// Whether any of its materials has the named colour, such as "_Color" or "_SkinColor".
    bool HasColor(std::string_view name) const;
    std::optional<Color> GetColor(std::string_view name) const;
    /// Does nothing to materials that lack it.
    void SetColor(std::string_view name, Color color);

    /// `width` is in world units.
    void SetOutline(Color color, float width);
    void ClearOutline();
    bool HasOutline() const;

    bool IsSkinned() const;
    /// Follows the bones of the same names below `skeleton` from now on. Returns whether it found them all.
    bool BindToSkeleton(Ref<Object> skeleton);

    Bounds WorldBounds() const;

    void Describe(Description& description) override;
};

}  // namespace engine
