/*
 * Fills the menu's two carousels, one with special events and one with offers, and opens the
 * screen behind each. Both lists are turned into banners with a picture and a translated text,
 * then handed to the button's Initialize, which starts again at the first one. A press reports the
 * banner event, leaves the menu and opens the matching panel. The events carousel is filled only
 * while its button is live, whereas the offers button is switched on or off here according to its
 * list.
 */
#include "app/constants.h"
#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/records/popup_panel_data.h"
#include "app/records/special_events.h"
#include "app/ui/view_resource.h"
#include "app/utilities/date_rules.h"
#include "economy/shop/popups_panel_view.h"
#include "liveops/events/ui_event_view.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "match/game_controller.h"
#include "match/tutorial/tutorial_manager.h"
#include "menus/common/navigation.h"
#include "menus/dashboard/dashboard_view.h"
#include "menus/dashboard/multi_image_button.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

// Both carousels report this same event. The click logged afterwards, with its own label, tells
// them apart.
constexpr char kBannerClicked[] = "EventBannerClicked";

// Both times are read as UTC. An event that is already over fails the test just like one that has
// yet to start.
bool IsEventStarted(const Shared<SpecialEvents>& event) {
    using namespace GeneralUtilities;
    return IsWithinDateRange(ConvertToDateTime(event->startTime, /*isUTC=*/true),
                             ConvertToDateTime(event->endTime, /*isUTC=*/true));
}

/// A fixed event stands alone, even before it starts.
std::vector<Shared<SpecialEvents>> Featured(std::vector<Shared<SpecialEvents>> events) {
    if (const auto fixed = FindBy(events, &SpecialEvents::isFixedInCarousel, true)) return {fixed};
    // With no fixed event, those outside their dates are dropped: of three events with one
    // running, one remains. The list was passed by value, so the caller's own list is not
    // shortened.
    std::erase_if(events, std::not_fn(IsEventStarted));
    return events;
}

MultiImageButtonData Banner(const IControllerManager& hub, const std::string& imageKey, const std::string& textKey) {
    return {hub.getAddressableController()->getImageData(imageKey), Translate(textKey)};
}

// Both tutorials must be completed. Until then the offers list stays empty and its button is
// switched off.
bool IsReadyForOffers() {
    using enum TutorialManager::TutorialIds;
    return TutorialManager::instance->IsTutorialCompleted(FIRST_MATCH) &&
           TutorialManager::instance->IsTutorialCompleted(SHOP_FREE_LOOTBOX);
}

}  // namespace

void DashboardView::InitializeMultiImageButtons() {
    InitializeEventsButton();
    InitializePopupsPanelButton();
}

void DashboardView::InitializeEventsButton() {
    std::vector<MultiImageButtonData> banners;
    for (const auto& event : Featured(Hub().getPlayfabDataProvider()->getSpecialEvents(true))) {
        banners.push_back(Banner(Hub(), event->event_banner_Id, event->event_name));
    }
    // While the guidance hides it, it stays hidden.
    if (banners.empty() || _eventsButton->IsLive()) _eventsButton->Initialize(std::move(banners));
}

void DashboardView::InitializePopupsPanelButton() {
    std::vector<MultiImageButtonData> banners;
    if (IsReadyForOffers()) {
        for (const auto& offer :
             Hub().GetPopupPanelController()->GetAllValidPopupPanelDataForFootballStarPresentation()) {
            banners.push_back(Banner(Hub(), offer->bannerImage, offer->title));
        }
    }
    // The object must be switched on before Initialize, which starts the turning only on a live
    // object. In the opposite order the first banner would appear and never change.
    _popupsButton->Self()->SetActive(!banners.empty());
    _popupsButton->Initialize(std::move(banners));
}

void DashboardView::OnEventsButtonClick() {
    Analytics().LogEvent(kBannerClicked);
    OpenEvents();
}

void DashboardView::OpenEvents() {
    // A static value that outlives this view, so it is reset before the screen opens.
    // OpenEventView called by itself leaves it as it is.
    GameController::teamSelected = 0;
    OpenEventView({}, 0, /*direct=*/false);
}

void DashboardView::OpenEventView(const std::string&, int, bool direct) {
    Leave(direct);
    LogClick(Constants::EVENTS_LANDING_ANALYTICS_LABEL);
    OpenScreen<UiEventView>(Hub().getViewResource()->EVENT_PANEL, &Hub(), Action());
}

void DashboardView::OnPopupsButtonClick() {
    Analytics().LogEvent(kBannerClicked);
    OpenPopupsView();
}

void DashboardView::OpenPopupsView() {
    Leave();
    LogClick("Popups");
    OpenScreen<PopupsPanelView>(Hub().getViewResource()->POPUPS_PANEL_VIEW, &Hub());
}

}  // namespace strivix
