/*
 * Shows one popup in one of three layouts and takes the player where its button leads.
 * InitializeView stores the data, connects the buttons and calls SetData, which shows the
 * container for the popup's type, fills it and records the popup as shown. Every way out passes
 * through Close(), which succeeds once and lets the caller go on to a link, a purchase or the
 * closing analytics. The offer layout also runs a countdown to the popup's end date.
 */
#include "liveops/popups/popup_panel_view.h"

#include "app/i_controller_manager.h"
#include "app/localisation/image_localization.h"
#include "app/localisation/translate.h"
#include "app/ui/countdown.h"
#include "app/ui/currency_counter.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/server_time.h"
#include "economy/shop/popup_panel_item_view.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "liveops/popups/i_top_popup_controller.h"
#include "liveops/ticking.h"
#include "menus/i_dashboard_controller.h"
#include "menus/i_gamemodes_controller.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

using Layout = IPopupPanelController::PopupPanelType;

// Ties a link from the popup's data to the menu call that follows it.
struct Jump {
    std::string_view link;
    const char* screenName;  ///< For analytics.
    void (*open)(IDashboardController& menu);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Links are compared exactly, including case. A new destination in the menu needs only
// a row here.
constexpr Jump kJumps[] = {
    {"STORE_LOOTBOX", "Store", [](auto& menu) { menu.OpenStore(StoreWindow::LOOTBOX); }},
    {"JUMP_TO_STORE_SELOOTBOX", "Store", [](auto& menu) { menu.OpenStore(StoreWindow::SE_LOOTBOX); }},
    {"JUMP_TO_STORE_COINS", "Store", [](auto& menu) { menu.OpenStore(StoreWindow::COINS); }},
    {"JUMP_TO_STORE_GEMS", "Store", [](auto& menu) { menu.OpenStore(StoreWindow::TOKENS); }},
    {"JUMP_TO_DAILY_REWARDS", "DailyRewards", [](auto& menu) { menu.OpenDailyRewards(); }},
    {"JUMP_TO_EVENTS", "Events", [](auto& menu) { menu.OpenEvents(); }},
    {"JUMP_TO_HUB", "Hub", [](auto& menu) { menu.OpenFerrovaMarket(); }},
    {"JUMP_TO_LOCKER", "Locker", [](auto& menu) { menu.OpenClubManagement(); }},
    {"JUMP_TO_MISSIONS", "Missions", [](auto& menu) { menu.OpenMission(); }},
    {"JUMP_TO_OFFERS", "Offers", [](auto& menu) { menu.OpenPopupsView(); }},
    {"JUMP_TO_AVATAR_CUSTOMIZATION", "AvatarCustomization", [](auto& menu) { menu.OpenAvatarCustomization(); }},
};

void GoToScreen(const IControllerManager& hub, std::string_view link) {
    // Handled apart from the table because it opens through the game modes controller, while the
    // table's calls all take the dashboard controller.
    if (link == "JUMP_TO_PVP") return hub.GetGamemodesController()->OpenOnlineMode("PopUpPanel");
    const auto jump = std::ranges::find(kJumps, link, &Jump::link);
    // A link without a row opens nothing and logs no click.
    if (jump == std::end(kJumps)) return;
    hub.getAnalyticsDataController()->LogButtonClicked("PopupPanel", jump->screenName);
    jump->open(*hub.getDashboardController());
}

// A colour that cannot be parsed falls back to the initial one rather than to the part's current
// one, so a tint from an earlier fill does not linger.
void Tint(Ref<Graphic> part, std::string_view htmlColor, Color initial) {
    part->SetColor(ParseColor(htmlColor).value_or(initial));
}

}  // namespace

ENGINE_COMPONENT(PopupPanelView);

