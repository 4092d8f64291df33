#pragma once

#include "app/common.h"

namespace strivix {

class GameController;
struct Level;

/// Reports each match's start and end. A match that never ended is remembered on the device, and is reported as
/// abandoned when the next one loads.
class MatchAnalytics {
public:
    static constexpr char IS_PENDING_MATCH_END_ANALYTICS[] = "IsPendingMatchEndAnalytics";
    static constexpr char PENDING_MATCH_END_ANALYTICS_LEVEL[] = "PendingMatchEndAnalyticsLevel";
    static constexpr char PLAYER_GOALS_PP[] = "PlayerGoals";
    static constexpr char RIVAL_GOALS_PP[] = "RivalGoals";
    /// What the report of a pending match says of its level, as JSON: the next match may come from another list of
    /// levels (a career match after an event stage, a bot match after a career match), which lacks that level or
    /// holds another under its number.
    static constexpr char PENDING_MATCH_END_ANALYTICS_LEVEL_RECORD[] = "PendingMatchEndAnalyticsLevelRecord";

    explicit MatchAnalytics(const GameController& game) : game(game) {}

    void SendIfPendingMatchEndAnalytics() const;
    void SendMatchStartAnalytics() const;
    void SendGameEndAnalytics(bool isMatchWin) const;

private:
    void ReportEnd(Shared<Level> level, const std::string& result, int playerGoals, int rivalGoals) const;
    Shared<Level> PendingLevel() const;
    std::vector<int> SelectedStars() const;

    const GameController& game;
};

}  // namespace strivix
