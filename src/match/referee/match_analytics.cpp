#include "match/referee/match_analytics.h"

#include "app/i_controller_manager.h"
#include "app/records/strivix_player.h"
#include "engine/core/preferences.h"
#include "match/game_controller.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {
namespace {

constexpr int kNoLevel = -1;

}  // namespace

void MatchAnalytics::SendIfPendingMatchEndAnalytics() const {
    if (Preferences::GetInt(IS_PENDING_MATCH_END_ANALYTICS) != 1) return;
    ReportEnd(game.levelData->Find(Preferences::GetInt(PENDING_MATCH_END_ANALYTICS_LEVEL, kNoLevel)), "Abandoned",
              Preferences::GetInt(PLAYER_GOALS_PP), Preferences::GetInt(RIVAL_GOALS_PP));
}

void MatchAnalytics::SendMatchStartAnalytics() const {
    game.controllerManager->getAnalyticsDataController()->LogMatchStarted(game.currentLevel, SelectedStars());
    Preferences::SetInt(PLAYER_GOALS_PP, 0);
    Preferences::SetInt(RIVAL_GOALS_PP, 0);
    Preferences::SetInt(PENDING_MATCH_END_ANALYTICS_LEVEL, game.currentLevel->levelNo);
    Preferences::SetInt(IS_PENDING_MATCH_END_ANALYTICS, 1);
}

void MatchAnalytics::SendGameEndAnalytics(bool isMatchWin) const {
    ReportEnd(game.currentLevel, isMatchWin ? "Win" : "Lost", game.currentGame->playerGoals, game.currentGame->aiGoals);
}

void MatchAnalytics::ReportEnd(Shared<Level> level, const std::string& result, int playerGoals, int rivalGoals) const {
    Preferences::SetInt(IS_PENDING_MATCH_END_ANALYTICS, 0);
    Preferences::SetInt(PENDING_MATCH_END_ANALYTICS_LEVEL, kNoLevel);
    game.controllerManager->getAnalyticsDataController()->LogMatchFinished(level, result, {playerGoals}, {rivalGoals},
                                                                           SelectedStars());
}

std::vector<int> MatchAnalytics::SelectedStars() const {
    return game.controllerManager->getCurrentPlayerData()->selectedStars;
}

}  // namespace strivix
