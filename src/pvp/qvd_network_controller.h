#pragma once

#include "app/i_scene_controller.h"
#include "platform/network/network_runner.h"
#include "pvp/i_qvd_network_controller.h"

namespace strivix {

/// Owns the one realtime session, from the search to the end of the match. It lives as long as the process.
class QVDNetworkController final : public Component, public IQVDNetworkController, private INetworkSceneLoader {
public:
    static constexpr const char* kPlayerListTemplate = "online/player_list";
    static constexpr const char* kPlayerTemplate = "online/player";
    static constexpr const char* kBallTemplate = "online/ball";

    std::vector<PlayerNumber> currentPlayers;  ///< In the order of joining.

    void Initialize(IControllerManager* hub) override;
    void DeInitialize() override;

    Ref<NetworkRunner> getNetworkRunner() override;
    NetworkRunner::State getRunnerState() { return getNetworkRunner()->GetState(); }
    bool isNetworkRunnerNull() const override { return !networkRunner; }
    void ConnectToGame(int playerLevel, Action callback) override;
    void ShutdownAll(bool changeState = true, Stage newStage = Stage::Disconnected,
                     ShutdownReason reason = ShutdownReason::OperationCanceled) override;

    bool HasSceneAuthority() const override { return networkRunner && networkRunner->IsMaster(); }
    void SpawnPlayerList() override;
    void LoadMatch() override;

    Stage CurrentStage() const { return currentStage; }
    void SetNetworkStage(Stage stage);
    int GetSessionPlayers() const { return networkRunner ? networkRunner->PlayerCount() : 0; }
    /// Of those, who have said something: oneself, and a rival who is at the game.
    int GetPlayersHeard() const { return networkRunner ? networkRunner->PlayersHeard() : 0; }
    void CloseSession();

    void Describe(Description& description) override;

private:
    void LoadScene(const std::string& sceneName) override;
    void OnMatchSceneLoaded();

    Routine startGameWithClients(int level, Action callback);
    void InitializeNetworkRunner(int level, Action callback);
    void OnGameStarted(Action callback);
    Routine checkForPlayerCount(Action callback);
    int RegisterMatchmakingTime() const;

    void ListenToRunner();
    void DestroyNetworkInstance(ShutdownReason reason);
    void OnPlayerJoined(PlayerNumber player);
    void OnPlayerLeft(PlayerNumber player);
    void OnRunnerShutdown(ShutdownReason reason);

    float waitTimeForPlayersToConnect = 10;  ///< Seconds, unless the backend has named another time.

    IControllerManager* controllerManager = nullptr;
    Ref<NetworkRunner> networkRunner;
    Stage currentStage = Stage::Disconnected;
    float startMatchmakingProcess = 0;
    float currentWaitTimeForPlayerSinceConnect = 0;  ///< When the wait for a rival began.
    Routine playerCountCheckRoutine;
};

}  // namespace strivix
