/*
 * Moves a player's tickets, season and rating forward by arithmetic on the struct's own fields;
 * the time and the rules come in as arguments, and saving is left to the caller.
 */
#include "server/ranked/standing.h"

#include <algorithm>

namespace strivix::server {

// With 3 of 5 tickets, 1800 seconds each, the timer at 1000 and now at 3000, it grants at 1000 and
// 2800, reaches the cap and clears the timer.
void Standing::Regenerate(const RankedRules& rules, std::int64_t now) {
    if (nextTicketTS == 0) nextTicketTS = now + rules.ticketSeconds;
    for (; tickets < rules.maxTickets && nextTicketTS <= now; nextTicketTS += rules.ticketSeconds) ++tickets;
    if (tickets >= rules.maxTickets) nextTicketTS = 0;
}

void Standing::EnterSeason(int id) {
    if (id == 0 || id == seasonID) return;
    const bool hasPlayed = statsWins + statsDraws + statsLoses > 0;
    // There is room for one unpaid season: the better one.
    if (hasPlayed && mmr >= pendingRewards.mmr) pendingRewards = {seasonID, mmr};
    seasonID = id;
    mmr = statsWins = statsDraws = statsLoses = 0;
}

int Standing::Record(Outcome outcome, const RankedRules& rules) {
    int change = 0;
    switch (outcome) {
        case Outcome::Win:
            ++statsWins;
            change = rules.winPoints;
            break;
        case Outcome::Loss:
            ++statsLoses;
            // Takes no more than the player has: at 12 points, a loss of 20 costs 12.
            change = -std::min(mmr, rules.lossPoints);
            break;
        case Outcome::Draw: ++statsDraws; break;
    }
    mmr += change;
    return change;
}

}  // namespace strivix::server
