/*
 * Tells the player that a currency has run short and offers a way to get more. Each public
 * function chooses text keys, a picture and an action, and the shared Show builds the popup from
 * them. Coins and tokens lead to the store's own handlers, while event currency leads out of the
 * store to the events screen.
 */
#include "economy/shop/shortage_popups.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/records/special_events.h"
#include "app/ui/overlay_view.h"
#include "app/ui/ui_generic_two_button_popup.h"
#include "app/ui/view_resource.h"
#include "economy/shop/store_view.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget.h"
#include "menus/i_dashboard_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// The keys of a popup's texts and picture.
struct Shortage {
    // These are views that own no text. Show uses them up before it returns, so they must not be
    // captured by the button actions, which run later.
    std::string_view header, description, dismiss, remedy, picture;
};

Ref<StoreView> Store(IControllerManager* hub) {
    return hub->getViewResource()->STORE_VIEW->Self()->Get<StoreView>();
}

void Show(IControllerManager* hub, Ref<Object> card, const Shortage& keys, Action remedy = {}) {
    // The popup is placed under the root canvas and not under the card, so the card must have a
    // Widget through which to find it.
    const auto popup =
        Instantiate<UiGenericTwoButtonPopup>(OverlayView::GetGenricPopup(), card->Get<Widget>()->RootCanvas()->Self());
    // Captures copies, since the click comes after Show has returned. The popup is destroyed
    // before the remedy runs, so it is not left over the screen that opens.
    const auto accept = [popup, remedy] {
        popup->Destroy();
        remedy();
    };
    // An empty remedy gives the second button an empty caption, whatever the remedy key says.
    popup->Show(Translate(keys.header), Translate(keys.description), Translate(keys.dismiss),
                remedy ? Translate(keys.remedy) : "", hub->getAddressableController()->getImageData(keys.picture),
                {popup, &UiGenericTwoButtonPopup::Destroy}, {popup, accept}, {}, /*showCross=*/false);
}

// The store is looked up when the button is clicked, not when the popup is made. It is told to
// close before the events panel is asked for.
void LeaveForEvents(IControllerManager* hub) {
    Store(hub)->OnClickDCChest();
    Store(hub)->DeactivateView(/*direct=*/true);
    hub->getDashboardController()->OpenEventPanel("", /*difficulty=*/0);
}

}  // namespace

void ShowInsufficientCoinPopup(IControllerManager* hub, Ref<Object> card) {
    Show(hub, card,
         {"insufficient.game.coins", "insufficient.game.coins.for.purchase", "cancel", "get.coins", "GameCoin_Warning"},
         {Store(hub), &StoreView::OnClickgameCoins});
}

void ShowInsufficientTokenPopup(IControllerManager* hub, Ref<Object> card) {
    Show(hub, card,
         {"insufficient.game.tokens", "do.not.have.sufficient.token", "cancel", "get.tokens", "GameGems_Warning"},
         {Store(hub), &StoreView::OnClickTokens});
}

void ShowInsufficientDynamicCurrencyPopup(IControllerManager* hub, Ref<Object> card,
                                          const DynamicCurrencyData& currency) {
    constexpr std::string_view kHeader = "insufficient.game.dynamic.currency";
    // Falls back to the currency's normal picture when it has no warning picture. Both keys belong
    // to the currency record, so no copy is needed during this call.
    const std::string& picture =
        currency.currencyWarningImageKey.empty() ? currency.currencyImageKey : currency.currencyWarningImageKey;
    const auto events = hub->getPlayfabDataProvider()->getSpecialEvents(/*refreshRequired=*/false);
    // No listed event uses this currency, so there is nowhere to send the player and the popup
    // gets no remedy.
    if (!FindBy(events, &SpecialEvents::dynamicCurrencyId, currency.id)) {
        return Show(hub, card, {kHeader, "event.not.active", "ok", "", picture});
    }

    const bool inMenu = bool(hub->getViewResource()->DASHBOARD_UI_PANEL);  // A match has no events screen to go to.
    // Outside the menu the action is empty, so Show leaves out the caption even though its key is
    // passed.
    Show(hub, card, {kHeader, "do.not.have.sufficient.dynamic.currency", "cancel", "get.dynamic.currency", picture},
         inMenu ? Action(card, [hub] { LeaveForEvents(hub); }) : Action());
}

}  // namespace strivix
