#pragma once

#include "engine/core/enum.h"

namespace strivix {

/// Where the club screen leads when it closes.
ENGINE_ENUM(ClubManagerNextScreen, NONE, DASHBOARD, TEAMSELECTION, FERROVAMARKET, AVT_CUST, EVENT, PLAYPOPUP)
/// Where the star market leads when it closes.
ENGINE_ENUM(FerrovaMarketNextScreen, NONE, DASHBOARD, TEAMSELECTION, CLUBMANAGER, STORE_VIEW_COINS, STORE_VIEW_TOKENS)
/// The store's tabs.
ENGINE_ENUM(StoreWindow, LOOTBOX, COINS, TOKENS, SE_LOOTBOX)

}  // namespace strivix
