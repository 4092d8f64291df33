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

    // For scenes whose set-up opens the panel on the match's pause event itself, rather than through the match
    // screen. The match screens do not: they open it with Initialize, and both together would open it twice.

    /// Opens the panel at every pause event from now on.
    void EventSubscribe();
    /// It fades and grows in together, and time stops once it has.
    void OnGamePause();
    /// Stops time and the effects that are playing.
    void OnPauseGame();
    void InactivePauseGO() { Self()->SetActive(false); }

    void OnDeactivated() override;
    void Describe(Description& description) override;

private:
    void OnDestroy() override;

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
    Ref<Label> note;  ///< Whether the match waits or goes on.

    // One of the two is set.
    Ref<GameController> gameController;
    Ref<NetworkGameController> networkGameController;

    Shared<SettingsData> _data;
    bool isStored = false;  ///< Whether `_data` came from the store; only then does it go back there.
    bool isPvp = false;
    bool hasMatchEnded = false;
};

}  // namespace strivix
