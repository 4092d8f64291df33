#pragma once

#include "app/common.h"
#include "match/strivix_game.h"
#include "pvp/i_qvd_network_controller.h"

namespace strivix {

namespace platform {
class NetworkObject;
struct CallInfo;
}  // namespace platform

class AI_Level_Structure;
class GamePlayAudioController;
class GamePlayUIButtons;
class GamePlayUIController;
class GameTimer;
class NetworkBall;
class NetworkPlayer;
class ObjectFollower;
class QVDNetworkController;
struct GamePlayRulesData;

/// Referees an online match. Each peer runs its own, keeps its own score and reports its own result; the master's also
/// spawns the ball, starts and stops both characters, and sends its clock. Each section has a file in `referee/`.
class NetworkGameController final : public Component, public IControllerBase {
public:
    Ref<ObjectFollower> ballObjectFollower;
    Ref<GameTimer> gameTimer;
    /// From this peer's side. Absent before the set-up, and after a failure of the connection.
    std::optional<StrivixGame> currentGame;
    bool isHalfTimeOver = false;
    /// The sides that this peer's character and the rival's attack and return to.
    Ref<AI_Level_Structure> currentMyLevelStructure, currentOpponentLevelStructure;

    /// The master's, once its scene has loaded. The other peer's starts by itself.
    void Initialize(IControllerManager* hub) override;
    void OnInitialized() override;
    void DeInitialize() override { DeassignEvent(true); }

    // Each of these may be absent at any time.
    Ref<NetworkPlayer> getLocalPlayer() const;
    Ref<NetworkPlayer> getRemotePlayer() const;
    Ref<NetworkPlayer> getOtherPlayer(Ref<NetworkPlayer> other) const;
    Ref<NetworkPlayer> getFromPlayerRef(PlayerNumber player) const;
    Ref<NetworkBall> getBall() const;
    Ref<NetworkRunner> runner() const { return netRunner; }
    bool hasRunner() const { return bool(netRunner); }
    /// The player of this device and the rival's; none when absent.
    PlayerNumber getLocalPlayerRef() const;
    PlayerNumber getRemotePlayerRef() const;
    std::string GetDebugCurrentPlayers() const;
    /// Whether a call came from this device or from the rival's.
    std::string GetDebugSourceRPC(const platform::CallInfo& info) const;
    /// The object of this device's player, and after the end a likeness that stays for the result.
    Ref<Object> LocalCharacter() const;
    Ref<GamePlayUIButtons> GamePlayUIControl() const;
    std::string GetDebugTag() const;

    // ---- Set-up

    /// The report that completes two characters and a ball sets the match up.
    void AcknowledgePlayerSpawning(Ref<platform::NetworkObject> nObject, bool isBall);

    // ---- Play

    void OnGoal_network(const std::string& goalRoot);
    /// Stops play. Only a faded reset resumes it.
    void ResetGame(bool isFadeReset, bool shouldPerfromSwitch);
    void SyncGameTimer(float timePos);
    /// The rival's clock has run out: nothing that it sends from now on counts.
    void OnRivalTimeOver();

    // ---- Endings. A match ends once, and any later ending does nothing.

    void EndGame(bool forceEnd);
    /// These two replace the score with 1-0 or 0-1. Without a scoreboard they quit.
    void ForceWin(const std::string& reason) { ForceResult(true, reason); }
    void ForceLose(const std::string& reason) { ForceResult(false, reason); }
    /// Leaves without a result.
    void ForceQuit(bool gotoMenuScene);
    bool HasEnded() const { return hasEnded; }
    const std::string& ExitReason() const { return _exitReason; }

    void Describe(Description& description) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override { UpdatePings(); }
    void OnDisable() override;
    void OnDestroy() override;

    void AssignEvents();
    void DeassignEvent(bool stopSync);
    bool IsMaster() const;
    std::vector<Ref<NetworkPlayer>> Characters() const;
    /// Runs `step` after some game time, unless the match has ended by then.
    void After(float seconds, Action step);
    void UpdatePings();

    Routine CR_SpawnCharacter();
    void SpawnCharacter();
    void InitGame();
    void FixUpCollisions();
    void AssignPlayerEvents();
    /// Made once, with the length that the backend had named by then.
    Shared<GamePlayRulesData> GetRules();
    void SetGameRules();
    void OpenScreen();
    void FollowCharacters();
    void StartCountDown();
    void FadeOut(float delay);
    void SendPendingRPCs(bool clear);

    void BeginGame(bool isMatchStart);
    void SetGoals(bool enabled);
    void SetupGoalLines(bool exchanged);
    void OnGoalEntered(Ref<Collider> source, Ref<Collider> other);
    void ResetTransforms();
    void OnHalfTimeReached();
    void OnLastFewSecondsLeft();
    void OnTimeOver();
    void OnCurrentGameTime(float timePos);

    void ForceResult(bool won, const std::string& reason);
    void ReportResult();
    void LeaveLikeness();
    void LeaveSession();
    void DeassignPlayerEvent();
    void OnPlayerLeft(PlayerNumber player);
    void OnSessionLost(ShutdownReason reason);
    void OnNetworkStateUpdated(IQVDNetworkController::Stage stage);
    void StartWatchDog();
    Routine CR_WatchDog();

    Template _playerPrefab, _ballPrefab;
    Template likenessPrefab;
    std::vector<Ref<Object>> spawnPositions;  ///< The master's, then the other peer's.
    Ref<Object> ballResetPosition;
    /// The sides that the master and the other peer attack from in the first half.
    Ref<AI_Level_Structure> LevelStructureForAI_1, LevelStructureForAI_2;
    Ref<Object> AI_GoalLine, Player_GoalLine;  ///< With their effects, standing as for the master's first half.
    Ref<CanvasGroup> fadePanel;                ///< Covers the pitch while the characters dress.
    Ref<Object> fadePanelArea;
    Ref<ObjectFollower> playerObjectFollower, rivalObjectFollower;
    Ref<GamePlayUIController> gamePlayUIController;
    Shared<GamePlayRulesData> pvpGameRules;  ///< For when the backend has named no length.
    Shared<GamePlayRulesData> newRules;

    IControllerManager* controllerManager = nullptr;
    Ref<QVDNetworkController> qVDNetworkController;
    Ref<NetworkRunner> netRunner;
    Shared<GamePlayAudioController> audioController;
    std::vector<Ref<NetworkPlayer>> _tempNetworkObjectList;
    Ref<NetworkBall> netball;
    Ref<Object> likeness;

    bool beganAsMaster = false;  ///< Who is left alone becomes the master, but keeps their side.
    bool areGoalLinesExchanged = false;
    /// The goal attacked when play last began. The peers change sides up to a step of the clock apart, and a goal that
    /// arrives in between must count for the same player on both.
    std::string attackedGoalName;

    bool isSetUp = false;
    /// Each peer's clock runs out on its own. A peer ends once both have, so that both count the same goals.
    bool isTimeOver = false, isRivalTimeOver = false;
    bool hasEnded = false;
    std::string _exitReason;  ///< Empty for an ordinary ending.
    Routine watchDog;

    // Milliseconds, from the kick-off on.
    bool _pingEnable = false;
    int _pingTotal = 1, _pingCount = 0, _pingMax = 0;
};

}  // namespace strivix
