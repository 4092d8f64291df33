#pragma once

#include "app/common.h"

namespace strivix {

class IControllerManager;

/// A day of the calendar.
class QVDDailyRewardsItem final : public Component {
public:
    /// A day was selected: its picture, its index, and what marks it as collected.
    static inline Event<const Picture&, int, Action> OnrewardsSelected;

    /// `availableRewardId` is negative for a day before today, and positive for one after it. Today selects itself.
    void Init(IControllerManager* controllerManager, int dailyRewardsId, int availableRewardId, bool isRewardAvailkable,
              bool isClaimed, const Picture& sprite);

    /// "Day 03".
    static std::string DayTitle(int index);

    void Describe(Description& description) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ShowData();
    void Select(const Picture& sprite);
    void CheckDailyRewardsStataus(const Picture& sprite, int index, Action callback);
    void OnClaimedReward();
    void ShowMark(std::string_view imageKey);

    Color otherRewardsSelectColor, currentRewardsSelectColor;
    Color normalColor{1, 1, 1}, uncollectedColor{0.5f, 0.5f, 0.5f};
    Ref<Image> selected, m_Image, m_checkImage, m_greenBg, holderGear;
    Ref<Button> m_Button;
    Ref<Label> rewardDay;

    IControllerManager* controllerManager = nullptr;
    int dailyRewardsId = 0;
};

}  // namespace strivix
