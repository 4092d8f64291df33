#pragma once

#include <cstdint>

#include "engine/json/record.h"

namespace strivix::server {

/// The title data "PVP_Rules".
struct RankedRules {
    int startingTickets = 3;
    int maxTickets = 5;
    int ticketSeconds = 1800;
    int watchAdTime = 900;  ///< Seconds that a video takes off the wait.
    int winPoints = 30;
    int lossPoints = 20;
    int pointsPerBotLevel = 30;
    int pointsPerBracket = 600;  ///< Only players of one bracket are paired.
    int btm = 10;                ///< Seconds to wait for a person; 1 means bots only.
    int mtime = 90;              ///< Seconds of a match.
    ENGINE_RECORD(startingTickets, maxTickets, ticketSeconds, watchAdTime, winPoints, lossPoints, pointsPerBotLevel,
                  pointsPerBracket, btm, mtime)
};

enum class Outcome { Win = 1, Loss = 2, Draw = 3 };

/// A player's tickets and season, as the user data "pvp" keeps them. Times are Unix seconds.
struct Standing {
    /// A season that has still to be paid; none while the id is 0.
    struct EndedSeason {
        int seasonID = 0;
        int mmr = 0;
        ENGINE_RECORD(seasonID, mmr)
    };

    int tickets = 0;
    std::int64_t nextTicketTS = 0;  ///< 0 at the cap.
    int seasonID = 0;
    int mmr = 0;
    int statsWins = 0;
    int statsDraws = 0;
    int statsLoses = 0;
    EndedSeason pendingRewards;
    /// A ticket was spent on a match whose result has not come: the one result that may still count.
    bool inMatch = false;
    ENGINE_RECORD(tickets, nextTicketTS, seasonID, mmr, statsWins, statsDraws, statsLoses, pendingRewards, inMatch)

    /// Grants the tickets that are due. Afterwards the timer is in the future exactly when there is room for more.
    void Regenerate(const RankedRules& rules, std::int64_t now);
    /// Starts afresh if that is another season than the player's. A season that was played is left to be paid.
    void EnterSeason(int id);
    /// Returns the change of rating.
    int Record(Outcome outcome, const RankedRules& rules);
};

}  // namespace strivix::server
