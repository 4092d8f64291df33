#pragma once

#include "app/common.h"
#include "app/records/stars.h"
#include "app/records/strivix_player_data.h"

namespace strivix {

class IControllerManager;

/// An empty team slot, or a selection that was given up.
inline constexpr int kNoStar = -1;

/// The cached save.
StrivixPlayerData& SaveOf(const IControllerManager& hub);
/// Lined up or on the bench.
bool HoldsStar(const StrivixPlayerData& save, int starId);
/// The places in the team, as the game data sets them.
int TeamPlaces(const IControllerManager& hub);
/// Whether the club holds fewer stars than the team has places, lined up or on the bench.
bool IsShortOfStars(const IControllerManager& hub);
/// Whether the main menu offers the market: only once the club's guidance is done, since until then that guidance is
/// the way there. A way into the market from elsewhere, such as a reminder, asks the same.
bool IsMarketOpen(const StrivixPlayerData& save);
/// In coins. It falls with each match played.
int SellPrice(const StarPlayerData& star, const StrivixPlayerData& save);

Picture RemoteImage(const IControllerManager& hub, std::string_view key);
/// Of coins, or else of tokens.
Picture CurrencyImage(const IControllerManager& hub, bool coins);
/// For a club or market screen that cannot open.
void ShowStarsUnavailable(Action onOk);

}  // namespace strivix
