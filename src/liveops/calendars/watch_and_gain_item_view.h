/*
 * Declares the view of a single ladder step, which keeps the calendar and manager given to Init
 * because the ad's result arrives long after that call.
 */
#pragma once

#include "liveops/calendars/i_watch_and_gain_controller.h"

namespace strivix {

/// A step of the ladder. It is replaced, not updated, when the ladder changes.
class WatchAndGainItemView final : public Component {
public:
    using Status = IWatchAndGainController::WatchAndGainItemStatus;

    void Init(IControllerManager* controllerManager, Shared<Calender> currentCalendar, int indexReward, Status status,
              const Picture& sprite);

    void Describe(Description& description) override;

private:
    void SetTextData(const RewardList& rewards);
    // Listening starts here and ends in whichever of OnShowAdResult and OnAdDismished comes first.
    void OnVideoButtonClicked();
    void StopListening();
    void OnShowAdResult(bool success);
    void OnAdCompleted();
    void OnAdDismished();

    Ref<Object> _disableForeground;
    Ref<Image> _itemSprite, _checkImage;
    Ref<Label> _itemText;
    Ref<Button> _videoButton;

    IControllerManager* _controllerManager = nullptr;
    // Shared ownership keeps the calendar alive while an ad plays, even if the panel has moved on
    // to another.
    Shared<Calender> _currentCalendar;
};

}  // namespace strivix
