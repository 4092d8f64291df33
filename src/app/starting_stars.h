#pragma once

namespace strivix {

struct QVD_CustomGameData;
struct StrivixPlayerData;

/// Runs at every start. Until the club's first-time guidance is done, a club that holds only its starting stars, and
/// the market, go back to where that guidance starts; a star signed meanwhile is kept, and the guidance reads the club
/// as it stands. With `automatically`, a player with no star in the team gets a full team instead, or keeps the bench
/// that there is.
void AssignStartingStars(StrivixPlayerData& save, const QVD_CustomGameData& gameData, bool automatically);

}  // namespace strivix
