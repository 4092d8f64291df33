#pragma once

#include "app/common.h"
#include "app/records/reward.h"

namespace strivix {

class IControllerManager;

// A claim and the rewards that it makes due are stored in one save. Closing the game can then neither repeat the claim
// nor lose a reward: what the reward screen did not get to credit is credited at the next start.

/// For a claim that the cached save has just noted: saves, shows the rewards, and reports them under `source`.
void PayClaim(IControllerManager* hub, const RewardList& rewards, const std::string& source, Action onClosed = {});

/// The rewards of one day or step of a calendar.
class CalendarPrize {
public:
    CalendarPrize(IControllerManager* hub, RewardList rewards) : hub(hub), rewards(std::move(rewards)) {}

    /// That of the first reward; none for an event currency.
    Picture Icon() const;
    bool HasChest() const;

    // Each makes the rewards due. Follow it at once with the claim, whose save stores both.
    /// The other rewards come out of the first chest.
    void OpenChests(const std::string& source) const;
    /// Returns them, for the reward screen.
    RewardList Owe() const;

private:
    /// Fresh rolls of all but the chests.
    RewardList Roll() const;

    IControllerManager* hub;
    RewardList rewards;
};

/// The tokens that triple a calendar's reward.
int DailyPrizeCost(const IControllerManager& hub);
/// Says so if the device is offline.
bool RequireConnection(const IControllerManager& hub);

}  // namespace strivix
