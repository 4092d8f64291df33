#pragma once

namespace strivix {

struct QVD_CustomGameData;
struct StrivixPlayerData;

/// Runs at every start. Until the club's first-time guidance is done, stars cost nothing, so the club and the market go
/// back to what that guidance expects. With `automatically`, a player with no star in the team gets a full team
/// instead, or keeps the bench that there is.
void AssignStartingStars(StrivixPlayerData& save, const QVD_CustomGameData& gameData, bool automatically);

}  // namespace strivix
