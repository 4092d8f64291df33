#pragma once

#include "app/common.h"
#include "app/records/reward_data.h"

namespace strivix {

class IControllerManager;
struct SpecialEvents;

/// Tells what a reward table can pay, without rolling it (template "rewards/table"). A tap on a tile shows its chances
/// until the next press. On an event's match day every amount is doubled.
class UiSEReward final : public Component {
public:
    // The event may be empty. Without a table nothing changes.

    /// Stickers show the bounds of any one option.
    void Init(Shared<SpecialEvents> specialEvents, int difficulty, Shared<RewardData> rewardData,
              IControllerManager* controllerManager);
    /// Stickers show the totals of all options.
    void InitEx(Shared<SpecialEvents> specialEvents, int difficulty, Shared<RewardData> rewardData,
                IControllerManager* controllerManager);

    static std::string GetFinalCountValue(int min, int max, std::string_view startTimeJornada,
                                          std::string_view endTimeJornada);

    void Describe(Description& description) override;

private:
    void OnUpdate() override;

    void ShowCurrency(Ref<Button> tile, RewardType type, float chance, const RewardData& table);
    void ShowEventCurrencyImage();
    void ShowCollectables(const RewardData& table, bool asTotals);
    void ShowAmount(Ref<Button> tile, int min, int max) const;
    void SetData(const LootIteminfo& info);
    void LogEventRewardAnalytics();

    // Each tile has its amount in its first label.
    Ref<Button> coinButton, gemsButton, dynamicCurrencyButton;
    Ref<Button> legendButton, epicButton, rareButton, commonButton;
    Ref<Image> currencyImg;
    Ref<Object> currencyInfoGO, collectablesInfo;
    Ref<Label> currencyPercent;
    Ref<Label> rarityText, capPercentage, shirtPercentage, PantPercentage, shooesPercentage;

    Shared<SpecialEvents> eventsData;
    int currentDifficulty = 0;
    IControllerManager* controllerManager = nullptr;
};

}  // namespace strivix
