/*
 * Shows the reward calendar as a grid of days, with the details of the selected day.
 * InitializeView stores what the caller gives it, and Init then fills the grid or shows that
 * nothing is left. Today's tile selects itself soon after it is made, and that event, like a tap,
 * reaches CheckDailyRewardsStataus, which sets the picture, title and status or offers the claim.
 * Whether today can be claimed is asked of the controller afresh, while the index of today stays
 * the one passed at opening.
 */
#include "liveops/calendars/qvd_daily_rewards_view.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/ui/currency_counter.h"
#include "app/utilities/date_rules.h"
#include "app/utilities/delays.h"
#include "app/utilities/list_helpers.h"
#include "app/utilities/server_time.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"
#include "liveops/calendars/i_qvd_daily_rewards_controller.h"
#include "liveops/calendars/qvd_daily_rewards_item.h"
#include "liveops/claims.h"
#include "menus/common/navigation.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr int kDaysInRow = 7;
constexpr float kCompactHeight = 325;
constexpr float kExpandedHeight = 920;
constexpr float kSecondsUntilScrolled = 0.5f;
constexpr float kFadeSeconds = 0.2f;
constexpr Color kMissedTint{0.5f, 0.5f, 0.5f};

void Fade(Ref<CanvasGroup> page, bool shown) {
    // A fade still under way is stopped first, or its end could hide a page that is being shown
    // again. The page is switched on before it fades in, but switched off only when it has faded
    // out.
    Tweens::KillOn(page);
    if (shown) page->Self()->SetActive(true);
    const auto settle = [page, shown] { page->Self()->SetActive(shown); };
    Tweens::Fade(page, shown ? 1 : 0, kFadeSeconds).SetEase(Ease::OutQuad).SetUnscaled().OnComplete({page, settle});
}

}  // namespace

ENGINE_COMPONENT(QVDDailyRewardsView);

void QVDDailyRewardsView::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, container, dailyRewardsItem, scrollRect, dailyRewardsContainer, tutorialPanel,
                  DailyRewardsPanel);
    ENGINE_FIELDS(description, backButton, showMoreButton, infoAboutDailyRewards, backToDailyRewardsPanel);
    ENGINE_FIELDS(description, claimButton, doubleRewardButton, trippleRewardButton, tripleCost, rewardsImage,
                  missedTextColor);
    ENGINE_FIELDS(description, timeRemainingForNewDailyRewards, noRewardsAvailableText, rewardTime, rewardStatus,
                  rewardsCount);
}

void QVDDailyRewardsView::OnEnable() {
    QVDDailyRewardsItem::OnrewardsSelected.Add(this, &QVDDailyRewardsView::CheckDailyRewardsStataus);
}

void QVDDailyRewardsView::OnDisable() {
    QVDDailyRewardsItem::OnrewardsSelected.RemoveAll(this);
}

// ---- Opening and closing

void QVDDailyRewardsView::InitializeView(Ref<CanvasGroup> parentPanel, IControllerManager* controllerManager,
                                         bool appOpenedToday, Shared<Calender> calendar, int dailyRewardId,
                                         Shared<PlayerDailyRewardsData> playerDailyRewardsData, int currentDay,
                                         Action preRegistration) {
    ScrollbarObject()->SetActive(false);
    initializeView(parentPanel, controllerManager);
    qvdDailyRewardsController = controllerManager->getQVDDailyRewardsController();
    calender = calendar;
    this->appOpenedToday = appOpenedToday;
    this->dailyRewardId = dailyRewardId;
    this->playerDailyRewardsData = playerDailyRewardsData;
    this->currentDay = currentDay;
    this->preRegistration = std::move(preRegistration);
    // Init reads the fields set above, so they must be filled before it runs.
    Init();
    ActivateView();
}

/// Opened by hand, the grid keeps the size and the scroll that the last opening left it.
void QVDDailyRewardsView::Init() {
    // The claim buttons stay hidden until a selected day proves claimable.
    ShowClaimButtons(false);
    rewardsCount->SetText("");
    // An opening by itself, a missing calendar and a finished one all go to ShowSmallerContainer,
    // which tells them apart.
    if (calender && !appOpenedToday && qvdDailyRewardsController->isAnyRewardAvailableForCurrentCalendar()) {
        AssignValues();
    } else {
        ShowSmallerContainer();
    }
    backButton->SetOnClick({this, &QVDDailyRewardsView::OnBackPressed});
    infoAboutDailyRewards->SetOnClick({this, &QVDDailyRewardsView::OnClickInfoAboutDailyRewards});
    backToDailyRewardsPanel->SetOnClick({this, &QVDDailyRewardsView::OnClickBackToDailyRewards});
}

