#pragma once

#include <map>

#include "app/ui/ui_base_panel.h"
#include "pvp/i_qvd_network_controller.h"

namespace strivix {

class BotsPvPDificultyData;
class PVPNetworkPlayerList;

/// The search for an online opponent. It ends in the networked match, in a match against a bot, or back at the menu.
class PVPSearchView final : public UIBasePanel {
public:
    static Ref<PVPSearchView> GetActiveInstance();

    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager);
    void OnActivated() override;

    void AddNetworkPlayerList(int player, Ref<PVPNetworkPlayerList> list);
    void OnRemoteNameReceived(int playerID, const std::string& displayName);

    void Describe(Description& description) override;

private:
    void OnDisable() override;

    void ShowPlayers();
    void ShowTextStatus(const std::string& text);
    Routine ShowTips(std::vector<std::string> keys);
    void HidePanelsBeforeChangeScene(float time);
    void OnClickBack();

    void SubscribeEvents();
    void UnsuscribeEvents();
    void EndSearch();
    void PVPView_onNetworkStateUpdated(IQVDNetworkController::Stage stage);
    void PVPView_onShutDown(ShutdownReason reason);
    void PVPView_onPlayerLeft();
    void PVPView_onNoPlayerFound();

    void OnMatchFound();
    Routine CR_WaitForPlayerName();
    bool AreBothReady() const;
    void ChooseBot();
    void LoadBotGame();

    int getPVPPlayerLevel() const;
    static int getBotLevel();

    Ref<BotsPvPDificultyData> _botsData;
    Ref<Label> txtStatus, txtTips;
    Ref<CanvasGroup> particleCanvas, tipsGroup, backGroup;
    Ref<Label> playerName, rivalName;  ///< Each on a card of its own.
    Ref<Image> playerTeam, rivalTeam;
    Ref<Object> rivalLoading;
    Ref<Button> btBack;
    float _tipsTime = 3.5f;  ///< Seconds.

    Ref<IQVDNetworkController> network;
    std::map<int, Ref<PVPNetworkPlayerList>> _remotePlayerList;  ///< By owner; this peer's too.
    Routine tips;
    Routine readyWait;
    bool isSearching = false;
};

}  // namespace strivix
