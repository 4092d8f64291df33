/*
 * Runs the online play menu from opening to exit. Opening is a chain in which each answer starts
 * the next step: title data, then tickets and rating, then the first record, which reveals the
 * panels and leads to either the season-end rewards or a help screen. Later records go through
 * ShowRecord, which rebuilds cachePlayerStatus from the cached rating and updates the ticket and
 * season panels. A failure in the opening chain leads out by the same path as the back button,
 * while later failures are logged and leave the menu open.
 */
#include "pvp/menu/pvp_menu.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/main_application.h"
#include "app/ui/alert_view.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_tweens.h"
#include "match_ui/audio/audio_keys.h"
#include "match_ui/rewards/crediting.h"
#include "menus/i_dashboard_controller.h"
#include "pvp/menu/pop_in.h"
#include "pvp/menu/pvp_leaderboard.h"
#include "pvp/menu/pvp_season_banner.h"
#include "pvp/menu/pvp_season_info.h"
#include "pvp/menu/pvp_ticket_info.h"
#include "pvp/season/division_change_screens.h"
#include "pvp/season/season_end_screen.h"
#include "pvp/season/season_info_screens.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr float kWaitingInSeconds = 0.125f;
constexpr float kWaitingOutSeconds = 0.25f;
constexpr float kLeavingSeconds = 0.2f;

void Trace(const std::string& line) {
    XDebug::Log(line, Mask::UI);
}

PVPBackend::OnFailure LogFailure(std::string prefix) {
    return {kNoOwner, [prefix](const std::string& error) { XDebug::LogError(prefix + error, Mask::UI); }};
}

PVPBackend::OnError LogStatisticsError() {
    return [](const protocol::Error& error) {
        XDebug::LogError("Error getting player statistics: " + error.message, Mask::UI);
    };
}

const char* HelpStatusName(int status) {
    switch (status) {
        case 0: return "Unseen";
        case PVPUtils::kHelpPending: return "Pending";
        case PVPUtils::kHelpSeen: return "Seen";
        default: return "?";
    }
}

// The preference turns to seen only when the screen calls back, so until then another check would
// open it again. The lambda keeps bare pointers, so both strings must outlive the screen, as
// literals and constants do.
void ShowHelp(const char* name, const char* seenLog) {
    SeasonHelpScreen::Open(name, {kNoOwner, [name, seenLog] {
                                      XDebug::Log(seenLog, Mask::Game);
                                      Preferences::SetInt(name, PVPUtils::kHelpSeen);
                                  }});
}

void LogRating(int mmr) {
    Trace(Format("Player MMR: <color=yellow><b>{0}</b></color>", mmr));
}

/// The backend has struck the season off, so its rewards go into the save before anything is shown.
void PaySeason(IControllerManager* hub, const RewardList& rewards, bool onScreen) {
    IPlayfabDataProvider& provider = *hub->getPlayfabDataProvider();
    const RewardList due = OweRewards(provider, rewards);
    // With no menu in front there is no reward screen to show, so each reward is credited here, in
    // time for the forced save below.
    if (!onScreen) {
        for (const Shared<Reward>& reward : due) CreditReward(provider, reward, "Reward");
    }
    provider.SetPlayerData({}, {}, /*forcedSave=*/true);
    if (onScreen && !due.empty()) OverlayView::ShowRewardUI(hub, due);
}

}  // namespace

ENGINE_COMPONENT(PVPMenu);

void PVPMenu::Describe(Description& description) {
    ENGINE_FIELDS(description, canvasGroup, pvpSearchView, pvpPanelsRoot, pvpWaitingInfo, pvpLeaderboard, pvpSeasonInfo,
                  pvpTicketInfo, pvpSeasonBanner, btBack, btPlay, btPlayLock, btRefreshLeaderboard);
    ENGINE_FIELDS(description, btClearCache, btAddMMR, btDecMMR, btConsumeTickets, btPromotion, btDemotion,
                  btSubdivisionPromotion, btSubdivisionDemotion);
}

// ---- Opening

void PVPMenu::OnCreate() {
    pvpWaitingInfo->SetActive(true);
    // OnFirstRecord switches three of these on again. The search view is left out there, and
    // Redeem reads its state to tell whether the menu is in front.
    for (const Ref<Object>& part : {pvpPanelsRoot, pvpSearchView, pvpSeasonBanner->Self(), pvpTicketInfo->Self()})
        part->SetActive(false);
}

