/*
 * Picks which promotional popup to open, opens it, and reports what the player does with it. A
 * pending deep link takes precedence; otherwise the popups from the data provider are tried in
 * order against tutorial progress, build, dates, country and the time they were last shown. The
 * shortcuts close the menu screens before opening the place of purchase. The id of the last tapped
 * item is kept between calls, so that a later purchase or close can be matched to it.
 */
#include "liveops/popups/popup_panel_controller.h"

#include "app/i_controller_manager.h"
#include "app/records/popup_panel_data.h"
#include "app/ui/view_resource.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/list_helpers.h"
#include "app/utilities/server_time.h"
#include "economy/market/i_ferrova_market_controller.h"
#include "economy/shop/store_view.h"
#include "engine/core/format.h"
#include "engine/core/text.h"
#include "liveops/popups/i_top_popup_controller.h"
#include "liveops/popups/popup_panel_view.h"
#include "match/tutorial/tutorial_manager.h"
#include "menus/common/navigation.h"
#include "platform/device.h"
#include "platform/services.h"
#include "protocol/accounts.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

bool IsOffer(const PopupPanelData& popup) {
    return popup.type == static_cast<int>(IPopupPanelController::PopupPanelType::FOOTBALL_STAR_PRESENTATION);
}

/// Offers wait until the player knows the store.
bool IsPlayerReadyFor(const PopupPanelData& popup) {
    return !IsOffer(popup) ||
           TutorialManager::instance->IsTutorialCompleted(TutorialManager::TutorialIds::SHOP_FREE_LOOTBOX);
}

// An empty version or an empty list of systems sets no limit. A version must match the app's text
// exactly, so "1.2" does not admit "1.2.0", while the system's name may be in any case.
bool IsForThisBuild(const PopupPanelData& popup) {
    if (!popup.gameVersion.empty() && popup.gameVersion != platform::Get().device.Info().appVersion) return false;
    const auto isOurs = [](const std::string& system) { return EqualsIgnoreCase(system, "ANDROID"); };
    return popup.operativeSystems.empty() || std::ranges::any_of(popup.operativeSystems, isOurs);
}

// Takes a screen that may be null or inactive, and then does nothing.
void CloseIfShown(Ref<CanvasGroup> screen) {
    if (screen && screen->Self()->IsActive()) screen->Self()->Get<UIBasePanel>()->DeactivateView();
}

}  // namespace

// ---- Choosing

bool PopupPanelController::IsMeantForPlayer(const PopupPanelData& popup) const {
    const Ref<IPlayfabDataProvider> provider = _controllerManager->getPlayfabDataProvider();
    if (!IsForThisBuild(popup) || !provider->IsWithinRange(popup.startDateTime, popup.endDateTime)) return false;
    const auto location = provider->GetLastLocation();
    // No countries means everywhere. When countries are listed, a player whose location is unknown
    // is turned away.
    return popup.countries.empty() || (location && Contains(popup.countries, location->countryCode));
}

// The first popup that passes wins, so the order of the data is the order of priority.
Shared<PopupPanelData> PopupPanelController::GetValidPopupPanelDataToShow() const {
    const Ref<IPlayfabDataProvider> provider = _controllerManager->getPlayfabDataProvider();
    for (const Shared<PopupPanelData>& popup : provider->GetPopupPanelData()) {
        if (!IsPlayerReadyFor(*popup) || !IsMeantForPlayer(*popup)) continue;
        // Each popup has its own record: id 5 is looked up under "PopupPanel_5".
        const std::string key = "PopupPanel_" + ToText(popup->id);
        // Without a record the popup has yet to be shown, so no waiting time applies.
        if (!provider->HasKey(key)) return popup;
        const auto lastShown = DateTime::ParseExact(provider->GetString(key), kYearFirstPattern);
        if (!lastShown) break;
        // With secondsToShow at 3600 and a last showing at 12:00:00, the popup is due again just
        // after 13:00:00; at 13:00:00 exactly it is still held back.
        if (ServerTime::GetCurrentTimeUTC() > lastShown->AddSeconds(popup->secondsToShow)) return popup;
    }
    return nullptr;
}

std::vector<Shared<PopupPanelData>> PopupPanelController::GetAllValidPopupPanelDataForFootballStarPresentation() {
    // A copy of the list, so erasing from it leaves the provider's own list whole. The popups
    // themselves are shared. Tutorial progress is not considered here.
    auto offers = _controllerManager->getPlayfabDataProvider()->GetPopupPanelData();
    std::erase_if(offers, [this](const auto& popup) { return !IsOffer(*popup) || !IsMeantForPlayer(*popup); });
    return offers;
}

// ---- Showing

