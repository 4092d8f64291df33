/*
 * Holds the steps between a reward screen and what it offers: a rewarded video, a popup about
 * missing tokens, the token store and the career level being played. The functions keep no state
 * of their own; outcomes come back through the actions passed in or the returned values.
 */
#include "match_ui/rewards/offers.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/ui/alert_view.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_generic_two_button_popup.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "economy/shop/store_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget.h"
#include "liveops/ads/ads.h"
#include "match/game_controller.h"
#include "services/assets/addressable_controller.h"

namespace strivix {

void WatchRewardedVideo(const std::string& placement, Action onWatched) {
    const Owner owner = onWatched.GetOwner();
    // Dropping the owner's earlier handler first means that asking twice still pays once. Both
    // handlers are in place before the video is requested, so even an immediate result finds them.
    Ads::OnAdResult.RemoveAll(owner);
    Ads::OnAdResult.Add(owner, [owner, onWatched](bool success) {
        Ads::OnAdResult.RemoveAll(owner);
        XDebug::Log("Ad Result success: " + ToText(success), Mask::Ads);
        if (success) return onWatched();
        AlertView::ShowPopupWithNoOption(Translate("no.ads.found"), Translate("no.ads.found.try.after.sometime"));
    });
    Ads::OnAdDimished.RemoveAll(owner);
    Ads::OnAdDimished.Add(owner, [owner] { Ads::OnAdResult.RemoveAll(owner); });  // Or any later video would pay.
    Ads::ShowRewarded(placement);
}

Ref<UiGenericTwoButtonPopup> OfferTokenStore(Ref<Object> screen, std::string_view textKey, const Picture& picture,
                                             Action onGetTokens) {
    const auto popup = Instantiate<UiGenericTwoButtonPopup>(OverlayView::GetGenricPopup(),
                                                            screen->Get<Widget>()->RootCanvas()->Self());
    const auto getTokens = [popup, onGetTokens] {
        // The popup goes first, so that it is not left lying over whatever onGetTokens opens.
        popup->Destroy();
        onGetTokens();
    };
    popup->Show(Translate("insufficient.game.tokens"), Translate(textKey), Translate("cancel"), Translate("get.tokens"),
                picture, {popup, &UiGenericTwoButtonPopup::Destroy}, {popup, getTokens});
    return popup;
}

bool OpenTokenStore(IControllerManager* hub, Action onClose) {
    const Ref<CanvasGroup> panel = hub->getViewResource()->STORE_VIEW;
    // Without a store, onClose is never run, so the caller must check the result before hiding
    // anything that onClose would bring back.
    if (!panel) return false;
    const Ref<StoreView> store = panel->Self()->Get<StoreView>();
    store->InitializeView(panel, hub, StoreWindow::TOKENS, std::move(onClose));
    store->nextScreen = StoreView::NextScreen::CUSTOM;
    return true;
}

Shared<Level> LoadedCareerLevel(IControllerManager& hub) {
    const Shared<LevelData> career = hub.getAddressableController()->getLevelData();
    // The result is also empty while the level data is not there, so callers must test it.
    return career ? FindBy(career->levels, &Level::levelNo, GameController::loadedlevel) : nullptr;
}

}  // namespace strivix
