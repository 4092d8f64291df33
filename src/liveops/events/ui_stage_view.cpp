/*
 * Shows one special event at one difficulty: texts, picture, tickets, level buttons, rewards and
 * currency, with ways out to the club, the store and a sponsor link. Init must run first, since
 * the other methods read the event, difficulty and controller it stores, and Progress finds the
 * player's record by its save id. SetData then deals with a finished event before it creates the
 * buttons, and SetRewardInfo picks the table of the current level. The pointer and the scroll
 * position follow after short delays. OnDisable ends the bounce, the ticket timer and the ad
 * listening.
 */
#include "liveops/events/ui_stage_view.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/records/game_data.h"
#include "app/records/special_events.h"
#include "app/records/strivix_player.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/ui_event_popup.h"
#include "app/ui/view_resource.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/server_time.h"
#include "app/utilities/x_debug.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"
#include "liveops/events/i_events_controller.h"
#include "liveops/events/ui_event_banner.h"
#include "liveops/events/ui_event_button.h"
#include "liveops/events/ui_event_view.h"
#include "liveops/events/ui_se_reward.h"
#include "match/data/level_data.h"
#include "match/game_controller.h"
#include "match_ui/pre_match/playpopup.h"
#include "menus/i_dashboard_controller.h"
#include "platform/links.h"
#include "platform/services.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr char kRefillPrice[] = "refillEventEnergy";
constexpr int kDefaultRefillPrice = 10;
// The two delays set an order: the scroll position is applied at 0.05 s, and the pointer is placed
// by the buttons' screen positions at 0.1 s.
constexpr float kPointerDelay = 0.1f;
constexpr float kScrollDelay = 0.05f;
constexpr float kBounceHeight = 170;
constexpr float kBounceSeconds = 1;

bool HasTwoTeams(const SpecialEvents& event) {
    return !event.team1.name.empty() && !event.team2.name.empty();
}

}  // namespace

ENGINE_COMPONENT(UiStageView);

void UiStageView::Describe(Description& description) {
    ENGINE_FIELDS(description, eventDesc, eventTimer, eventTicketText, eventTicketCountText, moreTicketText,
                  moreTicketTimerText, adtext, tokenText, adObject, adButton, tokensButton, teamManagementButton,
                  storeButton, _sponsorButtonContainer, _sponsorButton, bannerImg, buttonPanel, scrollRect);
    ENGINE_FIELDS(description, buttonTemplate, levelText, difficultyText, _buttonMatchPerDayTemplate, rewardText,
                  currencyImg, currencyValueText, currencyObj, sEReward, infoBtn, infoPanel, eventPopup);
}

