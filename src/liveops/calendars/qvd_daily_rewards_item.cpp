/*
 * Draws one day of the reward grid and reports when it is selected. Init sets the colours and
 * marks from the day's distance to today and its claim. A tap, or today's tile by itself, raises
 * the shared event with the picture, the index and a callback. Every enabled tile hears that event
 * and lights its frame only for its own index, and the callback turns the tile to collected.
 */
#include "liveops/calendars/qvd_daily_rewards_item.h"

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/utilities/delays.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

constexpr char kCollectedMark[] = "Daily_Rewards_Collected";
constexpr char kMissedMark[] = "Daily_Rewards_Cancel";
// The delay lets the loop that makes the tiles finish, so that those made after today's hear the
// selection too.
constexpr float kSecondsUntilSelected = 0.1f;

}  // namespace

ENGINE_COMPONENT(QVDDailyRewardsItem);

void QVDDailyRewardsItem::Describe(Description& description) {
    ENGINE_FIELDS(description, otherRewardsSelectColor, currentRewardsSelectColor, normalColor, uncollectedColor);
    ENGINE_FIELDS(description, selected, m_Image, m_checkImage, m_greenBg, holderGear, m_Button, rewardDay);
}

void QVDDailyRewardsItem::OnEnable() {
    OnrewardsSelected.Add(this, &QVDDailyRewardsItem::CheckDailyRewardsStataus);
}

void QVDDailyRewardsItem::OnDisable() {
    OnrewardsSelected.RemoveAll(this);
}

std::string QVDDailyRewardsItem::DayTitle(int index) {
    return Format("{0} {1:00}", Translate("day"), index + 1);
}

void QVDDailyRewardsItem::Init(IControllerManager* controllerManager, int dailyRewardsId, int availableRewardId,
                               bool isRewardAvailkable, bool isClaimed, const Picture& sprite) {
    this->controllerManager = controllerManager;
    this->dailyRewardsId = dailyRewardsId;
    Self()->SetName(Format("Day{0}", dailyRewardsId + 1));  // Each day of the grid is told apart by its path.
    if (sprite) m_Image->SetPicture(sprite);
    rewardDay->SetText(DayTitle(dailyRewardsId));
    m_Button->SetOnClick({this, &QVDDailyRewardsItem::ShowData});

    // With today at index 4, tile 2 gets -2 and is missed unless claimed, tile 4 gets 0 and can be
    // taken while a reward is available, and tile 6 gets 2 and stays plain.
    const bool today = availableRewardId == 0, claimable = today && isRewardAvailkable;
    const bool missed = availableRewardId < 0 && !isClaimed;
    m_greenBg->Self()->SetActive(claimable);
    selected->SetColor(claimable ? currentRewardsSelectColor : otherRewardsSelectColor);
    // A later day, and today with nothing to take, keep the frame that the cell was made with.
    if (claimable || isClaimed || missed) holderGear->SetColor(missed ? uncollectedColor : normalColor);
    if (missed) ShowMark(kMissedMark);
    if (isClaimed && !claimable) ShowMark(kCollectedMark);
    // With the picture that it was given, which may be none, where a tap gives the one that the cell shows.
    if (today) GeneralUtilities::setDelay(kSecondsUntilSelected, {this, [this, sprite] { Select(sprite); }});
}

void QVDDailyRewardsItem::ShowData() {
    Select(m_Image->GetPicture());
}

void QVDDailyRewardsItem::Select(const Picture& sprite) {
    OnrewardsSelected.Raise(sprite, dailyRewardsId, {this, &QVDDailyRewardsItem::OnClaimedReward});
}

void QVDDailyRewardsItem::CheckDailyRewardsStataus(const Picture&, int index, Action) {
    selected->Self()->SetActive(index == dailyRewardsId);
}

// Run by the view once the claim is recorded, so the tile changes without the grid being built
// again.
void QVDDailyRewardsItem::OnClaimedReward() {
    m_greenBg->Self()->SetActive(true);
    m_greenBg->SetColor(otherRewardsSelectColor);
    ShowMark(kCollectedMark);
}

// Needs the manager that Init stores, so Init must set it before it draws a mark.
void QVDDailyRewardsItem::ShowMark(std::string_view imageKey) {
    m_checkImage->SetPicture(controllerManager->getAddressableController()->getImageData(imageKey));
    m_checkImage->Self()->SetActive(true);
}

}  // namespace strivix
