#pragma once

#include "app/records/find_by.h"
#include "app/records/reward.h"

namespace strivix {

/// The prize and the description of a career level. What is played there is a remote asset.
struct LevelDetails {
    int levelId = 0;
    std::string levelDataAssetKey;
    std::vector<std::string> levelInfo;  ///< Text keys of the lines in the pre-match popup.
    RewardList reward;
    int pinId = 0;
    ENGINE_RECORD(levelId, levelDataAssetKey, levelInfo, reward, pinId)

    int LevelId() const { return levelId; }
    const std::string& LevelDataAssetKey() const { return levelDataAssetKey; }
    const std::vector<std::string>& LevelInfo() const { return levelInfo; }
    int PinId() const { return pinId; }
};

/// Title data "levels_data_v2".
struct LevelsData {
    std::vector<Shared<LevelDetails>> levelsData;
    std::string createdOn;
    std::string updatedOn;
    ENGINE_RECORD(levelsData, createdOn, updatedOn)

    const std::vector<Shared<LevelDetails>>& GetLevelsData() const { return levelsData; }
    void SetLevelsData(std::vector<Shared<LevelDetails>> value) { levelsData = std::move(value); }
    const std::string& CreatedOn() const { return createdOn; }
    const std::string& UpdatedOn() const { return updatedOn; }

    /// The first entry of that level, wherever it stands; empty if there is none.
    Shared<LevelDetails> Find(int levelId) const { return FindBy(levelsData, &LevelDetails::levelId, levelId); }
};

struct PinData {
    int pinId = 0;
    std::string pinType;
    int pinArea = 0;
    std::string pinTexture;

    int PinId() const { return pinId; }
    const std::string& PinType() const { return pinType; }
    int PinArea() const { return pinArea; }
    const std::string& PinTexture() const { return pinTexture; }
};

struct PlayerLevel {
    int rangeMax = 0;
    int rangeMin = 0;
    int levelIndex = 0;
    ENGINE_RECORD(rangeMax, rangeMin, levelIndex)
};

struct PlayerLevelDetails {
    std::vector<PlayerLevel> levelData;
    ENGINE_RECORD(levelData)
};

}  // namespace strivix
