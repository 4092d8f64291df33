/*
 * Fills a row with one item for each day of a calendar read from JSON text. Each item shows the
 * day's picture and a fixed quantity, and its button only writes a log line.
 */
#include "liveops/calendars/daily_ad_rewards.h"

#include "app/main_application.h"
#include "app/records/calendars.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/assets/addressable_controller.h"

namespace strivix {
namespace {

// The same for every day; it is not read from the calendar, and the label shows it as "X5".
constexpr int kQuantity = 5;

void ClickAd() {
    XDebug::Log("ClickAd", Mask::Ads);
}

}  // namespace

ENGINE_COMPONENT(DailyAdRewardItem);
ENGINE_COMPONENT(DailyAdRewards);

void DailyAdRewardItem::Describe(Description& description) {
    ENGINE_FIELDS(description, _rewardIcon, _rewardQuantity, _adButton);
}

void DailyAdRewardItem::Init(const Picture& rewardSprite, int quantity, Action callback, bool active) {
    _rewardIcon->SetPicture(rewardSprite);
    _rewardQuantity->SetText(Format("X{0}", quantity));
    _adButton->SetOnClick(std::move(callback));
    _adButton->SetInteractable(active);
}

void DailyAdRewards::Describe(Description& description) {
    ENGINE_FIELDS(description, json, _content, _itemPrefab);
}

void DailyAdRewards::Init() {
    // Text that cannot be read gives an empty calendar, so the loop adds no items and nothing is
    // reported.
    _rewards = FromJsonText<Calender>(json).value_or(Calender());
    for (const Shared<MultipleRewards>& day : _rewards.multipleRewards) {
        const Picture picture = MainApplication::Hub()->getAddressableController()->getImageData(day->addressableId);
        // Only the first day's button can be pressed. Calling front() is valid here, since the
        // loop body runs only when there is a day.
        const bool first = day == _rewards.multipleRewards.front();
        Instantiate<DailyAdRewardItem>(_itemPrefab, _content)->Init(picture, kQuantity, {this, ClickAd}, first);
    }
}

}  // namespace strivix
