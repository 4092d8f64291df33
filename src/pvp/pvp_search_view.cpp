/*
 * Runs the search for an opponent from the opening of the screen to the load of a match.
 * InitializeView sets up the session and the labels, OnActivated starts connecting, and
 * OnMatchFound starts a routine that polls until both player lists are ready; the peer with scene
 * authority then loads the networked match. A timeout, a leaving player and the no-player event
 * all meet in PVPView_onNoPlayerFound, which switches to a bot. The back button and the bot both
 * leave the search through EndSearch, which clears isSearching and stops readyWait.
 */
#include "pvp/pvp_search_view.h"

#include <algorithm>

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/i_scene_controller.h"
#include "app/main_application.h"
#include "app/ui/alert_view.h"
#include "app/ui/tips_view.h"
#include "app/ui/ui_helper.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "avatar/i_avatar_customization_controller.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "match/game_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "match_ui/audio/audio_keys.h"
#include "pvp/bots_pvp_dificulty_data.h"
#include "pvp/pvp_backend.h"
#include "pvp/pvp_utils.h"
#include "pvp/session/pvp_network_player_list.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

using Stage = IQVDNetworkController::Stage;

constexpr auto kFirstMatch = TutorialManager::TutorialIds::FIRST_PVP_MATCH;
constexpr float kFirstTipStretch = 1.5f;
constexpr int kOwnId = 1;
constexpr int kBotId = 2;
constexpr int kBotMode = 1;
constexpr int kBotGameLevel = 1;

// Seconds.
constexpr float kReadyBudget = 15;
constexpr float kReadyPoll = 0.25f;
constexpr float kRivalShown = 2;
constexpr float kBotShown = 2.5f;
// Shorter than both waits that follow it, 0.5 before the match and 0.35 before the bot, so the
// panels are gone before the scene changes.
constexpr float kHiding = 0.2f;
constexpr float kHiddenBeforeMatch = 0.5f;
constexpr float kHiddenBeforeBot = 0.35f;
constexpr float kWaitForMaster = 2;

void Trace(const std::string& line) {
    XDebug::Log(line, Mask::PvP);
}

void Stamp(Ref<Object> object, float fromScale, float seconds) {
    object->SetLocalScale(Vec3(fromScale));
    Tweens::Scale(object, 1, seconds).SetEase(Ease::InOutBounce);
}

}  // namespace

ENGINE_COMPONENT(PVPSearchView);

void PVPSearchView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, _botsData, txtStatus, txtTips, particleCanvas, tipsGroup, backGroup, playerName,
                  rivalName, playerTeam, rivalTeam, rivalLoading, btBack, _tipsTime);
}

Ref<PVPSearchView> PVPSearchView::GetActiveInstance() {
    return Scenes::Find<PVPSearchView>();
}

// ---- The screen

void PVPSearchView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager) {
    // Lists from an earlier session must go, or AreBothReady would count them along with the new
    // ones.
    _remotePlayerList.clear();
    ShowTextStatus("");
    initializeView(parentPanel, controllerManager);
    network = controllerManager->getQVDNetworkController();
    SubscribeEvents();
    ShowPlayers();
    btBack->SetOnClick({this, &PVPSearchView::OnClickBack});
    // The network, its events and the back button are in place before this, because OnActivated
    // uses the network at once and progress is reported through those events.
    ActivateView();
    tips.Stop();
    if (txtTips) tips = StartRoutine(ShowTips(controllerManager->getPlayfabDataProvider()->GetGameTips()));
}

void PVPSearchView::OnActivated() {
    UIBasePanel::OnActivated();
    // Set before connecting, since PVPView_onNoPlayerFound does nothing while this is false.
    isSearching = true;
    network->ConnectToGame(getPVPPlayerLevel(), {this, &PVPSearchView::OnMatchFound});
    ShowTextStatus(Translate("season.starting.game"));
}

void PVPSearchView::OnDisable() {
    UnsuscribeEvents();
}