void UiStageView::Init(IControllerManager* hub, Shared<SpecialEvents> specialEvents, int difficulty, int teamSelected) {
    controllerManager = hub;
    eventsData = std::move(specialEvents);
    const Ref<UiEventView> screen = hub->getEventsController()->eventView();
    screen->SetBackButtonText(Translate(eventsData->event_name));
    currentDifficulty = difficulty;
    Self()->SetActive(true);

    // The pre-match popup opens above this screen.
    if (const Ref<Playpopup> popup = hub->getDashboardController()->GetPlaypopup()) {
        // UiEventView::DeactivateView reverses this: a popup found inside the closing screen is
        // moved out to stand beside it.
        popup->Self()->SetParent(hub->getViewResource()->EVENT_PANEL->Self(), Keep::LocalPose);
        popup->Self()->SetAsLastSibling();
    }

    const Ref<IPlayfabDataProvider> provider = hub->getPlayfabDataProvider();
    const auto monetization = provider->GetMonetizationData();
    const auto price = monetization ? FindBy(monetization->gems, &GemsMonetizationData::name, kRefillPrice) : nullptr;
    // The default of 10 applies both when there is no monetisation data and when it has no entry
    // of this name.
    _maxValueRefillEnergyWithTokens = price ? price->cost : kDefaultRefillPrice;
    // Time to regain a full set of tickets from none: 5 tickets at 30 minutes each give 150
    // minutes. The product is taken in double, so it cannot overflow an integer.
    _maxTimeSpan = TimeSpan::FromMinutes(double(eventsData->maxTicket) * eventsData->ticket_regen_time);

    // `at` throws on an index outside the list, so the caller must pass a valid difficulty.
    // UiEventView resets an outdated one to 0 before it asks for the stage view.
    std::string levelKey = eventsData->difficulty.at(currentDifficulty).levelID;
    saveId = eventsData->unique_id;
    // With 0 the static side chosen earlier stays in force and still shapes the keys below.
    if (teamSelected >= 1) GameController::teamSelected = teamSelected;
    if (GameController::teamSelected > 0) {
        // The side goes into both keys, which gives each side its own levels and its own saved
        // progress. With side 2, a levelID of "cup" becomes "cup2".
        levelKey += std::to_string(GameController::teamSelected);
        saveId += std::to_string(GameController::teamSelected);
    }
    // Must follow the completion of saveId, by which Progress looks up the record.
    playerEventDetails = Progress();

    teamManagementButton->SetOnClick({this, &UiStageView::OpenClub});
    adButton->SetOnClick({this, &UiStageView::OnAdWatchClick});
    if (tokensButton) tokensButton->SetOnClick({this, &UiStageView::BuyTicketWithTokens});

    // Needed before SetData, whose CreateButton makes one button for each level in it and none
    // when it is null.
    levelData = hub->getAddressableController()->getLevelEventData(levelKey);
    SetData();
    SetRewardInfo();

    const auto analytics = hub->getAnalyticsDataController();
    // Reported after SetData, which looks for the event's banner. If none matches, the time left
    // is sent as empty text.
    analytics->LogEvent("EventEntered", {{"eventID", eventsData->unique_id},
                                         {"Difficulty", ToText(currentDifficulty)},
                                         {"Time_left", bannerData ? bannerData->getTimeRemaing() : ""}});
    analytics->LogButtonClicked("Events", eventsData->unique_id);
    // The alert does not end Init; the rest of the panel is still set up behind it.
    if (bannerData && bannerData->isEventOver()) ShowEventOver();

    ShowCurrency();
    infoPanel->SetActive(false);
    infoBtn->SetOnClick({this, &UiStageView::OnInfoBtnClicked});
    storeButton->Self()->SetActive(eventsData->rewardForFinished.empty());
    storeButton->SetOnClick({this, &UiStageView::OnCurrencyClicked});
    _sponsorButton->SetOnClick({this, &UiStageView::OnSponsorLinkClicked});
}

bool UiStageView::IsShowing(const std::string& eventId) const {
    // Hide leaves the event stored, so its id alone does not prove that it is on view. Before the
    // first Init there is no event to compare.
    return Self()->IsActive() && eventsData && eventsData->unique_id == eventId;
}

void UiStageView::Hide() {
    Self()->SetActive(false);
}

// Looks the record up by saveId, which may include the side, rather than by the event's own id.
// The record is shared: CheckForEventCompletion changes it in place and then saves through the
// provider.
Shared<SpecialEventsPlayerDifficultyDetails> UiStageView::Progress() const {
    return controllerManager->getPlayfabDataProvider()
        ->GetPlayerDataFromCache()
        ->gameData->GetSpecialEventsPlayerDifficultyDetails(saveId, currentDifficulty);
}

