#pragma once

#include "app/common.h"
#include "app/records/reward.h"

namespace strivix {

class IPlayfabDataProvider;

/// Gives a sticker reward that names no item one of its rarity, at random.
void ChooseCollectable(Reward& reward, const IPlayfabDataProvider& provider);
/// Adds the reward's value, `times` over, to the cached save. `reason` goes to analytics. A loot box adds nothing.
void CreditReward(IPlayfabDataProvider& provider, Shared<Reward> reward, const std::string& reason, int times = 1);
/// Notes in the cached save that these are due. Crediting one of the returned copies strikes it off, in the same
/// document, so whenever the game is closed each is either credited or still due.
RewardList OweRewards(IPlayfabDataProvider& provider, const RewardList& rewards);

/// When the main menu shows, credits what a closed game left due.
class UnclaimedRewards final : public Component {
private:
    void OnStart() override;
    void Settle();
};

}  // namespace strivix
