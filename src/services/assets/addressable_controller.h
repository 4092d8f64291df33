#pragma once

#include "app/i_controller_base.h"
#include "services/assets/i_addressable_controller.h"

namespace strivix {

struct AddressableDataDump;
struct GamePlayButtonData;
struct LevelData;
struct MissionDataSO;
struct NarrativeData;
struct PlayerData;
struct TeamsConfig;
struct TutorialData;

/// Downloads the remote content, and hands out its assets. A key is one of content/remote/manifests/, or else the
/// engine's own key of such a thing ("icons/star"). Every getter gives an empty result for a key that is neither.
class AddressableController final : public Tracked, public IAddressableController, public IControllerBase {
public:
    void Initialize(IControllerManager* controllerManager) override;

    void RegisterMonoHandle(Ref<Component> monoHandle) override;
    float GetLoadingProgress() const override;
    void ClearAddresables() override;

    // With `fromDump` these give the asset that was loaded at start-up, whatever the key.
    Shared<LevelData> getLevelData(std::string_view key = "level_1", bool fromDump = true) const;
    Shared<MissionDataSO> getMissionsData(std::string_view key = "missions", bool fromDump = true) const;
    Shared<NarrativeData> getNarrativeData(std::string_view key = "narrative_data", bool fromDump = true) const;
    Shared<TeamsConfig> getTeamsConfig(std::string_view key = "teams_config", bool fromDump = true) const;
    Shared<PlayerData> getPlayerData(std::string_view key = "PlayerData", bool fromDump = true) const;
    Shared<PlayerData> getPlayerMaxData(std::string_view key = "player_max", bool fromDump = true) const;
    Shared<TutorialData> getTutorialData(std::string_view key = "Tutorial", bool fromDump = true) const;
    Shared<GamePlayButtonData> getGameplayButtonData(std::string_view key = "button_data", bool fromDump = true) const;

    // These always go by the key.
    Shared<LevelData> getPvpLevelData(std::string_view key = "level_pvp", bool fromDump = true) const;
    Shared<LevelData> getLevelEventData(std::string_view key, bool fromDump = true) const;
    Template getPrefabsData(std::string_view key, bool fromDump = true) const;
    std::optional<std::string> getTextData(std::string_view key) const;
    /// The text of "bot_name_list", or else the built-in list.
    std::optional<std::string> getBotRandomNames() const;

    // Without `fromDump` these return nothing, and hand what they find to the callback on a later frame.
    Picture getImageData(std::string_view key, bool fromDump = true, Callback<const Picture&> callback = {});
    /// A material is known by its picture.
    Picture getMaterialData(std::string_view key, bool fromDump = true, Callback<const Picture&> callback = {}) const;
    /// With `fromDump` the callback runs at once, even with an empty template.
    void getAvatarAssetData(std::string_view key, bool fromDump, Callback<const Template&> callback) const;

private:
    Routine Download();
    Routine LoadAllAssetsAsync();
    void Install(Shared<AddressableDataDump> loaded);
    void Fail();
    void TransformLocation(std::string& url);

    IControllerManager* controllerManager = nullptr;
    Shared<AddressableDataDump> sampleData;  ///< The designers' list of ids, and after a download the loaded assets.
    float percentComplete = 0;
    bool downloadInProgress = false;
    bool remotePathPrinted = false;
};

}  // namespace strivix