void PVPSearchView::ShowPlayers() {
    playerName->SetPlainText(PVPUtils::GetPlayerName());
    PVPUtils::GetPlayerTeam(playerTeam);
    rivalName->SetText("");
    rivalTeam->Self()->SetActive(false);
    rivalLoading->SetActive(true);
}

// Fills the rival's card from a display info: "Ana&12&x&01" shows Ana and looks up the crest for
// code 12, while a text without a second field leaves the crest image as it was. Id 0 is ignored.
// ChooseBot calls this too, so a bot is presented just as a person is.
void PVPSearchView::OnRemoteNameReceived(int playerID, const std::string& displayName) {
    if (playerID == 0) return;
    const std::vector<std::string> fields = Split(displayName, '&');
    rivalName->SetPlainText(fields[0]);
    if (fields.size() > 1) PVPUtils::GetTeamFromCode(fields[1], rivalTeam);
    rivalLoading->SetActive(false);
    rivalTeam->Self()->SetActive(true);
    ShowTextStatus(Translate("season.rival.found"));
    Stamp(rivalName->Self(), 2.5f, 0.25f);
    Stamp(rivalTeam->Self(), 2, 0.3f);
}

void PVPSearchView::ShowTextStatus(const std::string& text) {
    if (txtStatus) txtStatus->SetText(text);
}

/// Each tip once, in any order; a newcomer gets the first one first, and for longer.
Routine PVPSearchView::ShowTips(std::vector<std::string> keys) {
    // The routine owns its copy of keys, so erasing a shown tip both prevents repeats and ends the
    // loop. With _tipsTime at 3.5 a newcomer's first tip stays 5.25 seconds and later ones 3.5; an
    // empty list just clears the label.
    for (bool isNewcomer = !TutorialManager::instance->IsTutorialCompleted(kFirstMatch); !keys.empty();
         isNewcomer = false) {
        const int index = isNewcomer ? 0 : CosmeticRandom().Range(0, static_cast<int>(keys.size()));
        txtTips->SetText(Translate(keys[index]));
        keys.erase(keys.begin() + index);
        co_await Seconds(isNewcomer ? _tipsTime * kFirstTipStretch : _tipsTime);
    }
    txtTips->SetText("");
}

void PVPSearchView::HidePanelsBeforeChangeScene(float time) {
    for (const auto& name : {playerName, rivalName})
        Tweens::Scale(name->Self()->Parent(), 0, time).SetEase(Ease::OutCubic);
    for (const auto& group : {particleCanvas, backGroup, tipsGroup})
        Tweens::Fade(group, 0, time).SetEase(Ease::OutCubic);
    btBack->SetInteractable(false);
}

void PVPSearchView::OnClickBack() {
    if (IsClosing()) return;
    Trace("Back button clicked. Cancel Search");
    EndSearch();
    AlertView::HideActivityIndicator();
    DeactivateView();
    UIHelper::PlaySound(AudioSoundKey::MenuClick);
}

// ---- The session

void PVPSearchView::SubscribeEvents() {
    // Removing first keeps a second call from registering the handlers twice, which would run them
    // twice per event.
    UnsuscribeEvents();
    if (!network) return;
    Trace("+ PvPView Suscribing Events");
    network->onNetworkStateUpdated.Add(this, &PVPSearchView::PVPView_onNetworkStateUpdated);
    network->onNoPlayerFound.Add(this, &PVPSearchView::PVPView_onNoPlayerFound);
    network->onShutdown.Add(this, &PVPSearchView::PVPView_onShutDown);
    network->onPlayerLeft.Add(this, &PVPSearchView::PVPView_onPlayerLeft);
}

// Reached from EndSearch, the unload stage and OnDisable, so it may run more than once, or before
// InitializeView has set a network.
void PVPSearchView::UnsuscribeEvents() {
    if (!network) return;
    Trace("- PvPView Unsuscribing Events");
    network->onNetworkStateUpdated.RemoveAll(this);
    network->onNoPlayerFound.RemoveAll(this);
    network->onShutdown.RemoveAll(this);
    network->onPlayerLeft.RemoveAll(this);
}

