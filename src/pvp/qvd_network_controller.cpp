/*
 * Runs the search for a rival on a single network runner and leads from there into the match.
 * ConnectToGame drops the previous session and starts a routine that either skips the network or
 * starts the runner. Once the runner has started, a second routine waits for a rival and ends in
 * the caller's callback or in onNoPlayerFound. The runner is created on demand, and
 * DestroyNetworkInstance detaches it before shutting it down. The stage records progress, and the
 * events tell other code about it.
 */
#include "pvp/qvd_network_controller.h"

#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/utilities/scene_helpers.h"
#include "app/utilities/x_debug.h"
#include "engine/core/random.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "platform/services.h"
#include "pvp/match/network_game_controller.h"
#include "pvp/pvp_backend.h"

namespace strivix {

namespace {

constexpr const char* kPlaceScene = "FarWest";

/// The backend says how many seconds to wait for a person. This answer means that everybody plays bots.
constexpr int kBotsOnly = 1;

constexpr float kSecondsBeforeStart = 1;
constexpr float kPollSeconds = 0.5f;
// A search that never reached the relay still seems to take this long.
constexpr int kShortestPretence = 2;
constexpr int kLongestPretence = 4;

void Trace(const std::string& line) {
    XDebug::Log(line, Mask::PvP);
}

}  // namespace

ENGINE_COMPONENT(QVDNetworkController);

void QVDNetworkController::Describe(Description& description) {
    ENGINE_FIELDS(description, waitTimeForPlayersToConnect);
}

// ConnectToGame calls this again after dropping the old runner, which gives each search a new
// runner and the Disconnected stage that startGameWithClients insists on.
void QVDNetworkController::Initialize(IControllerManager* hub) {
    controllerManager = hub;
    SetNetworkStage(Stage::Disconnected);
    getNetworkRunner();
}

void QVDNetworkController::DeInitialize() {
    Trace("DeInitialized");
}

// The field changes before the event, so a listener that reads CurrentStage sees the new stage.
// Code here that assigns currentStage directly does so without telling the listeners.
void QVDNetworkController::SetNetworkStage(Stage stage) {
    currentStage = stage;
    Trace(Format("Updated state <color=white><b>{0}</b></color>", stage));
    onNetworkStateUpdated.Raise(stage);
}

// ---- The search

void QVDNetworkController::ConnectToGame(int playerLevel, Action callback) {
    Trace(Self()->Name() + ": Starting the connection...");
    // The old routines stop before the runner is replaced; otherwise an earlier search could wake
    // up and carry on with the new runner.
    StopAllRoutines();
    DestroyNetworkInstance(ShutdownReason::OperationCanceled);
    Initialize(controllerManager);
    StartRoutine(startGameWithClients(playerLevel, std::move(callback)));
}

Routine QVDNetworkController::startGameWithClients(int level, Action callback) {
    // Clears the time of the previous search, so a search that never gets as far as waiting for a
    // rival leaves 0.
    PVPBackend::SetCachedPlayerStat(Constants::PVP_MATCHMAKING_TIME, 0, true);
    if (currentStage != Stage::Disconnected) {
        XDebug::LogError("Cannot start the game as the current stage is not disconnected", Mask::PvP);
        co_return;
    }
    SetNetworkStage(Stage::StartingUp);
    co_await Seconds(kSecondsBeforeStart);
    // Tested after the pause, during which the runner may have been destroyed.
    if (!networkRunner) {
        XDebug::LogWarning("The search is cancelled: there is no network runner", Mask::PvP);
        co_return;
    }
    Trace(Format("Starting the PvP connection at level {0}", level));
    SetNetworkStage(Stage::ConnectingServer);

    // The same stat serves as the switch here and as the waiting time in checkForPlayerCount. An
    // unset stat reads as 0 here, so the network is tried.
    if (PVPBackend::GetCachedPlayerStat(Constants::PVP_BOT_THRESOLD_MATCH, 0) == kBotsOnly) {
        Trace("<color=orange>Bot TimeMatch=1</color>. Skipping the network connection");
    } else {
        InitializeNetworkRunner(level, callback);
        while (getRunnerState() == NetworkRunner::State::Starting) co_await Seconds(kPollSeconds);
        Trace(" -- Start game TASK completed --");
        // Only a failed start goes on to the ending below. After a successful one, OnGameStarted
        // and its waiting routine decide the outcome.
        if (getRunnerState() != NetworkRunner::State::StartFailed) co_return;
        XDebug::LogWarning(Format("Unable to start server: {0}", networkRunner->Reason()), Mask::PvP);
    }
    // Shared ending of the bots-only case and the failed start.
    DestroyNetworkInstance(ShutdownReason::OperationCanceled);
    currentStage = Stage::Disconnected;
    // The upper bound is left out, hence the + 1: the pause is 2, 3 or 4 whole seconds.
    co_await Seconds(static_cast<float>(Random().Range(kShortestPretence, kLongestPretence + 1)));
    onNoPlayerFound.Raise();
}

void QVDNetworkController::InitializeNetworkRunner(int level, Action callback) {
    Trace(Format("Starting network Game Mode: <color=white>{0}/V:{1}/L:{2}</color>", "Shared",
                 Constants::PVP_NET_VERSION, level));
    startMatchmakingProcess = Time::Now();
    // Subscribes before Start, so that the event cannot fire unheard. getNetworkRunner also makes
    // sure that networkRunner is set for the next statement.
    getNetworkRunner()->onStarted.Add(this, [this, callback] { OnGameStarted(callback); });
    networkRunner->Start(platform::Get().realtime,
                         {.properties = Json::Object{{"level", level}, {"netVersion", Constants::PVP_NET_VERSION}},
                          .scenes = {Constants::SCENE_PVP_GAME, kPlaceScene},
                          .templates = {kPlayerListTemplate, kPlayerTemplate, kBallTemplate}});
}

void QVDNetworkController::OnGameStarted(Action callback) {
    Trace("Connected to server");
    currentWaitTimeForPlayerSinceConnect = Time::Now();
    SetNetworkStage(Stage::ConnectedServer);
    SetNetworkStage(Stage::Connected);
    // Ends an earlier wait, so that only one routine decides the outcome of the search.
    playerCountCheckRoutine.Stop();
    playerCountCheckRoutine = StartRoutine(checkForPlayerCount(std::move(callback)));
}

Routine QVDNetworkController::checkForPlayerCount(Action callback) {
    // The backend's number of seconds wins; without it the field's 10 applies.
    const int limit =
        PVPBackend::GetCachedPlayerStat(Constants::PVP_BOT_THRESOLD_MATCH, RoundToInt(waitTimeForPlayersToConnect));
    Trace(Format("Waiting for players to join <color=white>(maxWaitTime: {0})</color>", limit));
    currentWaitTimeForPlayerSinceConnect = Time::Now();
    // With a limit of 15 and a wait begun at 100, the loop gives up at 115. It also ends as soon
    // as enough players are heard or the runner is gone.
    const float deadline = currentWaitTimeForPlayerSinceConnect + static_cast<float>(limit);
    // A rival who has said nothing holds a seat and no more, and counts as no rival, so the bot steps in as always.
    while (networkRunner && GetPlayersHeard() < protocol::kSessionCapacity && Time::Now() < deadline) {
        co_await NextFrame();
    }

    // A runner that vanished during the wait ends the search quietly: neither the callback nor
    // onNoPlayerFound is called.
    if (!networkRunner) {
        Trace("No NetRunner found. Shutdown All ");
        DestroyNetworkInstance(ShutdownReason::OperationCanceled);
        currentStage = Stage::Disconnected;
        co_return;
    }
    // Recorded for both outcomes, and before the session is torn down.
    const int milliseconds = RegisterMatchmakingTime();
    // Counts again instead of looking at the clock, so a rival heard in the frame in which the
    // time runs out still gets the match.
    if (GetPlayersHeard() < protocol::kSessionCapacity) {
        Trace("No player found. ");
        // The session is gone and the stage reset before the event, so a listener may start a new
        // search from it.
        DestroyNetworkInstance(ShutdownReason::OperationCanceled);
        currentStage = Stage::Disconnected;
        onNoPlayerFound.Raise();
    } else {
        Trace(Format("Match found in session {0} after {1} ms", networkRunner->SessionName(), milliseconds));
        CloseSession();
        callback();
    }
}

int QVDNetworkController::RegisterMatchmakingTime() const {
    // Time is in seconds: a search begun at 12.0 and ended at 15.5 gives 3500. Fractions of a
    // millisecond are cut off.
    const int milliseconds = static_cast<int>((Time::Now() - startMatchmakingProcess) * 1000);
    PVPBackend::SetCachedPlayerStat(Constants::PVP_MATCHMAKING_TIME, milliseconds, true);
    return milliseconds;
}

void QVDNetworkController::CloseSession() {
    if (networkRunner) networkRunner->CloseSession();
}

// ---- From the search screen to the match

void QVDNetworkController::SpawnPlayerList() {
    if (networkRunner) networkRunner->Spawn(kPlayerListTemplate);
}

void QVDNetworkController::LoadMatch() {
    // Only the peer with authority over scenes goes on; for the others the call does nothing.
    if (!HasSceneAuthority()) return;
    Trace(" + AUTHORITY Loading network scene...");
    // Passes itself as the scene loader, so the scene controller can load through LoadScene and
    // report back to OnMatchSceneLoaded.
    controllerManager->getSceneController()->LoadNetworkScene(*this, Constants::SCENE_PVP_GAME,
                                                              {this, &QVDNetworkController::OnMatchSceneLoaded});
}

void QVDNetworkController::LoadScene(const std::string& sceneName) {
    networkRunner->LoadScene(sceneName, LoadMode::Single);
}

void QVDNetworkController::OnMatchSceneLoaded() {
    Trace(" + AUTHORITY Activating network game controller");
    controllerManager->getSceneController()->NullifyCallback();
    if (const auto match = Scenes::Find<NetworkGameController>()) match->Initialize(controllerManager);
    // Additive keeps the match scene loaded beside the place. Authority is asked again because it,
    // or the runner, may have been lost during the load.
    if (HasSceneAuthority()) networkRunner->LoadScene(kPlaceScene, LoadMode::Additive);
}

// ---- The runner

Ref<NetworkRunner> QVDNetworkController::getNetworkRunner() {
    if (!networkRunner) {
        networkRunner = GeneralUtilities::AddChildObject<NetworkRunner>(Self());
        ListenToRunner();
    }
    return networkRunner;
}

// Called once for each new runner. A listener added here needs its removal in
// DestroyNetworkInstance, or a discarded runner could still call this object.
void QVDNetworkController::ListenToRunner() {
    NetworkRunner& runner = *networkRunner;
    runner.onPlayerJoined.Add(this, &QVDNetworkController::OnPlayerJoined);
    runner.onPlayerLeft.Add(this, &QVDNetworkController::OnPlayerLeft);
    runner.onShutdown.Add(this, &QVDNetworkController::OnRunnerShutdown);
    runner.onSceneLoadStart.Add(this, [this] {
        Trace("Scene load Start");
        SetNetworkStage(Stage::UnloadOriginalScene);
    });
    runner.onSceneLoadDone.Add(this, [this] {
        Trace("Scene Loaded: " + Scenes::ActiveName());
        SetNetworkStage(Stage::ConnectingClients);
    });
}

void QVDNetworkController::OnPlayerJoined(PlayerNumber player) {
    Trace(Format("Player Joined <color=white>(ID: {0})</color>", player));
    // Added before the event is raised, so listeners already find the newcomer in the list.
    currentPlayers.push_back(player);
    for (const PlayerNumber each : currentPlayers) {
        const bool local = networkRunner && each == networkRunner->LocalPlayer();
        Trace(Format("  + Player: <color=white>{0}</color> {1}", each, local ? "(Local)" : "(Remote)"));
    }
    onPlayerJoined.Raise(player);
}

void QVDNetworkController::OnPlayerLeft(PlayerNumber player) {
    Trace(Format(" - Player Left ID:<color=white> #{0}</color>", player));
    // Raised before the erase, the reverse of joining, so listeners still find the leaving player
    // in the list.
    onPlayerLeft.Raise(player);
    std::erase(currentPlayers, player);
}

// Hears only of shutdowns that did not start in DestroyNetworkInstance, which unsubscribes first.
// The routines stop before the runner is dropped, so a waiting search does not report an outcome
// of its own.
void QVDNetworkController::OnRunnerShutdown(ShutdownReason reason) {
    Trace(Format("   (On Shutdown Reason: <color=yellow><b>{0}</b></color>)", reason));
    StopAllRoutines();
    DestroyNetworkInstance(reason);
    SetNetworkStage(Stage::Disconnected);
    onShutdown.Raise(reason);
}

void QVDNetworkController::ShutdownAll(bool changeState, Stage newStage, ShutdownReason reason) {
    Trace("<color=yellow><b>Shutdown PvP Controllers:</b></color>");
    StopAllRoutines();
    if (changeState) {
        Trace(" - Setting state to <color=white><b>Disconnected</b></color>");
        // Set without SetNetworkStage, so onNetworkStateUpdated stays silent. With changeState
        // false the stage remains as it was.
        currentStage = newStage;
    }
    DestroyNetworkInstance(reason);
    Trace(" - Shutting down Complete");
}

/// The runner winds up by itself, unheard, so that it cannot disturb the next search.
void QVDNetworkController::DestroyNetworkInstance(ShutdownReason reason) {
    currentPlayers.clear();
    // The field is emptied before the shutdown, so a nested or repeated call finds no runner and
    // returns.
    const Ref<NetworkRunner> runner = std::exchange(networkRunner, {});
    if (!runner) return;
    for (Event<>* event : {&runner->onStarted, &runner->onSceneLoadStart, &runner->onSceneLoadDone})
        event->RemoveAll(this);
    runner->onPlayerJoined.RemoveAll(this);
    runner->onPlayerLeft.RemoveAll(this);
    runner->onShutdown.RemoveAll(this);
    // Comes last: with the listeners removed, this shutdown does not return through
    // OnRunnerShutdown.
    runner->Shutdown(reason);
}

}  // namespace strivix
