/*
 * Turns colour ids into tints on a character's meshes. The ids come from the player's save, a
 * peer's record or a random draw for a bot. Each goes through ApplyColor, which finds the colour's
 * record, to ColorSelected, which keeps the record, repaints the meshes concerned and, if asked,
 * stores the choice. Colours need the data provider, and the skin needs the parent of the parts,
 * so both must be set before an id is applied.
 */
#include "app/utilities/x_debug.h"
#include "avatar/configure_character.h"
#include "avatar/screen/avatar_option_button.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "services/data/playfab_data_provider.h"

namespace strivix {
namespace {

/// A mesh has one tint, which is the hair on heads and eyebrows and the skin elsewhere.
constexpr char kTint[] = "_SkinColor";
// Stands in twice: for a bot when no colours are listed, and in ApplyColor for an id without a
// record.
constexpr int kDefaultColorId = 0;

// The count must be above zero, since the result goes straight into an index; both callers test
// for an empty list first.
size_t AnyIndex(size_t count) {
    return Random().Range(0, static_cast<int>(count));
}

// Takes the groups by value, because the filter erases from them and the provider's list must stay
// whole. With two groups for the slot, one is drawn and its colours are returned; with none, the
// result is empty.
std::vector<Shared<CharacterViewColorConfig>> AnyGroup(std::vector<SlotColorConfig> groups, ColorSlot slot) {
    std::erase_if(groups, [slot](const SlotColorConfig& group) { return group.slot != slot; });
    return groups.empty() ? std::vector<Shared<CharacterViewColorConfig>>() : groups[AnyIndex(groups.size())].colors;
}

int AnyColorId(const std::vector<Shared<CharacterViewColorConfig>>& colors) {
    return colors.empty() ? kDefaultColorId : colors[AnyIndex(colors.size())]->colorId;
}

}  // namespace

void ConfigureCharacter::SetColorConfig(bool store) {
    for (const ColorSlot slot : {ColorSlot::Skin, ColorSlot::Hair}) {
        if (const auto chosen = playfabDataProvider->GetPlayerColorData(slot)) ApplyColor(slot, chosen->colorId, store);
    }
}

void ConfigureCharacter::SetColorConfig(const netAvatarConfig& config, bool store) {
    ApplyColor(ColorSlot::Skin, config.skinColorID, store);
    ApplyColor(ColorSlot::Hair, config.hairColorID, store);
}

void ConfigureCharacter::SetBotColorConfig() {
    const Shared<CharacterViewColorList> list = playfabDataProvider->GetColorList();
    if (!list) return;
    const auto skins = AnyGroup(list->colorconfiguration, ColorSlot::Skin);
    const auto hairs = AnyGroup(list->colorconfiguration, ColorSlot::Hair);
    ApplyColor(ColorSlot::Skin, AnyColorId(skins), /*store=*/false);
    ApplyColor(ColorSlot::Hair, AnyColorId(hairs), /*store=*/false);
}

void ConfigureCharacter::SetColorCallBack() {
    for (const auto& color : {hairColorData, skinColorData}) {
        if (color) AvatarOptionButton::OnColorSelectionChange.Raise(color);
    }
}

/// A peer may know colours that this game does not.
void ConfigureCharacter::ApplyColor(ColorSlot slot, int colorId, bool store) {
    Shared<CharacterViewColorConfig> color = playfabDataProvider->GetColorData(colorId, slot);
    if (!color) color = playfabDataProvider->GetColorData(kDefaultColorId, slot);
    if (!color) return;
    // ColorSelected decides by this field what to tint and where to store, so it has to match the
    // slot asked for.
    color->slot = slot;
    ColorSelected(color, store);
}

void ConfigureCharacter::ColorSelected(Shared<CharacterViewColorConfig> colorConfig, bool store) {
    if (colorConfig->slot == ColorSlot::Hair) {
        hairColorData = colorConfig;
        TintHair();
    } else if (colorConfig->slot == ColorSlot::Skin) {
        skinColorData = colorConfig;
        TintSkin();
    }
    if (store && playfabDataProvider) {
        XDebug::Log(Format("{0} stores its {1} colour", getDebugTag(), colorConfig->slot), Mask::Player);
        playfabDataProvider->SetColorData(colorConfig->colorId, colorConfig->slot);
    }
    PlayClothChange();
}

void ConfigureCharacter::TintHair() {
    hairColor = HexCodeToColor(hairColorData->colorHexCode);
    // Passing the head's slot makes ChangePartColor take the hair colour, for the eyebrows too.
    ChangePartColor(headSkinMeshRenderer, ViewSlot::Head);
    ChangePartColor(eyebrowRenderer, ViewSlot::Head);
}

void ConfigureCharacter::TintSkin() {
    skinColor = HexCodeToColor(skinColorData->colorHexCode);
    for (const Ref<MeshRenderer>& mesh : parent->GetAllInChildren<MeshRenderer>()) {
        // Head and eyebrows use the same tint property for hair, so painting them here would wipe
        // out the hair colour.
        if (mesh->IsSkinned() && mesh != eyebrowRenderer && mesh != headSkinMeshRenderer)
            mesh->SetColor(kTint, skinColor);
    }
}

void ConfigureCharacter::ChangePartColor(Ref<MeshRenderer> renderer, ViewSlot viewsSlot) {
    if (renderer) renderer->SetColor(kTint, viewsSlot == ViewSlot::Head ? hairColor : skinColor);
}

}  // namespace strivix