// Unsubscribing precedes the shutdown so that ShutdownAll can't come back through onShutdown into
// PVPView_onShutDown, which could close the screen while a bot match is being prepared.
void PVPSearchView::EndSearch() {
    isSearching = false;
    readyWait.Stop();
    UnsuscribeEvents();
    network->ShutdownAll();
}

void PVPSearchView::PVPView_onNetworkStateUpdated(Stage stage) {
    switch (stage) {
        case Stage::StartingUp: return ShowTextStatus(Translate("season.starting.game"));
        case Stage::ConnectingServer: return ShowTextStatus(Translate("season.connecting"));
        case Stage::ConnectedServer: return ShowTextStatus(Translate("season.connected"));
        case Stage::Connected: return ShowTextStatus(Translate("season.waiting.opponent"));
        case Stage::Waiting: return ShowTextStatus(Translate("season.waiting.player"));
        // The networked match takes over here. isSearching stays true, so without these two steps
        // the timeout or a leaving player could still bring in a bot.
        case Stage::UnloadOriginalScene:
            ShowTextStatus("");
            readyWait.Stop();
            return UnsuscribeEvents();
        case Stage::Disconnected:
        case Stage::ConnectingClients: return;
    }
}

void PVPSearchView::PVPView_onShutDown(ShutdownReason reason) {
    Trace(Format("PvPView Network Shutdown Reason: <color=yellow>{0}</color>", reason));
    // Cancellation leaves the screen open. The other reasons close it through OnClickBack, and
    // Error and CloudTimeout show a tip first.
    if (reason == ShutdownReason::OperationCanceled) return;
    if (reason == ShutdownReason::Error || reason == ShutdownReason::CloudTimeout) {
        TipsView::ShowTip(Translate("season.no.connection.info"));
    }
    OnClickBack();
}

int PVPSearchView::getPVPPlayerLevel() const {
    if (!controllerManager || !controllerManager->getAvatarCustomizationController()) return -1;
    const int level = PVPBackend::GetCachedPlayerStat(Constants::PVP_MATCHMAKING_POINTS, 1);
    Trace(Format("Player Realtime <color=white>MMP LEVEL <b>{0}</b></color>", level));
    return level;
}

// ---- A person

void PVPSearchView::OnMatchFound() {
    Trace(Format("<b>Network Game Connected.</b> Scene authority: {0}", network->HasSceneAuthority()));
    network->SpawnPlayerList();
    // A repeated connection restarts the wait with a full budget instead of running two waits side
    // by side.
    readyWait.Stop();
    readyWait = StartRoutine(CR_WaitForPlayerName());
}

void PVPSearchView::AddNetworkPlayerList(int player, Ref<PVPNetworkPlayerList> list) {
    // emplace keeps the first list of a player; another one under the same number is dropped
    // without a log line.
    if (_remotePlayerList.emplace(player, list).second)
        Trace(Format("<color=#aaaaff> + Adding Remote PlayerList {0}</color>", player));
}

bool PVPSearchView::AreBothReady() const {
    const auto isReady = [](const auto& entry) { return entry.second && entry.second->IsReady(); };
    return std::ranges::count_if(_remotePlayerList, isReady) == Constants::PVP_PLAYERS_MAX_COUNT;
}

