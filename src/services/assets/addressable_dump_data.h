#pragma once

#include "app/records/narrative.h"
#include "engine/core/log.h"
#include "match/data/game_play_button_data.h"
#include "match/data/level_data.h"
#include "menus/help/tutorial_data.h"
#include "menus/teams/teams_config.h"

namespace strivix {

struct MissionDataSO {
    Template missionItemData;
    ENGINE_RECORD(missionItemData)
};

/// The table of contents of the remote content: as a data file it lists ids, and at run time it holds the assets too.
struct AddressableDataDump {
    template <class Asset>
    struct AddressableAssetDumpType {
        std::string assetId;
        Asset asset{};
        std::string assetPath{};  ///< In an authoring project; the game has none.
        ENGINE_RECORD(assetId, assetPath)

        std::string GetAssetPath() const { return {}; }

        void UpdatePath(std::string_view group) {
            if (asset) {
                assetPath = GetAssetPath();
            } else {
                LogError(
                    "Asset nulo en <b>{}/{}</b>. Hay que cargar previamente el asset con <b>Update Asset Files</b>.",
                    group, assetId);
            }
        }

        /// Reloads the asset from its path in an authoring project; the game has none to read.
        void UpdateAssetFile(std::string_view /*group*/) {}
    };

    template <class Record>
    using Single = AddressableAssetDumpType<Shared<Record>>;
    template <class Asset>
    using List = std::vector<AddressableAssetDumpType<Asset>>;

    struct AddressableListGO {
        std::string bundleKey;
        List<Template> list;
        ENGINE_RECORD(bundleKey, list)
    };

    Single<LevelData> levelsData;
    Single<MissionDataSO> missionsData;
    Single<NarrativeData> narrativeData;
    Single<TeamsConfig> teamsConfig;
    Single<PlayerData> playerData;
    Single<PlayerData> playerMaxData;
    List<Picture> imageData;  ///< Grows as images are asked for.
    List<Picture> materialData;
    List<Template> avatarData;
    List<Template> prefabs;
    Single<TutorialData> tutorialData;
    Single<GamePlayButtonData> gamePlayButtonData;
    std::vector<AddressableListGO> V2;
    ENGINE_RECORD(levelsData, missionsData, narrativeData, teamsConfig, playerData, playerMaxData, imageData,
                  materialData, avatarData, prefabs, tutorialData, gamePlayButtonData, V2)

    /// Calls `visit(group, entry)` for the entries that are loaded at start-up.
    void ForEachSingle(const auto& visit) {
        visit("levelsData", levelsData);
        visit("missionsData", missionsData);
        visit("narrativeData", narrativeData);
        visit("teamsConfig", teamsConfig);
        visit("playerData", playerData);
        visit("playerMaxData", playerMaxData);
        visit("tutorialData", tutorialData);
        visit("gamePlayButtonData", gamePlayButtonData);
    }

    // For authoring tools.
    void UpdatePaths();
    /// Lets go of every asset that can be found again by its path.
    void ClearReferences();
};

/// data/asset_dump.json.
struct AddressableDumpData {
    AddressableDataDump dataDump;
    ENGINE_RECORD(dataDump)
};

}  // namespace strivix
