#pragma once

#include "app/common.h"
#include "app/records/reward.h"

namespace strivix {

class IControllerManager;
class LootBoxUnlockedUI;
struct LootBox;

/// The one way in which a loot box is opened: the chest, the roll at its tap, the reward screen and the report.
/// The opening carries on after this object is gone.
class ChestRewards {
public:
    /// `unlockedUI` is a fresh copy of the overlay's screen. `source` tells analytics where a box that was not bought
    /// comes from.
    void OpenChest(Shared<LootBox> lootBox, IControllerManager* controllerManager, Ref<LootBoxUnlockedUI> unlockedUI,
                   const Template& vfx, const std::string& source = {}, bool executeShopFTUE = false);
    /// The same on a screen that it makes under `parent`, with the box's own effect.
    void OpenChest(Shared<LootBox> lootBox, IControllerManager* controllerManager, Ref<Object> parent,
                   const std::string& source = {}, bool executeShopFTUE = false);
    void ShowRewards(Shared<LootBox> lootBox, const RewardList& rewards, const std::string& source,
                     bool executeShopFTUE) const;

    /// A copy of the catalogue's first box of the tier that a Lootbox reward names; empty if it has none.
    static Shared<LootBox> GetShopData(const Reward& reward, IControllerManager* controllerManager);

private:
    IControllerManager* controllerManager = nullptr;
};

}  // namespace strivix
