#include "legacy/tools/levels_data_exploration.h"

#include "app/constants.h"
#include "app/records/narrative.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"
#include "match/data/level_data.h"
#include "platform/asset_library.h"
#include "platform/services.h"
#include "services/assets/remote_assets.h"

namespace strivix {

ENGINE_COMPONENT(LevelsDataExploration);

void LevelsDataExploration::Describe(Description& description) {
    ENGINE_FIELDS(description, data, levelsKey, starIds, starName, starSprites, substituteIds, substituteName,
                  substituteSprites);
    ENGINE_METHOD(description, Data);
    ENGINE_METHOD(description, CheckPlayerInData);
}

void LevelsDataExploration::OnStart() {
    if (!data && !levelsKey.empty()) StartRoutine(FetchLevels());
}

Routine LevelsDataExploration::FetchLevels() {
    const std::shared_ptr<const platform::AssetDownload> download =
        platform::Get().assets.Download(Constants::ADDRESABLE_REMOTE_ASSET_KEY);
    co_await Until([download] { return download->IsDone(); });
    data = RemoteAssets::LoadRecord<LevelData>(levelsKey);
    if (!data) co_return LogWarning("The levels {} cannot be loaded: {}", levelsKey, download->error);
    LogInfo("Levels loaded: {}", data->levels.size());
}

void LevelsDataExploration::Add(Grouping& grouping, const std::string& key, int levelNo) {
    const auto found = std::ranges::find(grouping, key, &Grouping::value_type::first);
    if (found != grouping.end()) return found->second.push_back(levelNo);
    grouping.push_back({key, {levelNo}});
}

std::string LevelsDataExploration::Summary(std::string_view title, const Grouping& grouping) {
    std::string text = std::string(title) + ": \n";
    for (const auto& [key, levels] : grouping) {
        std::vector<std::string> numbers;
        for (const int level : levels) numbers.push_back(ToText(level));
        text += fmt::format("{}: ({}) {}\n", key, levels.size(), Join(numbers, ","));
    }
    return text;
}

void LevelsDataExploration::Data() {
    if (!data) return LogWarning("There is no level list to explore");
    Grouping durations, scenes, types, modes, advantages, disadvantages;
    for (const Shared<Level>& level : data->levels) {
        const int number = level->levelNo;
        Add(durations, ToText(level->gamePlayRulesData ? level->gamePlayRulesData->totalGameTime : 0), number);
        Add(scenes, std::string(EnumName(level->sceneName)), number);
        Add(types, std::string(EnumName(level->levelType)), number);
        Add(modes, std::string(EnumName(level->levelMode)), number);
        if (level->levelMode == LevelMode::PlayerDefense && level->playerStartGoalCountForAttack > 0) {
            Add(advantages, ToText(level->playerStartGoalCountForAttack), number);
        }
        if (level->levelMode == LevelMode::PlayerAttack && level->aiStartGoalCountForAttack > 0) {
            Add(disadvantages, ToText(level->aiStartGoalCountForAttack), number);
        }
    }
    LogInfo("{}", Summary("Duration", durations));
    LogInfo("{}", Summary("Scenes", scenes));
    LogInfo("{}", Summary("Level Types", types));
    LogInfo("{}", Summary("Level Modes", modes));
    LogInfo("{}", Summary("Goal Advantage", advantages));
    LogInfo("{}", Summary("Dissadvantage", disadvantages));
}

void LevelsDataExploration::CheckPlayerInData() {
    Grouping present;
    if (data) {
        for (const Shared<Level>& level : data->levels) {
            if (CheckPlayerInLevel(*level, starIds)) present.push_back({"Level", {level->levelNo}});
        }
    }
    LogInfo("{}", Summary("Star Present", present));
}

bool LevelsDataExploration::CheckPlayerInLevel(const Level& level, const std::vector<int>& ids) const {
    if (ids.empty()) return false;
    const auto features = [this](const Shared<GamePlayNarative>& narrative) {
        return narrative && std::ranges::any_of(narrative->narrations, [this](const Narration& narration) {
                   return narration.legendName == starName ||
                          std::ranges::find(starSprites, narration.CharacterImage) != starSprites.end();
               });
    };
    for (const int id : ids) {
        if (id == level.mainAI.id) return true;
        if (std::ranges::any_of(level.aiTeamData, [id](const AI_Player& member) { return member.id == id; })) {
            return true;
        }
        if (features(level.naratives) || features(level.postGameWinNarratives)) return true;
    }
    return false;
}

}  // namespace strivix