void PVPMenu::OnStart() {
    XDebug::AddMask(Mask::QA | Mask::Localization | Mask::Analytics | Mask::Resources | Mask::TestAB);
    _cm = MainApplication::Hub();
    if (!_cm) return XDebug::LogError("Controller Manager is null in MenuPVP", Mask::UI);
    SetupReferences();
    XDebug::Log("PvP player: " + PVPUtils::GetPlayerUUID(), Mask::Networking);
    PVPBackend::QuerySyncDisplayName();
    PopIn(pvpWaitingInfo, kWaitingInSeconds);
    // Success leads to SyncTickets and from there to OnFirstRecord; the waiting panel stays up
    // until that last step puts it away.
    PVPBackend::QueryGetTitleDataPVP({this, &PVPMenu::SyncTickets}, LeaveWithAlert("Error getting title data: "));
}

void PVPMenu::SetupReferences() {
    UIHelper::SetupButton(btPlay, {this, &PVPMenu::OnClickPlay});
    // The locked button takes the same path as the open one, because OnClickPlay decides for
    // itself whether to refuse, offer a video or go in.
    UIHelper::SetupButton(btPlayLock, {this, &PVPMenu::OnClickPlay});
    UIHelper::SetupButton(btRefreshLeaderboard, {this, &PVPMenu::OnClickRefreshLeaderboard});
    UIHelper::SetupButton(btBack, {this, &PVPMenu::OnClickBack});
    SetupDeveloperButtons();
    // Records that the ticket panel receives by itself also reach the season panel this way,
    // without repeating the one-off steps of OnFirstRecord.
    pvpTicketInfo->onDataReceived = {this, [this](const PlayfabDataPVP& data) {
                                         Trace("<color=white>PvP TicketInfo Data Received</color>");
                                         ShowRecord(data);
                                     }};
}

void PVPMenu::SyncTickets() {
    PVPBackend::QueryPlayerTicketManager("getTicketAndSyncMMR", 0, {this, &PVPMenu::OnFirstRecord},
                                         LeaveWithAlert("Error getting player ticket: "));
}

// Builds the failure handler for both opening queries. The popup's single option runs OnClickBack,
// so the player can't stay in a menu that has no data.
PVPBackend::OnFailure PVPMenu::LeaveWithAlert(std::string logPrefix) {
    return {this, [this, logPrefix](const std::string& error) {
                XDebug::LogError(logPrefix + error, Mask::UI);
                AlertView::ShowPopupWithOneOption(Translate("error"), Translate("error.retreving.data"),
                                                  {this, &PVPMenu::OnClickBack});
            }};
}

void PVPMenu::OnFirstRecord(const PlayfabDataPVP& data) {
    // The season has to be stored first: UpdatePlayerStatus, reached through ShowRecord, and the
    // banner both fetch it from PVPUtils and stop early when it is null.
    PVPUtils::SetPvPSeasonData(data.newSeasonData);
    for (const Ref<Object>& part : {pvpPanelsRoot, pvpSeasonBanner->Self(), pvpTicketInfo->Self()})
        part->SetActive(true);
    ShowRecord(data);
    pvpSeasonBanner->UpdateData();
    pvpLeaderboard->UpdateLeaderboard(/*forceCache=*/false, /*doAnimate=*/true);
    PopAway(pvpWaitingInfo, kWaitingOutSeconds, Ease::InOutExpo);

    // Season 0 means that no rewards are pending. Otherwise the season-end screen takes the place
    // of the help check, and hands its rewards to Redeem.
    if (data.pendingRewards.seasonID == 0) return EvaluateShowHelpScreen();
    SeasonEndScreen::Open(data.pendingRewards, {this, &PVPMenu::Redeem});
}

void PVPMenu::EvaluateShowHelpScreen() {
    const int first = Preferences::GetInt(PVPUtils::kFirstHelp);
    const int second = Preferences::GetInt(PVPUtils::kSecondHelp);
    XDebug::Log(std::string("PVP Help Screen Status: H1(<color=white>") + HelpStatusName(first) +
                    "</color>) - H2(<color=white>" + HelpStatusName(second) + "</color>)",
                Mask::Game);
    // At most one help screen opens per call, and the first has priority. If the first is unseen
    // and the second pending, only the first opens, and the second waits for a later call.
    if (first != PVPUtils::kHelpSeen) {
        return ShowHelp(PVPUtils::kFirstHelp, "PVP Help Screen Status H1: <color=white>Seen</color>");
    }
    // Unlike the first screen, the second needs an explicit pending mark; an unseen status of 0
    // doesn't open it.
    if (second == PVPUtils::kHelpPending) {
        ShowHelp(PVPUtils::kSecondHelp, "PVP Help Screen Status H2: <color=white>Seen</color>");
    }
}

