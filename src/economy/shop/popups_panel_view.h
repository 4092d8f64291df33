#pragma once

#include "menus/common/base_menu_view.h"

namespace strivix {

struct PopupPanelData;

/// A row of the offers list, which counts down to the offer's end.
class PopupsPanelItemView final : public Component {
public:
    void Init(IControllerManager* controllerManager, Shared<PopupPanelData> popupPanelData);
    /// Starts the countdown again.
    void SetTimerData();

    void Describe(Description& description) override;

private:
    void OnEnable() override { SetTimerData(); }
    void OpenPopup();
    Routine CountDown();

    Ref<Label> _popupName, _popupDescription, _timeRemaning, _fakeButtonText;
    Ref<Object> _timerContainer;
    Ref<Image> _popupImage;
    Ref<Button> _button;

    IControllerManager* _controllerManager = nullptr;
    Shared<PopupPanelData> _popupPanelData;
    Routine _timerCountDown;
};

/// The list of current offers.
class PopupsPanelView : public BaseMenuView {
public:
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager);
    using BaseMenuView::DeactivateView;
    /// `callback` runs once it is hidden.
    void DeactivateView(Action callback);
    void OnActivated() override;
    void OnDeactivated() override;

    void Describe(Description& description) override;

private:
    void OnBackPressed() override;

    Ref<Object> _container;
    Template rowTemplate;
    Action _deactiveCallback;
};

}  // namespace strivix
