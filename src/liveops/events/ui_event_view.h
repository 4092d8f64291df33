#pragma once

#include "menus/common/base_menu_view.h"

namespace strivix {

class IEventsController;
class UIEventBanner;
class UiStageView;

/// The special events: a banner for each current event, and the stage view of one of them in the list's place. It
/// reopens the stage view that the player last entered.
class UiEventView : public BaseMenuView {
public:
    void InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager, Action backCallback);
    void OnActivated() override;
    void OnDeactivated() override;
    /// Back from the stage view to the list, or from the list out of the screen.
    void OnBackPressed() override;
    using BaseMenuView::DeactivateView;
    /// `callback` runs once it is hidden.
    void DeactivateView(Action callback);

    void CheckIfNoEventAvailable();
    const std::vector<Ref<UIEventBanner>>& getEventsBanner() const { return events; }
    Ref<UiStageView> StagePanel() const { return stagePanel; }
    using BaseMenuView::SetBackButtonText;

    void Describe(Description& description) override;

private:
    void CheckIfNeedToOpenStageView();
    void ShowNoEventAvailable();
    void ShowList();

    Ref<IEventsController> eventsController;
    Ref<Object> bannerContainer;  ///< Holds only banners: any active child counts as an event.
    Template bannerTemplate;
    Ref<CanvasGroup> bannerParent;
    Ref<UiStageView> stagePanel;
    Action deactiveCallback;
    std::vector<Ref<UIEventBanner>> events;
    std::string lastOpenEventID;
    int difficulty = 0;
    Action backCallback;
};

}  // namespace strivix
