#pragma once

#include "app/common.h"
#include "app/records/reward.h"

namespace strivix {

class IControllerManager;
class LootBoxUnlockedUI;
struct LootBox;

/// The opening of a loot box, wherever it comes from: the chest, a tap, and the reward screen.
class ChestRewards {
public:
    /// The rewards are due from this call on, so the caller's next save stores them with whatever paid for the box.
    /// `source` is empty for a purchase, and `extras` come out with the box's own rewards.
    static void OpenChest(Shared<LootBox> lootBox, IControllerManager* controllerManager,
                          Ref<LootBoxUnlockedUI> unlockedUI, const Template& vfx, const std::string& source,
                          bool executeShopFTUE, const RewardList& extras = {});

    /// A copy of the first box of the tier that a reward names; empty if the catalogue has none.
    static Shared<LootBox> GetShopData(const Reward& reward, IControllerManager* controllerManager);

private:
    static void ShowRewards(IControllerManager* hub, Shared<LootBox> lootBox, const RewardList& rewards,
                            const std::string& source, bool executeShopFTUE);
};

}  // namespace strivix
