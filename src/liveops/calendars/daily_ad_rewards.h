#pragma once

#include "app/common.h"
#include "app/records/calendars.h"

namespace strivix {

class DailyAdRewardItem final : public Component {
public:
    void Init(const Picture& rewardSprite, int quantity, Action callback, bool active);

    void Describe(Description& description) override;

private:
    Ref<Image> _rewardIcon;
    Ref<Label> _rewardQuantity;
    Ref<Button> _adButton;
};

/// A designer's preview of a row of video rewards. It grants nothing.
class DailyAdRewards final : public Component {
public:
    void Init();

    void Describe(Description& description) override;

private:
    std::string json;  ///< A `Calender`.
    Ref<Object> _content;
    Template _itemPrefab;
    Calender _rewards;  ///< Read from `json`.
};

}  // namespace strivix