void PVPMenu::Redeem(const RewardList& rewards) {
    Trace("SeasonEndScreen Closed");
    // The callback has no owner, so that the rewards are paid even if the menu goes away before
    // the answer. It therefore carries its own copies of the hub pointer and the rewards, and must
    // test the menu before using it.
    const auto onRedeemed = [menu = Ref(this), hub = _cm, rewards](const PlayfabDataPVP& data) {
        // The search view covers the menu once a match is being sought, so a reward screen would
        // be out of place then. Payment goes ahead in either case.
        const bool onScreen = menu && menu->IsLive() && !menu->pvpSearchView->IsActive();
        PaySeason(hub, rewards, onScreen);
        if (onScreen) menu->ShowRecord(data);
    };
    PVPBackend::QueryPlayerTicketManager("redeem", 0, {kNoOwner, onRedeemed}, LogFailure("Error redeeming ticket: "));
}

// ---- The panels

void PVPMenu::ShowRecord(const PlayfabDataPVP& data) {
    UpdatePlayerStatus(true);
    pvpTicketInfo->UpdateData(data);
    pvpSeasonInfo->UpdateData(data);
}

void PVPMenu::UpdatePlayerStatus(bool allowQueryServer) {
    Trace("PvP UpdatePlayerStatus");
    const Shared<PvPSeasonData> season = PVPUtils::GetPvPSeasonData();
    if (!season) return XDebug::LogError("Season Data is null", Mask::UI);
    Trace(Format("Season: {0} - Start: {1} - End: {2}", season->seasonID, season->startTime, season->endTime));
    if (!PVPBackend::HasCachedPlayerStat(Constants::PVP_LEADERBOARD)) {
        XDebug::LogError(Format("Player MMR cache not found (allowQueryServer={0})", allowQueryServer), Mask::UI);
        // The flag ends the recursion: the answer calls back with false, so a cache that is still
        // empty logs an error and stops instead of querying again. The rating is then read from
        // the cache, not from the callback's argument.
        if (allowQueryServer) {
            const auto onRating = [this](int mmr) {
                LogRating(mmr);
                UpdatePlayerStatus(false);
            };
            PVPBackend::QueryPlayerMMR({this, onRating}, LogStatisticsError());
        }
        return;
    }
    // Season and rating go in before the fill call, which receives nothing but this record to
    // place the player by.
    cachePlayerStatus.seasonID = season->seasonID;
    cachePlayerStatus.MMR = PVPBackend::GetCachedPlayerStat(Constants::PVP_LEADERBOARD, 0);
    PVPUtils::FillSeasonPlayerStatusByMMR(cachePlayerStatus);
    pvpSeasonInfo->UpdateData(cachePlayerStatus);
}

int PVPMenu::GetCurrentDivisionID() const {
    return cachePlayerStatus.divisionID;
}

int PVPMenu::GetCurrentSubDivisionID() const {
    return cachePlayerStatus.subdivisionID;
}

void PVPMenu::TestPlayerStatus() {
    // Starting from a fresh record carries over only season and rating, so a division placed
    // earlier can't hide a wrong result of the fill call.
    PvPSeasonPlayerStatus status;
    status.seasonID = cachePlayerStatus.seasonID;
    status.MMR = cachePlayerStatus.MMR;
    PVPUtils::FillSeasonPlayerStatusByMMR(status);
    cachePlayerStatus = status;
    Trace("Test Update: " + ToJsonText(status));
    pvpSeasonInfo->UpdateData(status);
}

Ref<AnalyticsDataController> PVPMenu::getAnalyticsDataControllerInstance() const {
    return _cm ? _cm->getAnalyticsDataController() : Ref<AnalyticsDataController>();
}

// ---- Buttons

void PVPMenu::OnClickPlay() {
    Trace("-PvP Play Clicked-");
    // The tap is logged before the checks below, so refused attempts are counted too. The
    // reference is empty when there is no hub.
    if (const auto analytics = getAnalyticsDataControllerInstance())
        analytics->LogButtonClicked(Constants::PVP_MENU_ANALYTICS_LABEL, "PVPSearchView");
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
    if (!PVPUtils::IsSeasonActive()) {
        return AlertView::ShowPopupWithOneOption(Translate("season.not.active"), Translate("season.not.active.info"));
    }
    // The season check comes first, so no video is offered for a season that isn't running. With 0
    // tickets the tap ends in the offer; with 1 it goes on.
    if (pvpTicketInfo->GetCurrentTickets() < 1) return OfferVideo();
    _cm->getDashboardController()->ActivatePvPView();
    _cm->getPlayfabDataProvider()->SetPlayerData();
}

