/*
 * Dresses a character model in four body parts and keeps it in step with equip events. Dress picks
 * an outfit from the save, a preset or a random bot choice; Wear turns each item ID into an asset
 * key, Apply records the key and requests the asset, and Attach swaps the model when it arrives.
 * askedParts therefore runs ahead of currentParts and partMeshes while a load is under way. On a
 * networked player the local copy sends its outfit to the peer, and SetPlayerAvatar puts on an
 * outfit given as a network config.
 */
#include "avatar/configure_character.h"

#include <algorithm>

#include "app/main_application.h"
#include "app/utilities/x_debug.h"
#include "avatar/avatar_item.h"
#include "avatar/part_binding.h"
#include "avatar/screen/avatar_option_button.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "match/game_controller.h"
#include "pvp/match/network_player.h"
#include "services/assets/addressable_controller.h"
#include "services/data/playfab_data_provider.h"

namespace strivix {
namespace {

/// An offline bot dresses for a random level below this, and so never wears the rarest items.
constexpr int kOfflineBotLevels = 30;

bool Abort(const char* message) {
    XDebug::LogError(message, Mask::Player);
    return false;
}

}  // namespace

ENGINE_COMPONENT(ConfigureCharacter);

void ConfigureCharacter::Describe(Description& description) {
    ENGINE_FIELDS(description, headSMR, ubSMR, lbSMR, shoesSMR, eyebrowRenderer, rootTransform, parent, upperBodyItemId,
                  isBot);
    ENGINE_METHOD(description, SetColorCallBack);
}

void ConfigureCharacter::OnEnable() {
    LiveList<ConfigureCharacter>::Add(this);
    OnItemEquip.Add(this, &ConfigureCharacter::Apply);
    AvatarOptionButton::OnColorSelectionChange.Add(this, &ConfigureCharacter::ColorSelectedAndStore);
    ApplyAllBodyParts();
}

void ConfigureCharacter::OnDisable() {
    LiveList<ConfigureCharacter>::Remove(this);
    OnItemEquip.RemoveAll(this);
    AvatarOptionButton::OnColorSelectionChange.RemoveAll(this);
    // OnApplied is cleared too, so its listeners have to add themselves again after the character
    // is re-enabled.
    OnApplied.Clear();
}

// ---- Whose outfit

void ConfigureCharacter::ApplyAllBodyParts() {
    if (FindServices()) StartRoutine(Dress());
}

void ConfigureCharacter::Refresh() {
    // Bots wear outfits that the save does not hold, and networked players are dressed by Dress
    // and SetPlayerAvatar, so neither is compared with the save.
    if (isBot || !IsLive() || Self()->GetInParent<NetworkPlayer>() || !FindServices()) return;
    if (!WearsWhatTheSaveSays()) StartRoutine(Dress());
}

// Compares the keys last asked for and not the parts attached, so a load still under way counts as
// worn and is not requested twice. A colour slot without a stored choice passes.
bool ConfigureCharacter::WearsWhatTheSaveSays() {
    PlayerAvatarData outfit = ChooseOutfit();
    const auto isWorn = [&](ViewSlot slot) {
        return askedParts.at(static_cast<size_t>(slot)) == PartKey(slot, ItemIn(outfit, slot));
    };
    const auto isTinted = [this](ColorSlot slot, const Shared<CharacterViewColorConfig>& tint) {
        const auto chosen = playfabDataProvider->GetPlayerColorData(slot);
        return !chosen || (tint && tint->colorId == chosen->colorId);
    };
    return std::ranges::all_of(kViewSlots, isWorn) && isTinted(ColorSlot::Skin, skinColorData) &&
           isTinted(ColorSlot::Hair, hairColorData);
}

bool ConfigureCharacter::FindServices() {
    if (!MainApplication::GetInstance()) return Abort("PlayfabDataProvider is null. Aborting setup...");
    IControllerManager* hub = MainApplication::Hub();
    if (!hub) return Abort("ControllerManager is null. Aborting setup...");
    const Ref<IPlayfabDataProvider> provider = hub->getPlayfabDataProvider();
    addressableController = hub->getAddressableController();
    if (!provider || !addressableController)
        return Abort("PlayfabDataProvider or AddressableController is null. Aborting setup...");
    playfabDataProvider = dynamic_cast<PlayfabDataProvider*>(&*provider);
    if (!playfabDataProvider) return Abort("PlayfabDataProvider is null. Aborting setup...");
    return hub->getCurrentPlayer() != nullptr;
}

Routine ConfigureCharacter::Dress() {
    const Ref<NetworkPlayer> networked = Self()->GetInParent<NetworkPlayer>();
    SetColorConfig(/*store=*/false);
    PlayerAvatarData outfit = ChooseOutfit();
    // The remote copy of a networked player stops here and asks for no parts; its outfit comes as
    // a config to SetPlayerAvatar.
    if (networked && !networked->IsLocal()) co_return;

    XDebug::Log(networked ? "+ " + getDebugTag() + " apply configuration" : "+ Apply OFFLINE configuration",
                Mask::Player);
    for (const ViewSlot slot : kViewSlots) Wear(slot, ItemIn(outfit, slot));
    if (networked) co_return SendToPeer(outfit);
    // OnConfigurationEnd tells that the parts were asked for a frame ago and says nothing of
    // finished loads; OnApplied reports each part as it is attached. Networked characters return
    // above without raising it.
    co_await EndOfFrame();
    OnConfigurationEnd.Raise();
}

// Returned by value, so the callers can pass it to ItemIn, which needs a mutable outfit, without
// touching the save. For a player specificAvatarData takes precedence over the save.
PlayerAvatarData ConfigureCharacter::ChooseOutfit() {
    if (!isBot) {
        return GameController::specificAvatarData ? *GameController::specificAvatarData
                                                  : *playfabDataProvider->GetPlayerAvatarData();
    }
    if (GameController::isPvpBotMode()) {
        const auto outfit = playfabDataProvider->GetBotRandomAvatarDataBasedOnBotLevel(GameController::botLevel);
        SetBotColorConfig();
        return *outfit;
    }
    const auto outfit =
        playfabDataProvider->GetBotRandomAvatarDataBasedOnBotLevel(Random().Range(0, kOfflineBotLevels));
    // A set upperBodyItemId replaces the random upper body, for offline bots alone.
    if (upperBodyItemId != PlayerAvatarData::kNoItem) outfit->upperBodyItemId = upperBodyItemId;
    return *outfit;
}

void ConfigureCharacter::SendToPeer(const PlayerAvatarData& outfit) {
    // A missing colour travels as 0.
    const auto idOf = [](const Shared<CharacterViewColorConfig>& color) { return color ? color->colorId : 0; };
    Self()->GetInParent<NetworkPlayer>()->QueryRPC_SetAvatar({outfit.headItemId, outfit.upperBodyItemId,
                                                              outfit.lowerBodyItemId, outfit.shoesItemId,
                                                              idOf(skinColorData), idOf(hairColorData)});
}

Routine ConfigureCharacter::SetPlayerAvatar(netAvatarConfig config) {
    if (!FindServices()) co_return;
    XDebug::Log(" " + getDebugTag() + " SetPlayerAvatar Config: " + ToJsonText(config), Mask::Player);
    PlayerAvatarData outfit{config.head, config.upperBody, config.lowerBody, config.shoes};
    for (const ViewSlot slot : kViewSlots) {
        // Spreads the parts over frames with no wait before the first, so four parts take three
        // waits. The colours follow once all four were asked for.
        if (slot != kViewSlots.front()) co_await EndOfFrame();
        Wear(slot, ItemIn(outfit, slot));
    }
    SetColorConfig(config, /*store=*/false);
}

// ---- Putting a part on

void ConfigureCharacter::Wear(ViewSlot slot, int itemId) {
    Apply(slot, PartKey(slot, itemId));
}

std::string ConfigureCharacter::PartKey(ViewSlot slot, int itemId) const {
    return GetNameFromAssetBundle(itemId, Format("Default_{0}", slot));
}

void ConfigureCharacter::Apply(ViewSlot viewsSlot, const std::string& assetName) {
    GetIDFromAssetBundleKey(assetName);  // For its warning.
    // A slot past the four a body has (a screen may raise any value) puts nothing on, and only plays the change.
    if (const auto index = static_cast<size_t>(viewsSlot); index < askedParts.size()) {
        // Recorded before the request, so WearsWhatTheSaveSays already knows the new key if it
        // runs while the asset loads. The animation below does not wait for the load either.
        askedParts[index] = assetName;
        GetPrefabFromAssetBundle(assetName,
                                 {this, [this, viewsSlot](const Template& source) { Attach(viewsSlot, source); }});
    }
    PlayClothChange();
}

void ConfigureCharacter::Attach(ViewSlot slot, const Template& source) {
    // An asset that failed to load leaves the old part on.
    if (!source) return;
    const auto index = static_cast<size_t>(slot);
    Ref<Object>& part = currentParts.at(index);
    if (part) {
        part->SetActive(false);
        part->Destroy();
    }
    part = Instantiate(source, parent);
    // The array has to follow the order of ViewSlot, like currentParts and partMeshes, which take
    // the same index.
    const Ref<MeshRenderer> mesh = ApplyPrefab(part, std::array{headSMR, ubSMR, lbSMR, shoesSMR}[index]);
    partMeshes.at(index) = mesh;
    if (slot == ViewSlot::Head) headSkinMeshRenderer = mesh;
    // The colours may have been chosen before this mesh existed, so each new one is tinted on
    // arrival. OnApplied comes last, when partMeshes and the tint are already in place for
    // listeners.
    ChangePartColor(mesh, slot);
    OnApplied.Raise(slot);
}

std::vector<Ref<MeshRenderer>> ConfigureCharacter::Drawn() const {
    std::vector<Ref<MeshRenderer>> drawn;
    for (const Ref<MeshRenderer>& mesh : partMeshes) {
        if (mesh && mesh->IsLive()) drawn.push_back(mesh);
    }
    return drawn;
}

// Returns an empty reference on each failed check, and Attach stores it as it is; Drawn then
// passes over that slot.
Ref<MeshRenderer> ConfigureCharacter::ApplyPrefab(Ref<Object> go, Ref<Object> bodyTransform) {
    if (!IsLive()) {
        XDebug::LogError("CONFIGURE-CHARACTER INSTANCE IS NULL!!!!", Mask::Game);
        return {};
    }
    if (!go) {
        XDebug::LogError("CONFIGURE-CHARACTER the part for " + bodyTransform->Name() + " is missing", Mask::Game);
        return {};
    }
    if (!rootTransform) {
        XDebug::LogError("CONFIGURE-CHARACTER Root Transform is null", Mask::Game);
        return {};
    }
    const Ref<MeshRenderer> mesh = BindPart(go, rootTransform, bodyTransform);
    if (mesh) mesh->Self()->SetLayer(Layer("MenuAvatar"));
    return mesh;
}

void ConfigureCharacter::PlayClothChange() {
    if (const Ref<Animator> animator = Self()->Get<Animator>()) animator->SetTrigger("ClothChange");
}

// ---- Look-ups

std::string ConfigureCharacter::GetNameFromAssetBundle(int id, const std::string& defaultName) const {
    // The default name serves both a missing provider and an ID that the catalogue lacks, so
    // PartKey yields a key in either case.
    if (!playfabDataProvider) {
        XDebug::LogWarning("PlayfabDataProvider is null", Mask::Player);
        return defaultName;
    }
    if (const auto item = playfabDataProvider->GetAvatarInventoryData(id)) return item->ItemAssetKey;
    XDebug::LogWarning(Format("Not found Asset from Bundle ID: <color=yellow>{0}</color>", id), Mask::Player);
    return defaultName;
}

int ConfigureCharacter::GetIDFromAssetBundleKey(const std::string& assetName) const {
    if (!playfabDataProvider) return 0;
    const auto item =
        FindBy(playfabDataProvider->GetAvatarInventoryData(), &AvatarInventoryData::ItemAssetKey, assetName);
    if (item) return item->ID;
    XDebug::LogWarning("Not found Asset from Bundle Name: <color=yellow>" + assetName + "</color>", Mask::Player);
    return 0;
}

void ConfigureCharacter::GetPrefabFromAssetBundle(const std::string& assetName,
                                                  Callback<const Template&> callback) const {
    // Without a controller the callback is not called, so Attach does not run and the slot keeps
    // its part.
    if (!addressableController) return XDebug::LogError("AddressableController is null", Mask::Player);
    addressableController->getAvatarAssetData(assetName, /*fromDump=*/false, std::move(callback));
}

std::string ConfigureCharacter::getDebugTag() const {
    if (const Ref<NetworkPlayer> networked = Self()->GetInParent<NetworkPlayer>()) return networked->GetDebugTag();
    return fmt::format("<color=#aaaaaa>[OFFLINE ??? (id{})]</color>", InstanceId());
}

}  // namespace strivix