void PopupPanelView::Describe(Description& description) {
    BaseMenuView::Describe(description);
    ENGINE_FIELDS(description, _offerContainer, _offerItemsContainer, _offerTimerContainer, _offerBackground,
                  _offerTimerText, _offerDescriptionText, _offerPopupPanelItemPrefab);
    ENGINE_FIELDS(description, _clickableImageContainer, _clickableImageBackground, _clickableImage,
                  _clickableImageButton, _imageLocalization);
    ENGINE_FIELDS(description, _buttonTypeContainer, _buttonTypeBackground, _buttonTypeImage, _buttonTypeButton,
                  _buttonTypeDescriptionImageBackground, _buttonTypeButtonImageBackground, _buttonTypeDescriptionText,
                  _buttonTypeButtonText);
    ENGINE_FIELDS(description, _buttonTypeDescriptionTextInitialColor,
                  _buttonTypeDescriptionImageBackgroundInitialColor, _buttonTypeButtonTextInitialColor,
                  _buttonTypeButtonImageBackgroundInitialColor);
}

void PopupPanelView::InitializeView(Ref<CanvasGroup> view, IControllerManager* controllerManager,
                                    Shared<PopupPanelData> popupPanelData) {
    // Stored first, because SetData and the click handlers all read it.
    _popupPanelData = popupPanelData;
    BaseMenuView::InitializeView(view, controllerManager);
    SubscribeToEvents();
    _clickableImageButton->SetOnClick({this, &PopupPanelView::OnClickableImageClicked});
    _buttonTypeButton->SetOnClick({this, &PopupPanelView::OnButtonTypeButtonClicked});
    ActivateView();
    SetData();
    CurrencyCounter::RefreshAll();
}

// ---- The layouts

Picture PopupPanelView::RemoteImage(const std::string& key) const {
    return controllerManager->getAddressableController()->getImageData(key);
}

void PopupPanelView::SetData() {
    const auto layout = static_cast<Layout>(_popupPanelData->type);
    // At most one container is left active. A type outside the three hides them all, and the
    // switch below then fills nothing.
    _offerContainer->SetActive(layout == Layout::FOOTBALL_STAR_PRESENTATION);
    _clickableImageContainer->SetActive(layout == Layout::CLICKABLE_IMAGE);
    _buttonTypeContainer->SetActive(layout == Layout::BANNER_WITH_BUTTON);
    // A countdown from an earlier fill would go on writing to the timer's text; FillOffer starts a
    // fresh one.
    _timerCountDown.Stop();
    switch (layout) {
        case Layout::FOOTBALL_STAR_PRESENTATION: FillOffer(); break;
        case Layout::CLICKABLE_IMAGE: FillClickableImage(); break;
        case Layout::BANNER_WITH_BUTTON: FillBanner(); break;
    }
    SetBackButtonText(Translate(_popupPanelData->title));
    // Recorded however the popup was opened, be it by link, by hand or by the ordinary search.
    controllerManager->GetPopupPanelController()->SavePopupPanelDataAsShown(_popupPanelData->id);
}

void PopupPanelView::FillOffer() {
    _offerBackground->SetPicture(RemoteImage(_popupPanelData->bgImage));
    _offerDescriptionText->SetText(Translate(_popupPanelData->description));
    // Items from an earlier fill must go first, or the new ones would be added after them.
    _offerItemsContainer->DestroyChildren();
    for (const PopupPanelItemData& item : _popupPanelData->items) {
        // Each item is handed this view along with its data, and the view offers the two purchase
        // calls below.
        Instantiate<PopupPanelItemView>(_offerPopupPanelItemPrefab, _offerItemsContainer)
            ->Initialize(controllerManager, item, this);
    }
    _timerCountDown = StartRoutine(PopupTimerCountDown());
}

// The time left is worked out once, at the start, against server time: an end at 18:00 seen at
// 17:30 counts down from 30 minutes. When the count is over the timer is hidden, but the popup
// stays open.
Routine PopupPanelView::PopupTimerCountDown() {
    const auto end = DateTime::ParseExact(_popupPanelData->endDateTime, kYearFirstPattern);
    const auto show = [this](TimeSpan left) { _offerTimerText->SetText(Countdown::Full(left)); };
    _offerTimerContainer->SetActive(true);
    // An unreadable end date skips the count, so the timer is hidden again at once.
    if (end) co_await TickDown(*end - ServerTime::GetCurrentTimeUTC(), {this, show});
    _offerTimerContainer->SetActive(false);
}

