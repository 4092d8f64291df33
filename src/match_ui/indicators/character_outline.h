#pragma once

#include "app/common.h"

namespace strivix {

struct OutlineMaterial {
    Color _OutlineColor;
    float width = 0;  ///< World units.

    ENGINE_RECORD(_OutlineColor, width)
};

/// Outlines the skinned parts that its character has at the time.
class CharacterOutline final : public Component {
public:
    void SetOutline(Shared<OutlineMaterial> outline);
    void DisableOutline();
    /// Shows a change to its material.
    void Refresh();

private:
    Shared<OutlineMaterial> material;
};

/// Recolours the outlines that use its materials.
class PlayersOutlineMaterialHolders final : public Component {
public:
    void SetOutlineColor(Color color);

    void Describe(Description& description) override;

private:
    std::vector<Shared<OutlineMaterial>> outlineMaterials;
};

}  // namespace strivix
