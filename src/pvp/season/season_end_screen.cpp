/*
 * Shows the player where a finished season left them and hands the rolled rewards to the caller.
 * Open makes the screen, attaches the completion and calls Show, which turns the final rating into
 * a division and step, resets local season data, fills the labels and keeps the reward record in
 * rewardsData. The base class runs the completion when the screen is destroyed, and Roll then
 * reads that record.
 */
#include "pvp/season/season_end_screen.h"

#include "app/main_application.h"
#include "app/records/reward_data.h"
#include "app/utilities/rolls.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/events/ui_se_reward.h"
#include "pvp/pvp_backend.h"
#include "pvp/pvp_utils.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {

ENGINE_COMPONENT(SeasonEndScreen);

void SeasonEndScreen::Describe(Description& description) {
    SeasonScreen::Describe(description);
    ENGINE_FIELDS(description, FinalDivisionIcon, playerTeam, divisionText, playerNameText, playerMMRText,
                  _rewardsItem);
}

void SeasonEndScreen::Open(const PlayfabPendingRewardsPVP& pendingRewards, Callback<const RewardList&> callback) {
    const auto screen = Create<SeasonEndScreen>("SeasonEndScreen", {});
    if (!screen) return;
    // A season whose end goes with its scene untapped stays owed, so that the player meets its end and its rewards
    // the next time rather than being paid where nothing can show it.
    screen->onComplete = {screen, [screen, callback] {
                              // WasTapped turns true at the tap itself, so a scene lost during the
                              // fade still delivers the rewards.
                              if (screen->WasTapped()) callback(screen->Roll());
                          }};
    screen->Show(pendingRewards);
}

void SeasonEndScreen::Show(const PlayfabPendingRewardsPVP& ended) {
    PvPSeasonPlayerStatus place;
    place.MMR = ended.mmr;
    // Derives the division and step from the final MMR, which the name, picture and reward lookups
    // below need.
    PVPUtils::FillSeasonPlayerStatusByMMR(place);
    PVPUtils::GetAnalytics()->LogPVP_OnEndOfSeason(ended.seasonID, ended.mmr);
    PVPUtils::ClearPlayerPref();
    PVPBackend::ClearCacheSeasonReset();

    divisionText->SetText(PVPUtils::GetDivisionName(place.divisionID, place.subdivisionID));
    FinalDivisionIcon->SetOverridePicture(PVPUtils::GetDivisionSprite(place.divisionID, true));
    playerNameText->SetPlainText(PVPUtils::GetPlayerName());
    playerMMRText->SetText(ToText(ended.mmr));
    PVPUtils::GetPlayerTeam(playerTeam);

    rewardsData = PVPUtils::GetLocalPvPRewards(ended.seasonID, place.divisionID, place.subdivisionID);
    _rewardsItem->Self()->SetActive(bool(rewardsData));
    _rewardsItem->Init(nullptr, 0, rewardsData, MainApplication::Hub());
}

RewardList SeasonEndScreen::Roll() const {
    // Without a reward record the list is empty, and after a tap the callback still runs with it.
    return rewardsData ? GeneralUtilities::GetRewards(rewardsData->CollectableRewards) : RewardList();
}

}  // namespace strivix