void UiStageView::SetData() {
    // The panel is used for one event after another. Without the reset, an event that has no
    // banner would show the time left of the previous one.
    bannerData = {};
    for (const Ref<UIEventBanner>& banner : controllerManager->getEventsController()->eventView()->getEventsBanner()) {
        if (banner && banner->SpecialEvents()->unique_id == eventsData->unique_id) {
            bannerData = banner;
            break;
        }
    }
    SetEventDescription();
    eventTicketText->SetText(Translate("event.ticket"));
    adtext->SetText(Translate("eventStagePanel.refillEnergy.ad"));
    UpdateTicketData();

    const Ref<AddressableController> assets = controllerManager->getAddressableController();
    Picture picture = assets->getImageData(eventsData->event_banner_detail_id);
    // The picture from the list stands in when there is no detail picture.
    if (!picture) picture = assets->getImageData(eventsData->event_banner_Id);
    bannerImg->SetPicture(picture);

    // Has to come before the buttons and the level text, because completion puts currentLevel back
    // to 1. After the last of 7 levels the heading then reads level 1 instead of 8.
    CheckForEventCompletion();
    CreateButton();
    levelText->SetText(
        Format("{0} {1}", Translate(eventsData->isMatchPerDayMode ? "day" : "level"), Progress()->currentLevel));
    const int side = GameController::teamSelected;
    // Any side other than 1 or 2, or a team without a name, falls back to the difficulty's text.
    if (HasTwoTeams(*eventsData) && (side == 1 || side == 2)) {
        difficultyText->SetText("VS " + (side == 1 ? eventsData->team1.name : eventsData->team2.name));
    } else {
        difficultyText->SetText(Translate(eventsData->difficulty.at(currentDifficulty).difficulty_text));
    }
    rewardText->SetText(Translate("level.reward"));
    _sponsorButtonContainer->SetActive(!eventsData->sponsorLink.empty());
}

void UiStageView::SetEventDescription() {
    using namespace GeneralUtilities;
    std::string text = Translate(eventsData->event_desc);
    // The same window test as in UiSEReward::GetFinalCountValue, so the note on double rewards
    // appears under the condition that doubles the amounts. Change the two together.
    if (!eventsData->startTimeJornada.empty() && !eventsData->endTimeJornada.empty() &&
        IsWithinDateRange(ConvertToDateTime(eventsData->startTimeJornada, true),
                          ConvertToDateTime(eventsData->endTimeJornada, true))) {
        text += " " + Translate("eventsPanel.description.doubleRewards");
    }
    if (eventsData->dynamicCurrencyId > 0) text += "\n" + Translate("eventsPanel.stickers.garanteed");
    eventDesc->SetText(text);
}

void UiStageView::SetRewardInfo() {
    const auto progress = Progress();
    const auto& stages = eventsData->difficulty.at(currentDifficulty).levelInfo;
    // Levels count from 1, indexes from 0. With 5 stages, level 1 gives 0 and level 9 gives 4. The
    // inner max keeps the upper bound from falling to -1 on an empty list, since std::clamp
    // requires the low bound not to exceed the high one.
    const int index = std::clamp(progress->currentLevel - 1, 0, std::max(0, int(stages.size()) - 1));
    if (stages.empty()) return;
    const EventLevelInfo& stage = stages[index];
    const std::string& id = progress->isCompleted ? stage.replay_rewardID : stage.rewardID;
    const auto table = controllerManager->getPlayfabDataProvider()->getRewardData(id);
    if (!table) {
        XDebug::LogError("Not found reward data for rewardID: <color=yellow>" + id + "</color>", Mask::WebService);
    }
    // A missing table needs no return above, because Init ignores a null one.
    sEReward->Init(eventsData, currentDifficulty, table, controllerManager);
}

void UiStageView::CheckForEventCompletion() {
    const auto progress = Progress();
    // The event is finished once the level has passed the last stage: of 5 stages, level 5 is
    // still to be played and 6 means done. std::ssize keeps the comparison signed.
    if (progress->currentLevel <= std::ssize(eventsData->difficulty.at(currentDifficulty).levelInfo)) return;

    const Action back{this, &UiStageView::LeaveToList};
    if (eventsData->sponsorLink.empty()) {
        AlertView::ShowPopupWithOneOption(Translate("event.completed.header"), Translate("event.completed.desc"), back);
    } else if (const auto popup = Instantiate<UIEventPopup>(eventPopup, Self())) {
        std::string description = Translate(eventsData->sponsorDesc);
        if (eventsData->showLinkInUI) {
            description =
                Format("{0}\n<b><color=#1962AB><u> {1}</u></color></b>", description, eventsData->sponsorLink);
        }
        popup->Show(back, Translate(eventsData->sponsorHeader), description, Translate("prepare.landing"),
                    eventsData->sponsorLink);
    }
    // Cleared before the tickets are updated, so that the display already counts none as used. The
    // save comes last and so covers both this and the level.
    progress->ticketConsumed = 0;
    UpdateTicketData();
    progress->currentLevel = 1;
    controllerManager->getPlayfabDataProvider()->SetPlayerData();
}