void PVPMenu::OfferVideo() {
    // Accepting runs the ad on the ticket panel, not on the menu. If AdMinutes gives 30, the label
    // reads "-30 Mins".
    AlertView::ShowPopupWithAdOption(Translate("season.no.energy"), Translate("season.no.energy.info"),
                                     {pvpTicketInfo, &PVPTicketInfo::RunAd}, {},
                                     Format("-{0} Mins", pvpTicketInfo->AdMinutes()));
}

void PVPMenu::OnClickBack() {
    Trace("PvP Back Clicked");
    // Touches are blocked before the fade starts, so a second tap during its 0.2 s can't start
    // another exit.
    canvasGroup->SetBlocksTouches(false);
    // Unscaled time lets the fade finish, and so Leave run, even when the game's time scale is 0.
    Tweens::Fade(canvasGroup, 0, kLeavingSeconds).SetUnscaled().OnComplete({this, &PVPMenu::Leave});
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
    if (const auto analytics = getAnalyticsDataControllerInstance())
        analytics->LogButtonClicked(Constants::PVP_MENU_ANALYTICS_LABEL, "Dashboard");
}

void PVPMenu::Leave() {
    Self()->SetActive(false);
    // The callback puts the time scale back to 1, so a slowed or paused game doesn't carry over
    // into the next scene.
    _cm->getSceneController()->LoadScene(
        Constants::SCENE_MENU, [] { Time::SetScale(1); }, Constants::RELOAD_MENU_FROM_GAME_SCENE);
}

void PVPMenu::OnClickRefreshLeaderboard() {
    Trace("PvP Refresh Leaderboard Clicked");
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
    // The leaderboard is fetched only after the rating has arrived. If the rating query fails, the
    // error is logged and the present rows stay as they are.
    const auto refresh = [this](int mmr) {
        LogRating(mmr);
        UpdatePlayerStatus(true);
        pvpLeaderboard->UpdateLeaderboard(/*forceCache=*/false, /*doAnimate=*/true);
    };
    PVPBackend::QueryPlayerMMR({this, refresh}, LogStatisticsError());
}

void PVPMenu::SetupDeveloperButtons() {
    const auto onResult = [this](const ResultPlayfabPVP& result) {
        // An answer may come without a record; the leaderboard is reloaded all the same.
        if (result.data) ShowRecord(*result.data);
        pvpLeaderboard->UpdateLeaderboard(/*forceCache=*/true, /*doAnimate=*/false);
    };
    // The helpers are captured by copy, because the buttons call them long after this method has
    // returned.
    const auto report = [=, this](int code) {
        PVPBackend::QueryUpdateMMR(code, {this, onResult}, LogFailure("Error updating MMR: "));
    };
    const auto consume = [this] {
        PVPBackend::QueryPlayerTicketManager("consume", 0, {this, &PVPMenu::ShowRecord},
                                             LogFailure("Error in ticket-consume ticket: "));
    };
    // The status is captured by reference to the member, so a tap uses the division known at that
    // moment. A copy would freeze the values from setup, before any rating has arrived.
    const auto changeDivision = [&at = cachePlayerStatus](int by) {
        NewDivisionScreen::Open(at.divisionID, at.divisionID + by);
    };
    const auto changeStep = [&at = cachePlayerStatus](int by) {
        NewSubDivisionScreen::Open(at.divisionID, at.subdivisionID, at.subdivisionID + by);
    };
    UIHelper::SetupButton(btClearCache, [] { PVPBackend::ClearCache(); });
    UIHelper::SetupButton(btAddMMR, {this, [=] { report(Constants::PVP_MATCHCODE_WIN); }});
    UIHelper::SetupButton(btDecMMR, {this, [=] { report(Constants::PVP_MATCHCODE_LOSS); }});
    UIHelper::SetupButton(btConsumeTickets, {this, consume});
    // Lower IDs rank higher, so promotion subtracts: from division 3 it opens the screen for 3 to
    // 2, and demotion for 3 to 4. cachePlayerStatus itself isn't changed by these four buttons.
    UIHelper::SetupButton(btPromotion, {this, [=] { changeDivision(-1); }});
    UIHelper::SetupButton(btDemotion, {this, [=] { changeDivision(1); }});
    UIHelper::SetupButton(btSubdivisionPromotion, {this, [=] { changeStep(-1); }});
    UIHelper::SetupButton(btSubdivisionDemotion, {this, [=] { changeStep(1); }});
}

}  // namespace strivix