/// The master's load of the match ends this on the other peer.
Routine PVPSearchView::CR_WaitForPlayerName() {
    // Counts seconds of polling: from 14.75 in steps of 0.25 there are 59 polls before the
    // timeout. The time spent showing and hiding the rival isn't charged to the budget.
    for (float budget = kReadyBudget - kReadyPoll; budget > 0; budget -= kReadyPoll) {
        co_await Seconds(kReadyPoll);
        if (!AreBothReady()) continue;
        Trace("<color=yellow>== All Players Ready ==</color>");
        co_await Seconds(kRivalShown);
        HidePanelsBeforeChangeScene(kHiding);
        co_await Seconds(kHiddenBeforeMatch);
        if (network->HasSceneAuthority()) co_return network->LoadMatch();
        Trace(" + NO-AUTHORITY Waiting network scene");
        co_await Seconds(kWaitForMaster);
        // Without authority this peer goes round again, and if authority has passed to it by then,
        // it loads the match itself. A pass that begins at 14.75 continues at 12.5: 2 are taken
        // here and 0.25 in the loop header.
        budget -= kWaitForMaster;
    }
    Trace("<color=red>== CR_WaitForPlayerName TimeOut ==</color>");
    PVPView_onNoPlayerFound();
}

void PVPSearchView::PVPView_onPlayerLeft() {
    Trace("PvP View Event: Player Left");
    PVPView_onNoPlayerFound();
}

// ---- A bot

void PVPSearchView::PVPView_onNoPlayerFound() {
    // The event, onPlayerLeft and the timeout can all arrive for one search. EndSearch clears the
    // flag, so the first one wins and the ticket is consumed once.
    if (!isSearching) return;
    EndSearch();
    btBack->SetInteractable(false);  // The ticket is about to be spent.
    ChooseBot();
    TutorialManager::instance->MarkTutorialAsCompleted(kFirstMatch);
    PVPBackend::QueryPlayerTicketManager("consume", kBotMode);
    LoadBotGame();
}

int PVPSearchView::getBotLevel() {
    const int level = PVPBackend::GetCachedPlayerStat(Constants::PVP_MATCHMAKING_POINTS_BOT, 1);
    Trace(Format("Bot <color=white>MMB LEVEL <b>{0}</b></color>", level));
    return level;
}

void PVPSearchView::ChooseBot() {
    // Kept between 1 and the highest level in the data: with a maximum of 10, level 14 becomes 10
    // and level 0 becomes 1.
    const int level = std::max(1, std::min(getBotLevel(), _botsData->GetMaxAILevel()));
    GameController::loadedlevel = kBotGameLevel;
    GameController::SetIsPvpBotMode(true);
    Trace(Format("PvP View Event: No player found. Loading PvP BotGame with Level {0} ", kBotGameLevel));
    GameController::botLevel = level;
    GameController::botData = _botsData->GetAIDataFromLevel(level);

    const std::string bot = PVPUtils::GetBotDisplayInfo(level);
    PVPUtils::SetNetworkPlayerDisplayInfo(kOwnId, PVPUtils::GetPlayerDisplayInfo());
    PVPUtils::SetNetworkPlayerDisplayInfo(kBotId, bot);
    OnRemoteNameReceived(kBotId, bot);
    Trace(Format("No PVP Player found. Loading PvP Game with <color=white>BOT Level {0}</color>", level));
}

void PVPSearchView::LoadBotGame() {
    // The ticket is spent, so the waits run on the application rather than on this screen: should the screen go
    // before they are over, the match against the computer loads all the same.
    const Ref<MainApplication> application = MainApplication::GetInstance();
    // Copied to a local so that the lambda captures the pointer and not this, which may no longer
    // exist when the load runs.
    IControllerManager* const hub = controllerManager;
    const Action load{application, [hub] {
                          hub->getSceneController()->LoadSceneDirect(Constants::SCENE_BOT_GAME,
                                                                     [] { AlertView::HideActivityIndicator(); });
                      }};
    const Action hide{application, [view = Ref<PVPSearchView>(this), load] {
                          if (view) view->HidePanelsBeforeChangeScene(kHiding);
                          GeneralUtilities::setDelayCR(kHiddenBeforeBot, load);
                      }};
    // The bot is shown for 2.5 seconds, then hide starts the 0.35 second wait, so the load begins
    // after about 2.85 seconds.
    GeneralUtilities::setDelayCR(kBotShown, hide);
}

}  // namespace strivix
