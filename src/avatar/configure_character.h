#pragma once

#include <array>
#include <vector>

#include "app/records/color_data.h"
#include "app/records/player_records.h"
#include "avatar/net_avatar_config.h"

namespace strivix {

class AddressableController;
class PlayfabDataProvider;

/// Dresses and colours the avatar on its object whenever it is enabled (style "avatar_outfit"): as the player, a bot
/// or the peer of an online match. While enabled it follows the choices made on the avatar screen.
class ConfigureCharacter : public Component {
public:
    static inline Event<ViewSlot, const std::string& /*assetKey*/> OnItemEquip;
    /// A part is in place. Whenever any character is disabled, this loses all its handlers.
    static inline Event<ViewSlot> OnApplied;
    /// Offline, a frame end after the dressing began. The parts may arrive later.
    Event<> OnConfigurationEnd;

    /// Replaces the random shirt of an offline bot.
    int upperBodyItemId = PlayerAvatarData::kNoItem;

    // ---- Parts

    /// By slot; each is empty until it has arrived.
    const std::array<Ref<Object>, 4>& Parts() const { return currentParts; }
    /// What the parts that have arrived draw, as the cameras that see them see it; none before the first arrives.
    std::vector<Ref<MeshRenderer>> Drawn() const;
    void ApplyAllBodyParts();
    /// Dresses the player's avatar again if the save has it wear other parts or colours than it was last given, or
    /// if it could not dress when it was enabled, as before the player has logged in. A bot keeps its outfit.
    void Refresh();
    /// Dresses as the peer's record says, one slot a frame.
    Routine SetPlayerAvatar(netAvatarConfig config);
    void Apply(ViewSlot viewsSlot, const std::string& assetName);
    std::string GetNameFromAssetBundle(int id, const std::string& defaultName) const;
    /// 0 for an unknown name.
    int GetIDFromAssetBundleKey(const std::string& assetName) const;
    void GetPrefabFromAssetBundle(const std::string& assetName, Callback<const Template&> callback) const;

    // ---- Colours. `store` writes the choice into the cached save.

    void ColorSelected(Shared<CharacterViewColorConfig> colorConfig, bool store);
    void ColorSelectedAndStore(Shared<CharacterViewColorConfig> colorConfig) { ColorSelected(colorConfig, true); }
    /// The player's colours.
    void SetColorConfig(bool store);
    void SetColorConfig(const netAvatarConfig& config, bool store);
    void SetBotColorConfig();
    /// Announces the colours in use as if they had just been chosen.
    void SetColorCallBack();
    /// White for a text that is no colour.
    static Color HexCodeToColor(std::string_view hexCode) { return ParseColor(hexCode).value_or(kWhite); }

    std::string getDebugTag() const;

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool FindServices();
    Routine Dress();
    PlayerAvatarData ChooseOutfit();
    bool WearsWhatTheSaveSays();
    void Wear(ViewSlot slot, int itemId);
    std::string PartKey(ViewSlot slot, int itemId) const;
    void SendToPeer(const PlayerAvatarData& outfit);
    void Attach(ViewSlot slot, const Template& source);
    Ref<MeshRenderer> ApplyPrefab(Ref<Object> go, Ref<Object> bodyTransform);
    void PlayClothChange();

    void ApplyColor(ColorSlot slot, int colorId, bool store);
    void TintSkin();
    void TintHair();
    void ChangePartColor(Ref<MeshRenderer> renderer, ViewSlot viewsSlot);

    Ref<Object> headSMR, ubSMR, lbSMR, shoesSMR;  ///< The placeholders.
    Ref<MeshRenderer> eyebrowRenderer;
    Ref<Object> rootTransform;  ///< Of the skeleton.
    Ref<Object> parent;         ///< Of the parts.
    bool isBot = false;

    Ref<PlayfabDataProvider> playfabDataProvider;
    Ref<AddressableController> addressableController;
    std::array<Ref<Object>, 4> currentParts;      ///< By slot.
    std::array<Ref<MeshRenderer>, 4> partMeshes;  ///< By slot, what each part draws.
    std::array<std::string, 4> askedParts;        ///< By slot, the asset keys last put on, which may not have arrived.
    Ref<MeshRenderer> headSkinMeshRenderer;
    Shared<CharacterViewColorConfig> skinColorData, hairColorData;
    Color skinColor, hairColor;
};

}  // namespace strivix
