/*
 * Draws team outlines by pushing a shared material's colour and width into the skinned renderers
 * below a character. The renderers are given plain values, so a change to a material, or a part
 * added later, shows only after another Refresh.
 */
#include "match_ui/indicators/character_outline.h"

#include "app/utilities/list_helpers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"

namespace strivix {

ENGINE_COMPONENT(CharacterOutline);
ENGINE_COMPONENT(PlayersOutlineMaterialHolders);

void CharacterOutline::SetOutline(Shared<OutlineMaterial> outline) {
    material = std::move(outline);
    Refresh();
}

void CharacterOutline::Refresh() {
    if (!material) return;
    for (const Ref<MeshRenderer>& part : Self()->GetAllInChildren<MeshRenderer>()) {
        if (part->IsSkinned()) part->SetOutline(material->_OutlineColor, material->width);
    }
}

void CharacterOutline::DisableOutline() {
    // Forgotten first, so that a later Refresh cannot bring the outline back.
    material = nullptr;
    // Search::All also reaches parts that were outlined and have since been switched off.
    for (const Ref<MeshRenderer>& part : Self()->GetAllInChildren<MeshRenderer>(Search::All)) part->ClearOutline();
}

void PlayersOutlineMaterialHolders::Describe(Description& description) {
    ENGINE_FIELDS(description, outlineMaterials);
}

void PlayersOutlineMaterialHolders::SetOutlineColor(Color color) {
    // All materials change before any outline refreshes, because each outline reads its colour
    // from the material it shares.
    for (const Shared<OutlineMaterial>& material : outlineMaterials) material->_OutlineColor = color;
    for (const Ref<CharacterOutline>& outline : Scenes::FindAll<CharacterOutline>()) outline->Refresh();
}

}  // namespace strivix
