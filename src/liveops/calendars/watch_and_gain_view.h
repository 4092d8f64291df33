#pragma once

#include "app/records/calendars.h"
#include "app/ui/ui_base_panel.h"

namespace strivix {

class IWatchAndGainController;

/// The rewards for watching videos, over the main menu.
class WatchAndGainView final : public UIBasePanel {
public:
    /// `callback` runs once it is open.
    void InitializeView(IControllerManager* controllerManager, Action callback);
    void RefreshItems();
    void OnActivated() override;

    void Describe(Description& description) override;

private:
    void OnBackPressed();
    Routine TimerCountDown();
    void ShowTimeLeft(TimeSpan left);
    void RenewItems();

    Ref<Button> _backButton;
    Ref<Object> _container;  ///< Of the steps.
    Template _itemPrefab;
    Ref<Label> _timerText;
    Ref<Widget> container;  ///< The box.

    Ref<IWatchAndGainController> _watchAndGainController;
    Shared<Calender> _calendar;
    Routine _timerCountDown;
    Action _onInitialized;
};

}  // namespace strivix
