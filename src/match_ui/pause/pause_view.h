#pragma once

#include "app/records/settings_data.h"
#include "app/ui/ui_base_panel.h"

namespace strivix {

class GameController;
class GamePlayUIButtons;
class NetworkGameController;
class SettingsRows;

/// The pause screen. It stops an offline match; an online one, also against a bot, goes on beneath it.
class PauseView final : public UIBasePanel {
public:
    void Initialize(IControllerManager* hub, Ref<GameController> gameController);
    void InitializeNetworkPause(IControllerManager* hub, Ref<NetworkGameController> networkGameController);
    /// Closes it at once, if it is open.
    void OnMatchEnded();

    void OnDeactivated() override;
    void Describe(Description& description) override;

private:
    void Open(IControllerManager* hub);
    void UpdateView();
    void WireControls();
    void StoreSettings();
    void CloseAtOnce();
    bool IsMatchOver() const;

    void OnClickControlsButton();
    void OnClickResumeButton();
    void OnClickQuitButton();
    void Quit();
    void Forfeit();
    void LeaveForMenu();

    Ref<Widget> rect;
    Ref<SettingsRows> rows;
    Ref<Button> controlsButton, quitButton, resumeButton;
    Ref<GamePlayUIButtons> controls;

    // One of the two is set.
    Ref<GameController> gameController;
    Ref<NetworkGameController> networkGameController;

    Shared<SettingsData> _data;
    bool isStored = false;  ///< Whether `_data` came from the store; only then does it go back there.
    bool isPvp = false;
    bool hasMatchEnded = false;
};

}  // namespace strivix
