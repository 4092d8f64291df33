/*
 * Answers requests for assets by key, from sampleData where it can and otherwise through
 * RemoteAssets. Start-up records share FromDumpOrByKey; prefabs, avatars and images are looked up
 * with FindIn before a load. Of these getters only getImageData changes sampleData, by adding the
 * pictures it had to load. Requests for pictures and avatars without fromDump go through LoadLater
 * and are answered by callback. The getters that read sampleData need Initialize to have run.
 */
#include "app/utilities/x_debug.h"
#include "services/assets/addressable_controller.h"
#include "services/assets/addressable_dump_data.h"
#include "services/assets/remote_assets.h"

namespace strivix {
namespace {

using namespace RemoteAssets;

constexpr char kBotNamesKey[] = "bot_name_list";
constexpr char kBuiltInBotNames[] = "names/DefaultRandomNames.json";

// Until Install succeeds the entries hold only ids, so the key decides. Afterwards the entry wins:
// getLevelData("level_2") then gives the start-up level, and only fromDump = false loads level_2.
template <class Record>
Shared<Record> FromDumpOrByKey(const AddressableDataDump::Single<Record>& entry, std::string_view key, bool fromDump,
                               std::string_view logAs = {}) {
    if (!fromDump || !entry.asset) return LoadRecord<Record>(key);
    if (!logAs.empty())
        XDebug::Log(Format("Fetching {0} data from Addressable dump with name {1}", logAs, entry.assetId), Mask::Game);
    return entry.asset;
}

template <class Asset>
Asset FindIn(const AddressableDataDump::List<Asset>& list, std::string_view key) {
    // The first match wins. A listed id whose asset is empty looks the same to the caller as an
    // unlisted one, and both lead to a load by key.
    const auto entry =
        std::ranges::find(list, key, [](const auto& listed) -> std::string_view { return listed.assetId; });
    return entry == list.end() ? Asset() : entry->asset;
}

/// The callback hears nothing of a key that does not exist.
template <class Asset>
void LoadLater(Asset (*load)(std::string_view), std::string_view key, const Callback<const Asset&>& callback) {
    // The key is copied because the caller's text may be gone by the later frame on which this
    // runs.
    const auto deliver = [load, key = std::string(key), callback] {
        if (const Asset asset = load(key)) callback(asset);
    };
    WhenReady(key, {callback.GetOwner(), deliver});
}

}  // namespace

Shared<LevelData> AddressableController::getLevelData(std::string_view key, bool fromDump) const {
    return FromDumpOrByKey(sampleData->levelsData, key, fromDump);
}

Shared<MissionDataSO> AddressableController::getMissionsData(std::string_view key, bool fromDump) const {
    return FromDumpOrByKey(sampleData->missionsData, key, fromDump);
}

Shared<NarrativeData> AddressableController::getNarrativeData(std::string_view key, bool fromDump) const {
    return FromDumpOrByKey(sampleData->narrativeData, key, fromDump, "narrative");
}

Shared<TeamsConfig> AddressableController::getTeamsConfig(std::string_view key, bool fromDump) const {
    return FromDumpOrByKey(sampleData->teamsConfig, key, fromDump);
}

Shared<PlayerData> AddressableController::getPlayerData(std::string_view key, bool fromDump) const {
    return FromDumpOrByKey(sampleData->playerData, key, fromDump, "player");
}

Shared<PlayerData> AddressableController::getPlayerMaxData(std::string_view key, bool fromDump) const {
    return FromDumpOrByKey(sampleData->playerMaxData, key, fromDump);
}

Shared<TutorialData> AddressableController::getTutorialData(std::string_view key, bool fromDump) const {
    return FromDumpOrByKey(sampleData->tutorialData, key, fromDump);
}

Shared<GamePlayButtonData> AddressableController::getGameplayButtonData(std::string_view key, bool fromDump) const {
    return FromDumpOrByKey(sampleData->gamePlayButtonData, key, fromDump);
}

// Bypasses the dump: its only LevelData entry is the start-up level, which would answer for any
// key.
Shared<LevelData> AddressableController::getPvpLevelData(std::string_view key, bool /*fromDump*/) const {
    return LoadRecord<LevelData>(key);
}

Shared<LevelData> AddressableController::getLevelEventData(std::string_view key, bool /*fromDump*/) const {
    return LoadRecord<LevelData>(key);
}

Template AddressableController::getPrefabsData(std::string_view key, bool fromDump) const {
    if (fromDump) {
        if (const Template known = FindIn(sampleData->prefabs, key)) return known;
    }
    const Template prefab = LoadTemplate(key);
    if (!prefab)
        XDebug::LogWarning(Format("Unable to load Prefab Data key: <color=white>{0}</color>", key), Mask::Resources);
    return prefab;
}

std::optional<std::string> AddressableController::getTextData(std::string_view key) const {
    return LoadText(key);
}

std::optional<std::string> AddressableController::getBotRandomNames() const {
    if (auto names = LoadText(kBotNamesKey)) return names;
    XDebug::LogError("Unable to load Bot Random Names ", Mask::Resources);
    // Read by its own path, not through the manifests, so it does not depend on the remote
    // content.
    if (auto names = Content::ReadFile(kBuiltInBotNames)) return names;
    XDebug::LogError("Unable to load Default Random Names ", Mask::Resources);
    return std::nullopt;
}

Picture AddressableController::getImageData(std::string_view key, bool fromDump, Callback<const Picture&> callback) {
    if (!fromDump) {
        XDebug::Log(Format("Load Asset Async Image data with key {0} from Addressable", key), Mask::Resources);
        // Skips the dump both ways: a listed picture is not used, and a loaded one is not added.
        LoadLater(LoadPicture, key, callback);
        return {};
    }
    // From here on the picture is the return value, and the callback is not called.
    if (const Picture known = FindIn(sampleData->imageData, key)) return known;
    XDebug::Log(Format(" <color=orange>{0}</color> not found in dataDump. Load Async and wait for completion", key),
                Mask::Resources);
    const Picture picture = LoadPicture(key);
    if (picture) {
        // Saved under the key as asked for, so that FindIn finds a key that was not listed before.
        // A failed load is not saved and is tried again at the next call.
        sampleData->imageData.push_back({std::string(key), picture});
        XDebug::Log(Format(" + Image data added to dump with key {0}", key), Mask::Resources);
    } else if (!key.empty()) {
        // An empty key that yields no picture gives no warning.
        LogWarning("There is no image with the key \"{}\"", key);
    }
    return picture;
}

Picture AddressableController::getMaterialData(std::string_view key, bool fromDump,
                                               Callback<const Picture&> callback) const {
    if (fromDump) return LoadPicture(key);
    XDebug::Log(Format("Load Asset Async Material data with key {0} from Addressable", key), Mask::Resources);
    LoadLater(LoadPicture, key, callback);
    return {};
}

void AddressableController::getAvatarAssetData(std::string_view key, bool fromDump,
                                               Callback<const Template&> callback) const {
    // Here a key that does not exist brings no call at all, so the caller cannot count on an
    // answer.
    if (!fromDump) return LoadLater(LoadTemplate, key, callback);
    const Template known = FindIn(sampleData->avatarData, key);
    callback(known ? known : LoadTemplate(key));
}

}  // namespace strivix
