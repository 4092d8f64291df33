#pragma once

#include "app/records/reward.h"
#include "pvp/season/season_screen.h"

namespace strivix {

class UiSEReward;
struct PlayfabPendingRewardsPVP;
struct RewardData;

/// Where the player finished a season, and what that pays. Showing it resets what the device knows of that season.
class SeasonEndScreen final : public SeasonScreen {
public:
    /// `callback` gets the rolled rewards, none of them credited yet, once a tap has closed the screen.
    static void Open(const PlayfabPendingRewardsPVP& pendingRewards, Callback<const RewardList&> callback);

    void Describe(Description& description) override;

private:
    void Show(const PlayfabPendingRewardsPVP& ended);
    RewardList Roll() const;

    Ref<Image> FinalDivisionIcon, playerTeam;
    Ref<Label> divisionText, playerNameText, playerMMRText;
    Ref<UiSEReward> _rewardsItem;

    Shared<RewardData> rewardsData;
};

}  // namespace strivix