void PopupPanelView::FillClickableImage() {
    _clickableImageBackground->SetPicture(RemoteImage(_popupPanelData->bgImage));
    // If there is no banner picture to be had, the image keeps the one it already has.
    if (const Picture banner = RemoteImage(_popupPanelData->bannerImage)) _clickableImage->SetPicture(banner);
    // The base name must be set before the two loads, which take no name of their own.
    _imageLocalization->SetBaseName(_popupPanelData->bannerImage);
    _imageLocalization->LoadLocal();
    _imageLocalization->LoadFromRemote();
}

void PopupPanelView::FillBanner() {
    // This layout uses only the first item. With no items a default one stands in, so the text and
    // colours below can still be read.
    const PopupPanelItemData item =
        _popupPanelData->items.empty() ? PopupPanelItemData() : _popupPanelData->items.front();
    _buttonTypeBackground->SetPicture(RemoteImage(_popupPanelData->bgImage));
    _buttonTypeImage->SetPicture(RemoteImage(_popupPanelData->bannerImage));
    _buttonTypeDescriptionText->SetText(Translate(_popupPanelData->description));
    // An empty key is not looked up; the button is simply left without text.
    _buttonTypeButtonText->SetText(item.buttonText.empty() ? "" : Translate(item.buttonText));

    Tint(_buttonTypeDescriptionText, item.descriptionColorText, _buttonTypeDescriptionTextInitialColor);
    Tint(_buttonTypeDescriptionImageBackground, item.descriptionColorBackground,
         _buttonTypeDescriptionImageBackgroundInitialColor);
    Tint(_buttonTypeButtonText, item.buttonColorText, _buttonTypeButtonTextInitialColor);
    Tint(_buttonTypeButtonImageBackground, item.buttonColorBackground, _buttonTypeButtonImageBackgroundInitialColor);
}

// ---- Leaving

bool PopupPanelView::Close() {
    if (IsClosing()) return false;
    // Lets the top notices appear again after TryShowAnyPopup had them refused. It is harmless for
    // popups opened by id, which did not set it.
    controllerManager->getTopPopupController()->SetPopupNotShow(false);
    UnsubscribeFromEvents();
    // The panel lets touches through from here on, so it does not hold them up while it goes away.
    parentPanel->SetBlocksTouches(false);
    DeactivateView();
    return true;
}

void PopupPanelView::OnBackPressed() {
    // Only the back button reports a close. Leaving by a link or a purchase does not come through
    // here.
    if (Close()) controllerManager->GetPopupPanelController()->TrySendPopupPanelCloseAnalytic();
}

void PopupPanelView::OnClickableImageClicked() {
    FollowLink(Layout::CLICKABLE_IMAGE);
}

void PopupPanelView::OnButtonTypeButtonClicked() {
    FollowLink(Layout::BANNER_WITH_BUTTON);
}

// Each layout's button acts only in its own layout.
void PopupPanelView::FollowLink(IPopupPanelController::PopupPanelType layout) {
    // Close() comes last on purpose: with the wrong layout or no items the earlier tests stop
    // first, and the popup stays open.
    if (_popupPanelData->type != static_cast<int>(layout) || _popupPanelData->items.empty() || !Close()) return;
    // Only the first item's link counts. With JUMP_TO_HUB first and JUMP_TO_EVENTS second, the tap
    // opens the hub.
    GoToScreen(*controllerManager, _popupPanelData->items.front().linkToId);
}

void PopupPanelView::ClickPurchaseLootBoxInStore(const std::string& lootBoxId) {
    // The popup closes before the controller leaves for the store, and a repeated tap does not
    // open the store twice.
    if (Close()) controllerManager->GetPopupPanelController()->PurchaseLootBoxInStore(lootBoxId);
}

void PopupPanelView::ClickPurchaseStarInHub(const std::string& starId) {
    if (Close()) controllerManager->GetPopupPanelController()->PurchaseStarInHub(starId);
}

}  // namespace strivix
