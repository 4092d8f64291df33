#pragma once

#include <array>

#include "app/records/player_records.h"
#include "avatar/avatar_inventory_data.h"

namespace strivix {

class IPlayfabDataProvider;

inline constexpr std::array kViewSlots{ViewSlot::Head, ViewSlot::UpperBody, ViewSlot::LowerBody, ViewSlot::Shoes};

/// The field of the outfit that holds this slot's item.
int& ItemIn(PlayerAvatarData& outfit, ViewSlot slot);

/// An item of the catalogue as the player holds it now. One without a record counts as locked.
class AvatarItem {
public:
    AvatarItem(const IPlayfabDataProvider& provider, Shared<AvatarInventoryData> data);

    int Level() const { return record.currentLevel; }
    int MaxLevel() const { return static_cast<int>(data->Levels.size()) - 1; }
    /// The nearest entry, for a level that the catalogue does not have.
    const AvatarInventoryData::ItemLevel& Entry(int level) const;
    const AvatarInventoryData::ItemLevel& Entry() const { return Entry(Level()); }

    int Stickers() const { return record.collectedCount; }
    int RequiredStickers() const { return Entry().UnlockRequirementAmount; }
    bool HasStickers() const { return Stickers() >= RequiredStickers(); }
    /// 0..1; full when the step asks for none.
    float Progress() const;
    /// Coins for the next step.
    int Cost() const { return Entry().UpgradeAmount; }

    bool IsUnlocked() const { return Level() > 0; }
    bool IsLocked() const { return !IsUnlocked() && !data->IsStarterItem; }
    bool CanUnlock() const { return IsLocked() && HasStickers(); }
    bool IsMaxed() const { return Level() >= MaxLevel(); }
    bool IsEquipped() const { return isEquipped; }

    /// Compared in whole points, the first winning a tie.
    Perfromance StrongestStat() const;
    /// The record after the next step, its stickers spent.
    Shared<PlayerAvatarInventoryDetails> Stepped() const;

private:
    Shared<AvatarInventoryData> data;
    PlayerAvatarInventoryDetails record;
    bool isEquipped = false;
};

/// Stats are shown and added up as whole numbers, so many to a percentage point.
inline constexpr int kStatUnitsPerPoint = 100;
inline constexpr int kMaxStat = 100 * kStatUnitsPerPoint;

/// Halves go to the even neighbour.
int ShownAmount(const PowerStats& stat);
/// What one item gives at the player's level of it; 0 for one that the player or the catalogue lacks.
int StatOfItem(const IPlayfabDataProvider& provider, int itemId, Perfromance stat);
/// 0..kMaxStat.
int StatOfOutfit(const IPlayfabDataProvider& provider, PlayerAvatarData outfit, Perfromance stat);

/// Gives the save a record of the item if it has none: at level 1 for a starter item, else locked.
void AddMissingRecord(IPlayfabDataProvider& provider, const AvatarInventoryData& item);

}  // namespace strivix
