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
/// In coins. It falls with each match played.
int SellPrice(const StarPlayerData& star, const StrivixPlayerData& save);

Picture RemoteImage(const IControllerManager& hub, std::string_view key);
/// Of coins, or else of tokens.
Picture CurrencyImage(const IControllerManager& hub, bool coins);
/// For a club or market screen that cannot open.
void ShowStarsUnavailable(Action onOk);

}  // namespace strivix