void PopupPanelController::TryShowAnyPopup() {
    // Reading the link also uses it up. With 7 pending, this call tries popup 7 and leaves 0, so
    // the next call goes back to the ordinary search.
    const int linked = std::exchange(popupPanelIdFromDeepLink, 0);
    const Shared<PopupPanelData> popup =
        linked > 0 ? _controllerManager->getPlayfabDataProvider()->GetPopupPanelDataById(linked)
                   : GetValidPopupPanelDataToShow();
    // The search has already tested readiness, but a linked popup has not been tested. One that
    // fails here opens nothing, and its link is spent all the same.
    if (!popup || !IsPlayerReadyFor(*popup)) return;

    const Ref<ITopPopupController> topPopups = _controllerManager->getTopPopupController();
    topPopups->HideCurrentPopUp();
    // The top notices stay refused until PopupPanelView::Close() lifts this, so it is set only
    // once a popup is certain to be opened.
    topPopups->SetPopupNotShow(true);
    Show(popup, linked > 0 ? PopupPanelWayToOpen::DEEPLINK : PopupPanelWayToOpen::TIMEOUT);
}

// Unlike TryShowAnyPopup, this neither tests tutorial progress nor holds back the top notices.
void PopupPanelController::TryShowPopupById(int popupPanelId, PopupPanelWayToOpen wayToOpen) {
    const auto popup = _controllerManager->getPlayfabDataProvider()->GetPopupPanelDataById(popupPanelId);
    if (popup) Show(popup, wayToOpen);
}

void PopupPanelController::Show(Shared<PopupPanelData> popup, PopupPanelWayToOpen wayToOpen) {
    OpenScreen<PopupPanelView>(_controllerManager->getViewResource()->POPUP_PANEL_VIEW, _controllerManager, popup);
    SendPopupPanelOpenEvent(wayToOpen);
}

void PopupPanelController::SavePopupPanelDataAsShown(int popupPanelId) {
    _controllerManager->getPlayfabDataProvider()->SavePopupPanelDataAsShown(popupPanelId);
}

// ---- Shortcuts

void PopupPanelController::LeaveFor(const std::string& screenName) {
    // Either screen may be the one in front, so both are tried; the one that is not active is left
    // alone.
    const Ref<ViewResource> screens = _controllerManager->getViewResource();
    CloseIfShown(screens->POPUPS_PANEL_VIEW);
    CloseIfShown(screens->DASHBOARD_UI_PANEL);
    _controllerManager->getAnalyticsDataController()->LogButtonClicked("PopupPanel", screenName);
}

void PopupPanelController::PurchaseLootBoxInStore(const std::string& lootBoxId) {
    LeaveFor("Store");
    OpenScreen<StoreView>(_controllerManager->getViewResource()->STORE_VIEW, _controllerManager, StoreWindow::LOOTBOX,
                          Action(), lootBoxId, /*executeShopFTUE=*/false);
}

void PopupPanelController::PurchaseStarInHub(const std::string& starId) {
    LeaveFor("HUB");
    // The star's id goes along to the market, with the dashboard given as the next screen.
    _controllerManager->getFerrovaMarketController()->OpenAsTheMenuOffers(ClubManagerNextScreen::DASHBOARD, starId);
}

void PopupPanelController::OpenDashboardPanel() {
    ReturnToDashboard(_controllerManager);
}

// ---- Analytics

void PopupPanelController::SendPopupPanelOpenEvent(PopupPanelWayToOpen wayToOpen) {
    _controllerManager->getAnalyticsController()->TrackEvent("PopupPanelOpen", {{"WayToShow", ToText(wayToOpen)}});
}

void PopupPanelController::SendPopupPanelInteractionAnalytic(const std::string& itemInteractedId) {
    // Remembered for two later checks: whether a purchase was of this item, and whether the popup
    // closed without a tap.
    _itemInteractedId = itemInteractedId;
    _controllerManager->getAnalyticsController()->TrackEvent("PopupPanelInteraction");
}

void PopupPanelController::TrySendPopupPanelInteractionWithBuyAnalytic(const std::string& itemBought) {
    // The test for empty matters because no interaction also leaves an empty id, and the two would
    // compare as equal. With "A" tapped, buying "A" is reported and buying "B" is not.
    if (itemBought.empty() || itemBought != _itemInteractedId) return;
    _controllerManager->getAnalyticsController()->TrackEvent("PopupPanelBuyFromInteraction");
}

void PopupPanelController::TrySendPopupPanelCloseAnalytic() {
    if (_itemInteractedId.empty())
        _controllerManager->getAnalyticsController()->TrackEvent("PopupPanelCloseWithoutInteraction");
    // Clears the mark in both cases, so a tap in one popup is not credited to the next.
    AnalyticProcess_UnmarkAsInteracted();
}

}  // namespace strivix
