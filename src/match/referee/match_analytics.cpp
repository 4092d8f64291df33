#include "match/referee/match_analytics.h"

#include "app/i_controller_manager.h"
#include "app/records/strivix_player.h"
#include "app/utilities/x_debug.h"
#include "engine/core/preferences.h"
#include "match/game_controller.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {
namespace {

constexpr int kNoLevel = -1;

/// What a match's end report reads of its level, and nothing else.
Level Reported(const Level& level) {
    Level reported{.levelNo = level.levelNo,
                   .sceneName = level.sceneName,
                   .levelType = level.levelType,
                   .levelMode = level.levelMode};
    for (const AI_Player& rival : level.aiTeamData) reported.aiTeamData.push_back({.id = rival.id});
    return reported;
}

}  // namespace

void MatchAnalytics::SendIfPendingMatchEndAnalytics() const {
    if (Preferences::GetInt(IS_PENDING_MATCH_END_ANALYTICS) != 1) return;
    const int playerGoals = Preferences::GetInt(PLAYER_GOALS_PP), rivalGoals = Preferences::GetInt(RIVAL_GOALS_PP);
    if (const Shared<Level> level = PendingLevel()) {
        ReportEnd(level, "Abandoned", playerGoals, rivalGoals);
    } else {
        Preferences::SetInt(IS_PENDING_MATCH_END_ANALYTICS, 0);
        Preferences::SetInt(PENDING_MATCH_END_ANALYTICS_LEVEL, kNoLevel);
        Preferences::DeleteKey(PENDING_MATCH_END_ANALYTICS_LEVEL_RECORD);
        XDebug::LogWarning("The abandoned match's level is known nowhere: its report is dropped", Mask::Game);
    }
}

/// The level that the pending match was played on. A device that began it before its level was stored with it has
/// the number alone, which the list being loaded may still hold.
Shared<Level> MatchAnalytics::PendingLevel() const {
    if (const auto stored = FromJsonText<Level>(Preferences::GetString(PENDING_MATCH_END_ANALYTICS_LEVEL_RECORD))) {
        return New<Level>(*stored);
    }
    return game.levelData ? game.levelData->Find(Preferences::GetInt(PENDING_MATCH_END_ANALYTICS_LEVEL, kNoLevel))
                          : nullptr;
}

void MatchAnalytics::SendMatchStartAnalytics() const {
    game.controllerManager->getAnalyticsDataController()->LogMatchStarted(game.currentLevel, SelectedStars());
    // The score starts again with the match, so that one abandoned at 0-0 is reported so, and not with the score
    // that the last match ended on.
    Preferences::SetInt(PLAYER_GOALS_PP, 0);
    Preferences::SetInt(RIVAL_GOALS_PP, 0);
    Preferences::SetInt(PENDING_MATCH_END_ANALYTICS_LEVEL, game.currentLevel->levelNo);
    Preferences::SetString(PENDING_MATCH_END_ANALYTICS_LEVEL_RECORD, ToJsonText(Reported(*game.currentLevel)));
    Preferences::SetInt(IS_PENDING_MATCH_END_ANALYTICS, 1);
}

void MatchAnalytics::SendGameEndAnalytics(bool isMatchWin) const {
    ReportEnd(game.currentLevel, isMatchWin ? "Win" : "Lost", game.currentGame->playerGoals, game.currentGame->aiGoals);
}

void MatchAnalytics::ReportEnd(Shared<Level> level, const std::string& result, int playerGoals, int rivalGoals) const {
    Preferences::SetInt(IS_PENDING_MATCH_END_ANALYTICS, 0);
    Preferences::SetInt(PENDING_MATCH_END_ANALYTICS_LEVEL, kNoLevel);
    Preferences::DeleteKey(PENDING_MATCH_END_ANALYTICS_LEVEL_RECORD);
    game.controllerManager->getAnalyticsDataController()->LogMatchFinished(level, result, {playerGoals}, {rivalGoals},
                                                                           SelectedStars());
}

std::vector<int> MatchAnalytics::SelectedStars() const {
    return game.controllerManager->getCurrentPlayerData()->selectedStars;
}

}  // namespace strivix
