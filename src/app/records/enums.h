#pragma once

#include "engine/core/enum.h"

namespace strivix {

// Saves and title data store these numbers: add, never renumber.

ENGINE_ENUM(RewardType, Coins, Tokens, Collectables, Lootbox, DynamicCurrency)
ENGINE_ENUM(Rarity, Normal, Rare, Epic, Legendary)

ENGINE_ENUM(LootBoxType, FREE, SILVER, GOLD, PLATINUM)
/// What a purchase is paid with.
ENGINE_ENUM(LootBoxUnlockType, AD, COIN, TOKEN, DYNAMIC_CURRENCY)

/// Where an avatar item is worn.
ENGINE_ENUM(ViewSlot, Head, UpperBody, LowerBody, Shoes)
ENGINE_ENUM(ColorSlot, Skin = 10, Hair = 11, Eyes = 12)
/// The stats that items and star players raise.
ENGINE_ENUM(Perfromance, Speed, Dash, Shoot)

/// The clubs by their codes. The last five are not in this season's league.
ENGINE_ENUM(Team, None, ALB, BRF, CDV, DUS, EVG, FRH, GLC, HVT, IRK, JDL, KSP, LUN, MRS, NPL, OWL, PTL, RPT, STB, TSK,
            ZEN, QRY, UMB, VLC, WLD, YRW)

}  // namespace strivix
