/*
 * Shows the player a move to another division or subdivision. Each static Open turns away a call
 * without a change, creates its screen and works out the direction. Both kinds then meet in
 * Announce, which sets the headline, sound, badge, reward and player row. RefreshPlayerRow later
 * redoes only that row on whichever screen is open.
 */
#include "pvp/season/division_change_screens.h"

#include <limits>

#include "app/constants.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "match_ui/audio/audio_keys.h"
#include "pvp/menu/pop_in.h"
#include "pvp/menu/pvp_rank_item.h"
#include "pvp/pvp_backend.h"
#include "pvp/pvp_utils.h"
#include "pvp/season/season_rewards_item.h"
#include "services/analytics/analytics_data_controller.h"

namespace strivix {
namespace {

constexpr float kBadgeSeconds = 0.5f;
// Higher numbers are lower steps, so the largest int, once clamped, stands for the bottom
// subdivision of a division.
constexpr int kLowestStep = std::numeric_limits<int>::max();

}  // namespace

ENGINE_COMPONENT(NewDivisionScreen);
ENGINE_COMPONENT(NewSubDivisionScreen);

void DivisionChangeScreen::Describe(Description& description) {
    SeasonScreen::Describe(description);
    ENGINE_FIELDS(description, NewDivisionIcon, mainText, promotionObject, demotionObject, _rewardItem, _statsItem);
}

// Expects the direction to be settled by the caller; it does not compare ranks itself. Exactly one
// of the two direction objects is left active.
void DivisionChangeScreen::Announce(bool isPromotion, std::string_view headlineKey, int division, int subdivision) {
    promotionObject->SetActive(isPromotion);
    demotionObject->SetActive(!isPromotion);
    mainText->SetText(Translate(headlineKey));
    UIHelper::PlaySound(isPromotion ? AudioSoundKey::Win_Match : AudioSoundKey::Fail);
    NewDivisionIcon->SetOverridePicture(PVPUtils::GetDivisionSprite(division, true));
    PopIn(NewDivisionIcon->Self(), kBadgeSeconds, Ease::OutBack);

    _rewardItem->InitEx(/*isCurrentSubdivision=*/false, division, subdivision);
    ShowPlayerRow();
}

void DivisionChangeScreen::ShowPlayerRow() {
    PVPUtils::GetPlayerTeam(_statsItem->TeamIcon());
    // Position and points come from the cached stats, with 0 for a missing one, so a refresh shows
    // new values only after the cache has them.
    _statsItem->SetData(PVPBackend::GetCachedPlayerStat(Constants::PVP_LEADERBOARD_RANK, 0), PVPUtils::GetPlayerName(),
                        PVPBackend::GetCachedPlayerStat(Constants::PVP_LEADERBOARD, 0));
}

void DivisionChangeScreen::RefreshPlayerRow() {
    // Either screen may be absent, and then its part is skipped.
    if (const auto screen = Scenes::Find<NewDivisionScreen>()) screen->ShowPlayerRow();
    if (const auto screen = Scenes::Find<NewSubDivisionScreen>()) screen->ShowPlayerRow();
}

void NewDivisionScreen::Describe(Description& description) {
    DivisionChangeScreen::Describe(description);
    ENGINE_FIELDS(description, OldDivisionIcon);
}

void NewDivisionScreen::Open(int oldDivision, int newDivision, Callback<int> callback) {
    // The callback is dropped uncalled when nothing has changed, so a caller must not wait for it
    // in that case.
    if (oldDivision == newDivision) return XDebug::LogWarning("NewDivisionScreen: No division change", Mask::UI);
    if (const auto screen = Create<NewDivisionScreen>("NewDivisionScreen", std::move(callback)))
        screen->Show(oldDivision, newDivision);
}

void NewDivisionScreen::Show(int oldDivision, int newDivision) {
    // Missing rewards are only logged; the screen still announces the move.
    if (!PVPUtils::GetPvPRewards(newDivision, 0)) {
        XDebug::LogError(
            Format("<color=yellow>NewDivisionScreen</color>: No rewards found for division {0}", newDivision),
            Mask::UI);
    }
    OldDivisionIcon->SetOverridePicture(PVPUtils::GetDivisionSprite(oldDivision, true));
    // From 4 to 3 is a promotion, from 3 to 4 a demotion.
    if (newDivision < oldDivision) {
        PVPUtils::GetAnalytics()->LogPVP_OnPromotion(newDivision);
        // A promoted player enters the new division at its bottom step, while a demoted one,
        // below, is shown at subdivision 0, the top step.
        Announce(true, "season.promotion", newDivision, PVPUtils::getClampedSubdivisionID(newDivision, kLowestStep));
    } else {
        PVPUtils::GetAnalytics()->LogPVP_OnDemotion(newDivision);
        Announce(false, "season.demotion", newDivision, 0);
    }
}

void NewSubDivisionScreen::Open(int division, int oldSubDivision, int newSubDivision, Callback<int> callback) {
    if (oldSubDivision == newSubDivision)
        return XDebug::LogWarning("NewSubDivisionScreen: No division change", Mask::UI);
    const auto screen = Create<NewSubDivisionScreen>("NewSubDivisionScreen", std::move(callback));
    // The same order holds within a division: from subdivision 2 to 1 is a promotion.
    const bool isPromotion = newSubDivision < oldSubDivision;
    if (screen)
        screen->Announce(isPromotion, isPromotion ? "season.sub.promotion" : "season.sub.demotion", division,
                         newSubDivision);
}

}  // namespace strivix
