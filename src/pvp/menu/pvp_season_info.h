#pragma once

#include "app/common.h"
#include "pvp/pvp_utils.h"

namespace strivix {

/// The player's name, rating, division and results. It announces a change of division once.
class PvPTeamListIco;

class PVPSeasonInfo final : public Component {
public:
    void UpdateData(const PvPSeasonPlayerStatus& newData);
    /// Shows the counts of wins, draws and losses.
    void UpdateData(const PlayfabDataPVP& newData);
    /// Against the status that this device showed last.
    static void CheckDivisionChange(const PvPSeasonPlayerStatus& newData);

    void Describe(Description& description) override;

private:
    void OnCreate() override;

    void ShowProgress(const PVPUtils::ProgressInfo& progress);
    void MoveSlider(const PVPUtils::ProgressInfo& progress);
    void OpenRewards();

    Ref<Object> dataPanel, emptyPanel;
    Ref<PvPTeamListIco> teamListIco;  ///< Optional: the crests that it holds come first.
    Ref<Label> SeasonTx;              ///< Set in the layout.
    Ref<Label> NameTx, MMRTx;
    Ref<Image> TeamIcon;
    Ref<Label> StatWinsTx, StatDrawsTx, StatLosesTx;
    Ref<Slider> MMRSlider;
    Ref<Object> PromotionRoot, DemotionRoot;
    Ref<Label> PromotionTx, DemotionTx;
    Ref<Image> CurrentIco, NextIco;
    Ref<Label> CurrentTx, NextTx;
    Ref<Button> openRewardScreen;

    PvPSeasonPlayerStatus currentPlayerStatus;
};

}  // namespace strivix