void QVDDailyRewardsView::OnActivated() {
    UIBasePanel::OnActivated();
    CurrencyCounter::RefreshAll();
}

void QVDDailyRewardsView::OnBackPressed() {
    // With the information page open, going back returns to the grid and leaves the panel open.
    if (tutorialPanel->Self()->IsActive()) return OnClickBackToDailyRewards();
    if (!IsClosing()) DeactivateView();
}

void QVDDailyRewardsView::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    ReturnToDashboard(controllerManager);
    container->DestroyChildren();
    // The callback is taken out of the field before it runs, so it runs once, and one set by a new
    // opening during the call is not wiped.
    std::exchange(preRegistration, {})();
}

void QVDDailyRewardsView::OnClickShowMore() {
    SetFrameHeight(kExpandedHeight);
    showMoreButton->onClick.Clear();
    showMoreButton->Self()->SetActive(false);
    scrollRect->SetVerticalPosition(0);
    scrollRect->SetEnabled(true);
    scrollRect->Self()->SetActive(true);
    ScrollbarObject()->SetActive(true);
}

void QVDDailyRewardsView::OnClickInfoAboutDailyRewards() {
    ShowInformation(true);
}

void QVDDailyRewardsView::OnClickBackToDailyRewards() {
    ShowInformation(false);
}

void QVDDailyRewardsView::ShowInformation(bool shown) {
    Fade(tutorialPanel, shown);
    Fade(DailyRewardsPanel, !shown);
}

// ---- The grid

void QVDDailyRewardsView::ShowSmallerContainer() {
    SetFrameHeight(kCompactHeight);
    scrollRect->SetVerticalPosition(0);
    scrollRect->SetEnabled(false);
    ScrollbarObject()->SetActive(false);
    const Ref<Object> header = rewardTime->Self()->Parent();
    if (qvdDailyRewardsController->isAnyRewardAvailableForCurrentCalendar()) {
        showMoreButton->SetOnClick({this, &QVDDailyRewardsView::OnClickShowMore});
        showMoreButton->Self()->SetActive(true);
        AssignValues();
        // An earlier opening without rewards may have hidden this header; AssignValues brings back
        // the picture and the remaining time in the same way.
        header->SetActive(true);
        return;
    }
    noRewardsAvailableText->SetText(Translate("no.rewards.available"));
    noRewardsAvailableText->Self()->SetActive(true);
    for (const Ref<Object>& part :
         {timeRemainingForNewDailyRewards->Self(), showMoreButton->Self(), rewardsImage->Self(), header}) {
        part->SetActive(false);
    }
    rewardStatus->SetText(Translate("not.available"));
    rewardStatus->Self()->SetActive(true);
}

void QVDDailyRewardsView::SetFrameHeight(float height) {
    dailyRewardsContainer->SetExtraSize({dailyRewardsContainer->ExtraSize().x, height});
}

Ref<Object> QVDDailyRewardsView::ScrollbarObject() const {
    return scrollRect->GetScrollbar()->Self();
}

void QVDDailyRewardsView::AssignValues() {
    rewardsImage->Self()->SetActive(true);
    // Counted from today's midnight, so the hour of opening does not matter: on the 28th at 15:00,
    // an end at 00:00 on the 31st gives 3. A calendar that has ended shows 0.
    const TimeSpan left = GeneralUtilities::ConvertToDateTime(calender->endDate) - ServerTime::GetCurrentTime().Date();
    const int days = std::max(left.Days(), 0);
    timeRemainingForNewDailyRewards->SetText(
        days == 1 ? Format("{0} {1} {2}", days, Translate("day.one"), Translate("remaining.one"))
                  : Format("{0} {1} {2}", days, Translate("days"), Translate("remaining")));

    // An opening that comes while the grid is already filled, as one by itself and one by a tap in the same frame,
    // fills it afresh rather than lay a second calendar after the first.
    container->DestroyChildren();
    // Asked once, so that all tiles are drawn from the same answer.
    const bool available = qvdDailyRewardsController->isDailyRewardAvailable();
    for (int i = 0; i < std::ssize(calender->multipleRewards); ++i) {
        const Picture icon = CalendarPrize(controllerManager, calender->multipleRewards[i]->rewards).Icon();
        Instantiate<QVDDailyRewardsItem>(dailyRewardsItem, container)
            ->Init(controllerManager, i, i - dailyRewardId, available, IsClaimed(i), icon);
    }
    timeRemainingForNewDailyRewards->Self()->SetActive(true);
    noRewardsAvailableText->Self()->SetActive(false);
}

