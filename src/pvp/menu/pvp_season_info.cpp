/*
 * Shows the player's season standing: name, crest, rating, progress through the division and match
 * results. A new status is kept in a member, compared with the one saved on this device, saved in
 * its place and then drawn. The kept copy also feeds the slider and the rewards screen, so it has
 * to be set first. The empty panel stays up until a status arrives; match counts alone do not lift
 * it.
 */
#include "pvp/menu/pvp_season_info.h"

#include <algorithm>

#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "menus/teams/pvp_team_list_ico.h"
#include "pvp/pvp_backend.h"
#include "pvp/season/division_change_screens.h"
#include "pvp/season/season_rewards_screen.h"

namespace strivix {
namespace {

constexpr float kSliderSeconds = 0.5f;
constexpr float kFullSlider = 100;

void Trace(const std::string& line) {
    XDebug::Log(line, Mask::PvP);
}

}  // namespace

ENGINE_COMPONENT(PVPSeasonInfo);

void PVPSeasonInfo::Describe(Description& description) {
    ENGINE_FIELDS(description, dataPanel, emptyPanel, teamListIco, SeasonTx, NameTx, MMRTx, TeamIcon, StatWinsTx,
                  StatDrawsTx, StatLosesTx, openRewardScreen);
    ENGINE_FIELDS(description, MMRSlider, PromotionRoot, DemotionRoot, PromotionTx, DemotionTx, CurrentIco, NextIco,
                  CurrentTx, NextTx);
}

void PVPSeasonInfo::OnCreate() {
    dataPanel->SetActive(false);
    emptyPanel->SetActive(true);
    UIHelper::SetupButton(openRewardScreen, {this, &PVPSeasonInfo::OpenRewards});
}

void PVPSeasonInfo::OpenRewards() {
    SeasonRewardsScreen::Open(currentPlayerStatus.divisionID, currentPlayerStatus.subdivisionID);
}

void PVPSeasonInfo::UpdateData(const PlayfabDataPVP& newData) {
    StatWinsTx->SetText(ToText(newData.statsWins));
    StatDrawsTx->SetText(ToText(newData.statsDraws));
    StatLosesTx->SetText(ToText(newData.statsLoses));
}

void PVPSeasonInfo::UpdateData(const PvPSeasonPlayerStatus& newData) {
    currentPlayerStatus = newData;
    // Must run before SavePlayerPref, which would overwrite the old status and leave nothing to
    // compare with.
    CheckDivisionChange(newData);
    PVPUtils::SavePlayerPref(newData);

    MMRTx->SetText(ToText(newData.MMR));
    NameTx->SetPlainText(PVPUtils::GetPlayerName());
    PVPUtils::GetPlayerTeam(TeamIcon);
    // When the list returns false the plain crest is requested again, so a failed lookup does not
    // decide what TeamIcon shows.
    if (teamListIco && !teamListIco->GetTeam(PVPUtils::GetPlayerTeam(), TeamIcon)) PVPUtils::GetPlayerTeam(TeamIcon);
    if (const auto progress = PVPUtils::GetProgressInfo(newData.divisionID, newData.subdivisionID))
        ShowProgress(*progress);

    emptyPanel->SetActive(false);
    // An active panel has already faded in, so later updates only change its contents.
    if (dataPanel->IsActive()) return;
    dataPanel->SetActive(true);
    UIHelper::FadeInPanel(dataPanel);
}

void PVPSeasonInfo::ShowProgress(const PVPUtils::ProgressInfo& progress) {
    // A maximum below 1 marks the top, where there is no next rank to fill towards.
    const bool isAtTop = progress.maxMMR < 1;
    CurrentTx->SetText(progress.currentName);
    CurrentIco->SetOverridePicture(progress.currentSprite);
    DemotionTx->SetText(ToText(progress.minMMR));
    // A lower bound of 0 counts only at the top: with minMMR 0 and maxMMR 100 the mark is hidden,
    // with both at 0 it is shown.
    DemotionRoot->SetActive(progress.minMMR >= (isAtTop ? 0 : 1));

    NextTx->SetText(isAtTop ? "MAX" : progress.nextName);
    NextIco->SetOverridePicture(progress.nextSprite);
    NextIco->SetEnabled(!isAtTop);
    PromotionTx->SetText(ToText(progress.maxMMR));
    PromotionRoot->SetActive(!isAtTop);
    if (!isAtTop) return MoveSlider(progress);
    MMRSlider->SetRange(0, kFullSlider);
    MMRSlider->SetValue(kFullSlider);
}

void PVPSeasonInfo::MoveSlider(const PVPUtils::ProgressInfo& progress) {
    // A negative lower bound starts the range at 0. With bounds 100 and 200 and a rating of 150,
    // the slider glides from its present value to the middle.
    MMRSlider->SetRange(static_cast<float>(std::max(0, progress.minMMR)), static_cast<float>(progress.maxMMR));
    Tweens::Value(MMRSlider->Value(), static_cast<float>(currentPlayerStatus.MMR), kSliderSeconds,
                  {MMRSlider, &Slider::SetValue});
}

void PVPSeasonInfo::CheckDivisionChange(const PvPSeasonPlayerStatus& newData) {
    const auto old = PVPUtils::GetPlayerPref();
    if (!old) return;
    // Divisions of different seasons are not compared, so the move into a new season opens no
    // screen.
    if (old->seasonID != newData.seasonID)
        return Trace(Format("Detected season change: {0} -> {1}", old->seasonID, newData.seasonID));
    if (!PVPUtils::IsSeasonActive()) return Trace("Season is not active, skip check division change");

    // A division change takes precedence: going from division 2, subdivision 3 to division 3,
    // subdivision 1 opens just the division screen.
    if (old->divisionID != newData.divisionID) {
        Trace(Format("Detected division change in Season{0}: {1} -> {2}", newData.seasonID, old->divisionID,
                     newData.divisionID));
        NewDivisionScreen::Open(old->divisionID, newData.divisionID);
    } else if (old->subdivisionID != newData.subdivisionID) {
        Trace(Format("Detected sub division change: {0} -> {1}", old->subdivisionID, newData.subdivisionID));
        NewSubDivisionScreen::Open(newData.divisionID, old->subdivisionID, newData.subdivisionID);
    }
}

}  // namespace strivix
