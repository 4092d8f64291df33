#pragma once

#include "pvp/season/season_screen.h"

namespace strivix {

class PVPPlayerStatsItem;
class SeasonRewardsItem;

/// Announces a move on the ladder. A lower number is a higher rank.
class DivisionChangeScreen : public SeasonScreen {
public:
    /// The player's row shows the position of the last leaderboard read; the result that moved the player may have
    /// changed it since, so an open screen shows the new one.
    static void RefreshPlayerRow();

    void Describe(Description& description) override;

protected:
    void Announce(bool isPromotion, std::string_view headlineKey, int division, int subdivision);

private:
    void ShowPlayerRow();

    Ref<Image> NewDivisionIcon;
    Ref<Label> mainText;
    Ref<Object> promotionObject, demotionObject;
    Ref<SeasonRewardsItem> _rewardItem;
    Ref<PVPPlayerStatsItem> _statsItem;
};

class NewDivisionScreen final : public DivisionChangeScreen {
public:
    static void Open(int oldDivision, int newDivision, Callback<int> callback = {});

    void Describe(Description& description) override;

private:
    void Show(int oldDivision, int newDivision);

    Ref<Image> OldDivisionIcon;
};

class NewSubDivisionScreen final : public DivisionChangeScreen {
public:
    static void Open(int division, int oldSubDivision, int newSubDivision, Callback<int> callback = {});
};

}  // namespace strivix