void UiStageView::LeaveToList() {
    controllerManager->getEventsController()->OnBackPressed();
}

void UiStageView::CreateButton() {
    // The arrow's endless bounce must not run on while the pointer is hidden or waits to be moved;
    // UpdatePointerPosition starts a new one.
    bounce.Kill();
    // Child 0 is the pointer and stays. Going from the end keeps the remaining indexes valid even
    // if Destroy removes a child at once.
    for (int i = buttonPanel->ChildCount() - 1; i >= 1; --i) buttonPanel->Child(i)->Destroy();
    if (!levelData) return;
    // Buttons are added in level order after the pointer, so once the old ones are gone level n is
    // child n. UpdatePointerPosition depends on this.
    for (int number = 1; number <= std::ssize(levelData->levels); ++number) {
        if (eventsData->isMatchPerDayMode) {
            Instantiate<UiMatchPerDayEventButton>(_buttonMatchPerDayTemplate, buttonPanel)
                ->Init(controllerManager, eventsData, levelData, number, currentDifficulty);
        } else {
            Instantiate<UiEventButton>(buttonTemplate, buttonPanel)
                ->Init(controllerManager, eventsData, levelData, number, currentDifficulty);
        }
    }
    const auto progress = Progress();
    const Ref<Object> pointer = buttonPanel->Child(0);
    if (progress->isCurrentLevelPlayed || progress->isCompleted) {
        pointer->SetActive(false);
    } else {
        // The delay gives the new buttons time to get their places before they are measured.
        // Unscaled time lets it elapse even while game time stands still.
        Tweens::Delay(kPointerDelay, {this, &UiStageView::UpdatePointerPosition}).SetUnscaled();
    }
    Tweens::Delay(kScrollDelay, {this, &UiStageView::UpdateScrollPosition}).SetUnscaled();
}

void UiStageView::UpdatePointerPosition() {
    const int current = Progress()->currentLevel;
    // The level is used as a child index: 0 would be the pointer itself, and a number past the
    // last button has nothing to mark.
    if (current < 1 || current >= buttonPanel->ChildCount()) return;
    const Ref<Object> pointer = buttonPanel->Child(0);
    pointer->SetActive(true);
    const Ref<Widget> row = buttonPanel->Get<Widget>();
    const Ref<Widget> mark = pointer->Get<Widget>();
    const Vec2 centre = buttonPanel->Child(current)->Get<Widget>()->ScreenRect().Center();
    // Local positions count from the row's pivot, anchored ones from the anchor, so the distance
    // between the two is taken off. In a row 1000 wide with pivot 0.5 and anchor 0, a button at
    // local x -300 gives -300 - (0 - 0.5) * 1000 = 200.
    mark->SetAnchoredPosition(row->ScreenToLocal(centre) - (mark->AnchorMax() - row->Pivot()) * row->Size());
    bounce.Kill();
    // The second child is the arrow that bounces; a pointer without one is placed but stays still.
    if (pointer->ChildCount() < 2) return;
    const Ref<Widget> arrow = pointer->Child(1)->Get<Widget>();
    // The loop never ends by itself, so the handle is kept for CreateButton, OnDisable and the
    // next placement to kill.
    bounce = Tweens::MoveAnchoredAxis(arrow, 1, kBounceHeight, kBounceSeconds)
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(Tween::kForever, Loop::Yoyo)
                 .SetUnscaled();
}