bool QVDDailyRewardsView::IsClaimed(int index) const {
    // A recorded index beyond the current day is not counted as claimed.
    return index <= currentDay && Contains(playerDailyRewardsData->lastRewardIndexList, index);
}

/// Moves the grid to the row of a day, and leaves it unable to scroll by hand.
void QVDDailyRewardsView::ScrollValue(int index) {
    scrollRect->SetEnabled(true);
    // Counts only full rows. With 30 days, lastRow is 30 / 7 - 1 = 3. Index 16 is in row 2, so the
    // value is 1 - 2/3, about 0.33, where 1 is the top and 0 the bottom. Index 29 falls in row 4
    // and is held to row 3, which gives 0.
    const int lastRow = static_cast<int>(calender->multipleRewards.size()) / kDaysInRow - 1;
    const int row = std::max(std::min(index / kDaysInRow, lastRow), 0);
    // A grid of less than two full rows stays at its top.
    const float value =
        lastRow > 0 ? std::clamp(1 - static_cast<float>(row) / static_cast<float>(lastRow), 0.0f, 1.0f) : 1;
    engine::LogInfo("x: {} rowIndexToScroll: {} Clamped rowIndexToScroll: {} normalized value {}", index,
                    index / kDaysInRow, row, value);
    // The view is enabled for the wait and the move, and locked again only once the position is
    // set.
    GeneralUtilities::setDelay(kSecondsUntilScrolled, {this, [this, value] {
                                                           scrollRect->SetVerticalPosition(value);
                                                           scrollRect->SetEnabled(false);
                                                       }});
}

// ---- The selected day

void QVDDailyRewardsView::CheckDailyRewardsStataus(const Picture& sprite, int index, Action action) {
    const bool today = index == dailyRewardId, past = index < dailyRewardId;
    // Asked again at the selection of today, since the reward may have been taken after the grid
    // was drawn.
    const bool claimable = today && qvdDailyRewardsController->isDailyRewardAvailable();
    const bool claimed = (today || past) && IsClaimed(index);

    // The index is not checked here; it comes from tiles that AssignValues made from this same
    // calendar.
    const RewardList& rewards = calender->multipleRewards[index]->rewards;
    // Only the first reward gives the amount, so a maximum of 50 reads "x 50".
    rewardsCount->SetText(rewards.empty() ? "" : Format("{0} {1}", "x", rewards.front()->rewardMaxValue));
    rewardsImage->SetPicture(sprite ? sprite
                                    : controllerManager->getAddressableController()->getImageData("mission_item_1"));
    rewardsImage->SetColor(past && !claimed ? kMissedTint : Color{1, 1, 1});
    rewardTime->SetText(past ? QVDDailyRewardsItem::DayTitle(index)
                             : Translate(claimable || claimed ? "todays.rewards" : "upcoming.rewards"));
    if (today && appOpenedToday && (claimable || claimed)) ScrollValue(index);

    // With today at index 4, an available index 4 gets the buttons, and once taken it reads as
    // claimed. An unclaimed index 2 is missed, and index 6 is locked.
    if (claimable) return OfferClaims(index, std::move(action));
    if (claimed) return ShowStatus("claimed");
    past ? ShowStatus("missed", missedTextColor) : ShowStatus("locked");
}

void QVDDailyRewardsView::ShowStatus(std::string_view key, Color color) {
    ShowClaimButtons(false);
    rewardStatus->SetText(Translate(key));
    rewardStatus->SetColor(color);
}

// The buttons and the status label take each other's place, so hiding the buttons also brings the
// label back.
void QVDDailyRewardsView::ShowClaimButtons(bool shown) {
    for (const Ref<Button>& button : {claimButton, doubleRewardButton, trippleRewardButton})
        button->Self()->SetActive(shown);
    rewardStatus->Self()->SetActive(!shown);
}

}  // namespace strivix
