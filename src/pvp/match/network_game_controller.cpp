/*
 * Ties the referee to the session and answers who is on the pitch. Initialize finds the network
 * controller and its runner, then OnInitialized subscribes to events, starts the watchdog and
 * begins spawning, in that order. Lookups of players all pass through Characters, which leaves out
 * those that are gone, so their results can be null and may change from one call to the next.
 * Subscriptions are dropped when the component is disabled, destroyed or de-initialized.
 */
#include "pvp/match/network_game_controller.h"

#include "app/constants.h"
#include "app/main_application.h"
#include "app/utilities/delays.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas_group.h"
#include "match/data/level_data.h"
#include "match/pitch/ai_level_structure.h"
#include "match/pitch/trigger_broadcast.h"
#include "match_ui/audio/game_play_audio_controller.h"
#include "match_ui/camera/camera_follow.h"
#include "match_ui/game_play_ui_controller.h"
#include "match_ui/indicators/object_follower.h"
#include "players/game_timer.h"
#include "pvp/match/network_ball.h"
#include "pvp/match/network_player.h"
#include "pvp/pvp_backend.h"
#include "pvp/pvp_utils.h"
#include "pvp/qvd_network_controller.h"

namespace strivix {

namespace {

constexpr int kFrameRate = 60;

// Gives null when nothing fits, and the earliest in the list when several do.
Ref<NetworkPlayer> FirstOf(const std::vector<Ref<NetworkPlayer>>& characters, auto fits) {
    const auto found = std::ranges::find_if(characters, fits);
    return found == characters.end() ? nullptr : *found;
}

}  // namespace

ENGINE_COMPONENT(NetworkGameController);

void NetworkGameController::Describe(Description& description) {
    ENGINE_FIELDS(description, _playerPrefab, _ballPrefab, likenessPrefab, spawnPositions, ballResetPosition,
                  LevelStructureForAI_1, LevelStructureForAI_2, AI_GoalLine, Player_GoalLine, fadePanel, fadePanelArea,
                  playerObjectFollower, rivalObjectFollower, ballObjectFollower, gamePlayUIController, pvpGameRules);
}

void NetworkGameController::OnCreate() {
    World::Current().host.targetFrameRate = kFrameRate;
    gameTimer = Self()->Get<GameTimer>();
    // Opaque from the start, so that the pitch is covered before anything has spawned.
    fadePanel->SetAlpha(1);
}

void NetworkGameController::OnEnable() {
    LiveList<NetworkGameController>::Add(this);
}

void NetworkGameController::OnStart() {
    if (MainApplication::Hub()) Initialize(MainApplication::Hub());
}

void NetworkGameController::OnDisable() {
    LiveList<NetworkGameController>::Remove(this);
    if (audioController) audioController->DeAssignListeners();
    DeassignEvent(false);
}

void NetworkGameController::OnDestroy() {
    XDebug::Log("NetworkGameController Destroyed", Mask::PvP);
    DeassignEvent(true);
}

void NetworkGameController::Initialize(IControllerManager* hub) {
    // Stores the new hub and tests the former one in a single step. A second call therefore
    // replaces the hub but does not look up the session, subscribe or spawn again.
    if (std::exchange(controllerManager, hub)) return;
    qVDNetworkController = Scenes::Find<QVDNetworkController>();
    if (!qVDNetworkController) return XDebug::LogError("QVDNetworkController not found", Mask::Networking);
    netRunner = qVDNetworkController->getNetworkRunner();
    // Kept from the start, because IsMaster asks the runner anew each time and its answer can
    // change during the match.
    beganAsMaster = IsMaster();
    OnInitialized();
}

void NetworkGameController::OnInitialized() {
    AssignEvents();
    XDebug::Log("Updating refs", Mask::PvP);
    StartWatchDog();
    StartRoutine(CR_SpawnCharacter());
}

void NetworkGameController::AssignEvents() {
    // Clears earlier subscriptions first, so that running this twice does not make a handler
    // answer the same event twice.
    DeassignEvent(false);
    qVDNetworkController->onPlayerJoined.Add(
        this, [](PlayerNumber player) { XDebug::Log(Format("On Player Joined: {0}", player), Mask::PvP); });
    qVDNetworkController->onPlayerLeft.Add(this, &NetworkGameController::OnPlayerLeft);
    qVDNetworkController->onShutdown.Add(this, &NetworkGameController::OnSessionLost);
    qVDNetworkController->onNetworkStateUpdated.Add(this, &NetworkGameController::OnNetworkStateUpdated);
    GamePlayEvents::halfTimeReached.Add(this, &NetworkGameController::OnHalfTimeReached);
    GamePlayEvents::lastFewSec.Add(this, &NetworkGameController::OnLastFewSecondsLeft);
    GamePlayEvents::timeOver.Add(this, &NetworkGameController::OnTimeOver);
    GamePlayEvents::currentGameTime.Add(this, &NetworkGameController::OnCurrentGameTime);
}

void NetworkGameController::DeassignEvent(bool stopSync) {
    if (qVDNetworkController) {
        qVDNetworkController->onPlayerJoined.RemoveAll(this);
        qVDNetworkController->onPlayerLeft.RemoveAll(this);
        qVDNetworkController->onShutdown.RemoveAll(this);
        qVDNetworkController->onNetworkStateUpdated.RemoveAll(this);
    }
    GamePlayEvents::halfTimeReached.RemoveAll(this);
    GamePlayEvents::lastFewSec.RemoveAll(this);
    GamePlayEvents::timeOver.RemoveAll(this);
    GamePlayEvents::currentGameTime.RemoveAll(this);
    // The camera is looked up and stopped when the match is torn down, not when the component is
    // merely disabled, which passes false.
    if (const auto camera = stopSync ? Scenes::Find<CameraFollow>() : nullptr) camera->StopSyncing();
}

void NetworkGameController::After(float seconds, Action step) {
    // The test runs when the delay is over, not when it is set, so a step that was planned before
    // the end is dropped if the match ends meanwhile.
    GeneralUtilities::setDelay(seconds, {this, [this, step] { hasEnded ? void() : step(); }});
}

void NetworkGameController::UpdatePings() {
    if (!_pingEnable || !netRunner) return;
    // The cast cuts off fractions: a round trip of 0.0625 seconds counts as 62.
    const int milliseconds = static_cast<int>(netRunner->RoundTripSeconds() * 1000);
    _pingTotal += milliseconds;
    _pingMax = std::max(_pingMax, milliseconds);
    // The count is raised before the division, so the first sample divides by 1 and not by 0.
    PVPBackend::SetCachedPlayerStat(Constants::PVP_SESSION_PING_AVERAGE, _pingTotal / ++_pingCount, false);
    PVPBackend::SetCachedPlayerStat(Constants::PVP_SESSION_PING_MAX, _pingMax, false);
}

// ---- Who is there

bool NetworkGameController::IsMaster() const {
    return netRunner && netRunner->IsMaster();
}

std::vector<Ref<NetworkPlayer>> NetworkGameController::Characters() const {
    // Filters a copy, so the list itself keeps its entries and a caller may hold the result while
    // characters come and go.
    std::vector<Ref<NetworkPlayer>> characters = _tempNetworkObjectList;
    std::erase_if(characters, [](const Ref<NetworkPlayer>& each) { return !each || !each->IsSpawned(); });
    return characters;
}

Ref<NetworkPlayer> NetworkGameController::getLocalPlayer() const {
    return FirstOf(Characters(), [](const Ref<NetworkPlayer>& each) { return each->IsLocal(); });
}

Ref<NetworkPlayer> NetworkGameController::getRemotePlayer() const {
    // Also works when the own character is gone: getOtherPlayer then gets null, which equals no
    // listed character, and the first one left is the rival's.
    return getOtherPlayer(getLocalPlayer());
}

Ref<NetworkPlayer> NetworkGameController::getOtherPlayer(Ref<NetworkPlayer> other) const {
    // With two characters this is the other one. Given null, it returns the first that is still
    // spawned.
    return FirstOf(Characters(), [&](const Ref<NetworkPlayer>& each) { return each != other; });
}

Ref<NetworkPlayer> NetworkGameController::getFromPlayerRef(PlayerNumber player) const {
    return FirstOf(Characters(), [&](const Ref<NetworkPlayer>& each) { return each->Player() == player; });
}

PlayerNumber NetworkGameController::getLocalPlayerRef() const {
    const Ref<NetworkPlayer> own = getLocalPlayer();
    if (!own) XDebug::LogError("Error in getLocalPlayerRef there is no own character", Mask::PvP);
    return own ? own->Player() : platform::kNoPlayer;
}

PlayerNumber NetworkGameController::getRemotePlayerRef() const {
    const Ref<NetworkPlayer> rival = getRemotePlayer();
    if (!rival) XDebug::LogError("Error in getRemotePlayerRef there is no rival character", Mask::PvP);
    return rival ? rival->Player() : platform::kNoPlayer;
}

// A ball that is referenced but not spawned counts as absent, so callers need just the one test
// for null.
Ref<NetworkBall> NetworkGameController::getBall() const {
    return netball && netball->IsSpawned() ? netball : nullptr;
}

Ref<Object> NetworkGameController::LocalCharacter() const {
    // Falls back to the likeness once the character is no longer spawned; before one has been
    // made, the result is null.
    return getLocalPlayer() ? getLocalPlayer()->Self() : likeness;
}

std::string NetworkGameController::GetDebugSourceRPC(const platform::CallInfo& info) const {
    // Without a runner there is no local player to compare with, and the call is labelled as
    // remote.
    return netRunner && info.sender == netRunner->LocalPlayer() ? "<b>→ LOCAL</b>" : "<b>← REMOTE</b>";
}

std::string NetworkGameController::GetDebugTag() const {
    return Format("<b><color=#aaaaff>[NETWORK {0} {1}]</color></b> ", InstanceId(), Self()->Name());
}

Ref<GamePlayUIButtons> NetworkGameController::GamePlayUIControl() const {
    return gamePlayUIController->getGameplayUIButtonsController();
}

}  // namespace strivix