void UiStageView::UpdateScrollPosition() {
    const int stages = static_cast<int>(eventsData->difficulty.at(currentDifficulty).levelInfo.size());
    // The stage count is the divisor below.
    if (stages == 0) return;
    const int current = Progress()->currentLevel;
    // Levels in the first half scroll one step less. With 10 stages, level 4 gives 3/10 = 0.3,
    // level 5 gives 5/10 = 0.5 and level 10 reaches the end at 1. The clamp catches levels outside
    // the range, such as 0, which would give -0.1.
    const float position = current < stages / 2 ? float(current - 1) / stages : float(current) / stages;
    scrollRect->SetHorizontalPosition(std::clamp(position, 0.f, 1.f));
}

void UiStageView::ShowCurrency() {
    if (eventsData->dynamicCurrencyId < 1) return currencyObj->SetActive(false);
    currencyObj->SetActive(true);
    const Ref<IPlayfabDataProvider> provider = controllerManager->getPlayfabDataProvider();
    const auto currencies = provider->getDynamicCurrecnyData();
    const auto currency =
        currencies ? FindBy(currencies->dynamicCurrencyData, &DynamicCurrencyData::id, eventsData->dynamicCurrencyId)
                   : nullptr;
    if (!currency) return;
    currencyImg->SetPicture(controllerManager->getAddressableController()->getImageData(currency->currencyImageKey));
    const auto balance = provider->GetPlayerDynamicCurrency(currency->id);
    // A player without a balance record for this currency is shown 0.
    currencyValueText->SetText(balance ? ToText(balance->collectedCount) : "0");
}

void UiStageView::ShowEventOver() {
    AlertView::ShowPopupWithOneOption(Translate("event.over.header"), Translate("event.over.desc"),
                                      {this, &UiStageView::LeaveToList});
}

void UiStageView::OpenClub() {
    const Ref<IEventsController> events = controllerManager->getEventsController();
    // Left on the controller before the panel changes, so that the next
    // UiEventView::InitializeView finds them and reopens this event at this difficulty.
    events->currentEventID = eventsData->unique_id;
    events->currentDifficulty = currentDifficulty;
    events->OpenClubManagerPanel();
}

void UiStageView::OnCurrencyClicked() {
    controllerManager->getAnalyticsDataController()->LogEventTicketExchangeClicked(eventsData->event_name);
    const Ref<IEventsController> events = controllerManager->getEventsController();
    // The same hand-over as in OpenClub, so that coming back from the store can lead to this stage
    // view again.
    events->currentEventID = eventsData->unique_id;
    events->currentDifficulty = currentDifficulty;
    events->OpenStorePanel();
}

/// Only a web address is opened, and never through a shell.
void UiStageView::OnSponsorLinkClicked() {
    // The click is reported before the link is tried, so it counts even when the address is
    // refused.
    controllerManager->getAnalyticsDataController()->LogSponsorLinkClicked(eventsData->event_name,
                                                                           eventsData->sponsorLink);
    if (!platform::Get().links.Open(eventsData->sponsorLink)) {
        XDebug::LogWarning("Sponsor link refused: " + eventsData->sponsorLink, Mask::UI);
    }
}

void UiStageView::OnInfoBtnClicked() {
    infoPanel->SetActive(true);
}

void UiStageView::OnUpdate() {
    // The banner works out the time left, so the panel keeps no countdown of its own.
    if (bannerData) eventTimer->SetText(bannerData->getTimeRemaing());
    if (Input::Get().PointerWentDown() && infoPanel->IsActive()) infoPanel->SetActive(false);
}

void UiStageView::OnDisable() {
    // The bounce would otherwise go on moving the arrow of a hidden panel, since it has no end.
    bounce.Kill();
    ticketTimerCO.Stop();
    StopListeningToAds();
}

void UiStageView::OnFocus(bool focused) {
    // Tickets come back with time, so the count may be out of date when the player returns. Focus
    // can also arrive before the first Init, when there is no event yet.
    if (focused && eventsData && Self()->IsActiveInScene()) UpdateTicketData();
}

void UiStageView::OnPause(bool paused) {
    // The flag has the opposite sense to that of OnFocus: false marks the return to the app.
    if (!paused && eventsData && Self()->IsActiveInScene()) UpdateTicketData();
}

}  // namespace strivix
