/*
 * Builds one banner for each special event that the data provider returns, and switches the screen
 * between that list and the stage view of a single event. The controller's currentEventID and
 * currentDifficulty carry the player's choice across a trip to another screen: they are read when
 * the view is built, and the id is cleared on back together with lastOpenEventID. Leaving goes
 * through DeactivateView, which empties the list and keeps its callback until OnDeactivated runs
 * it.
 */
#include "liveops/events/ui_event_view.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/special_events.h"
#include "app/ui/alert_view.h"
#include "app/ui/currency_counter.h"
#include "app/ui/view_resource.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"
#include "liveops/events/i_events_controller.h"
#include "liveops/events/ui_event_banner.h"
#include "liveops/events/ui_stage_view.h"
#include "match/game_controller.h"
#include "match_ui/pre_match/playpopup.h"
#include "menus/i_dashboard_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr char kTitleKey[] = "special.events";

}  // namespace

ENGINE_COMPONENT(UiEventView);

void UiEventView::Describe(Description& description) {
    BaseMenuView::Describe(description);
    ENGINE_FIELDS(description, bannerContainer, bannerTemplate, bannerParent, stagePanel);
}

void UiEventView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* hub, Action back) {
    GameController::specificAvatarData = nullptr;
    backCallback = std::move(back);
    eventsController = hub->getEventsController();
    BaseMenuView::InitializeView(parentPanel, hub, AnimationType::FADE, Ease::OutSine, Ease::InSine, kFadeSeconds);

    // Banners of an earlier initialisation would otherwise stay beside the new ones, and a search
    // by id could stop at an old one.
    events.clear();
    bannerContainer->DestroyChildren();
    for (const Shared<SpecialEvents>& event : hub->getPlayfabDataProvider()->getSpecialEvents(true)) {
        const Ref<UIEventBanner> banner = Instantiate<UIEventBanner>(bannerTemplate, bannerContainer);
        banner->Self()->SetName(Format("Banner{0}", events.size()));
        banner->Init(hub, event, stagePanel, bannerParent);
        events.push_back(banner);
    }
    ShowList();
    ActivateView();
    // Comes last because it searches `events`, and because UiStageView::Init puts the event's name
    // on the back button, which a later ShowList would overwrite.
    CheckIfNeedToOpenStageView();
}

void UiEventView::ShowList() {
    bannerParent->SetAlpha(1);
    bannerParent->SetBlocksTouches(true);
    SetBackButtonText(Translate(kTitleKey));
}

void UiEventView::CheckIfNeedToOpenStageView() {
    // A pending id on the controller replaces the remembered one together with its difficulty.
    // When it is empty, the event remembered from an earlier call is tried again.
    if (!eventsController->currentEventID.empty()) {
        lastOpenEventID = eventsController->currentEventID;
        difficulty = eventsController->currentDifficulty;
    }
    if (lastOpenEventID.empty()) return;
    for (const Ref<UIEventBanner>& banner : events) {
        if (banner && banner->SpecialEvents()->unique_id == lastOpenEventID) {
            // The title data may have dropped the difficulty entered last while the player was elsewhere.
            const int difficulties = static_cast<int>(banner->SpecialEvents()->difficulty.size());
            // With 3 difficulties, 0 to 2 are kept, while -1 or 3 becomes 0. With none there is no
            // index to open, so the list stays.
            if (difficulty < 0 || difficulty >= difficulties) difficulty = 0;
            if (difficulties == 0) return;
            return banner->ShowStageView(difficulty, 0);
        }
    }
}

void UiEventView::OnActivated() {
    BaseMenuView::OnActivated();
    SubscribeToEvents();
    CurrencyCounter::RefreshAll();
    // While a stage view is up, the check waits for OnBackPressed, which makes it after returning
    // to the list.
    if (!stagePanel->Self()->IsActive()) CheckIfNoEventAvailable();
}

void UiEventView::OnBackPressed() {
    // Another press during the closing would call DeactivateView again and replace the callback
    // still waiting in deactiveCallback.
    if (IsClosing()) return;
    // Both ids must go, or the next InitializeView would reopen the stage view that the player has
    // just left.
    lastOpenEventID.clear();
    eventsController->currentEventID.clear();
    if (stagePanel->Self()->IsActive()) {
        stagePanel->Hide();
        ShowList();
        CheckIfNoEventAvailable();
        return;
    }
    DeactivateView(Action(this, [this] {
        // The callback is moved out of the member before it is called, so it runs once even if it
        // leads back into this view.
        if (backCallback) return std::exchange(backCallback, {})();
        eventsController->OpenDashboardPanel();
    }));
}

void UiEventView::DeactivateView(Action callback) {
    // Stored before the base begins to close, because OnDeactivated takes it from the member.
    deactiveCallback = std::move(callback);
    bannerContainer->DestroyChildren();
    events.clear();
    stagePanel->Hide();
    // The pre-match popup goes back to where the menu keeps it, just in front of this screen.
    if (const Ref<Playpopup> popup = controllerManager->getDashboardController()->GetPlaypopup()) {
        const Ref<Object> screen = parentPanel->Self();
        // A popup held elsewhere keeps its parent. If the screen has sibling index 3, the popup is
        // given index 4.
        if (popup->Self()->IsWithin(screen)) {
            popup->Self()->SetParent(screen->Parent(), Keep::LocalPose);
            popup->Self()->SetSiblingIndex(screen->SiblingIndex() + 1);
        }
    }
    BaseMenuView::DeactivateView();
}

void UiEventView::OnDeactivated() {
    BaseMenuView::OnDeactivated();
    UnsubscribeFromEvents();
    std::exchange(deactiveCallback, {})();
}

void UiEventView::CheckIfNoEventAvailable() {
    for (const Ref<Object>& banner : bannerContainer->Children()) {
        // Destroyed banners may still be listed among the children, and counting one would
        // suppress the alert.
        if (banner->IsActiveInScene() && !banner->IsDoomed()) return;
    }
    ShowNoEventAvailable();
}

void UiEventView::ShowNoEventAvailable() {
    // Confirming takes the same path as back, which closes the screen when the stage panel is
    // hidden.
    AlertView::ShowPopupWithOneOption(Translate("no.event.available.header"), Translate("no.event.available.desc"),
                                      {this, &UiEventView::OnBackPressed});
}

}  // namespace strivix
