#pragma once

#include "app/common.h"
#include "app/records/reward_data.h"

namespace strivix {

class IControllerManager;
struct SpecialEvents;

/// Tells what a reward table can pay, without rolling it (template "rewards/table"): a row per currency with its
/// drop chance and amounts, and a row per sticker rarity whose info panel gives the chances of the four item kinds.
/// The scene opens a currency's info panel; a press anywhere closes them all. On an event's match day every amount
/// is doubled.
class UiSEReward final : public Component {
public:
    // The event may be empty: then no match day applies and nothing is reported. Without a table nothing changes.

    /// Sticker rows show the bounds of any one option.
    void Init(Shared<SpecialEvents> specialEvents, int difficulty, Shared<RewardData> rewardData,
              IControllerManager* controllerManager);
    /// Sticker rows show the totals over all the table's slots.
    void InitEx(Shared<SpecialEvents> specialEvents, int difficulty, Shared<RewardData> rewardData,
                IControllerManager* controllerManager);

    // Over every option of every slot. With no option of the kind, the bounds stay at 99999 and 0.
    static int GetMinCount(RewardType type, const RewardData& rewardData);
    static int GetMaxCount(RewardType type, const RewardData& rewardData);
    static int GetMinCount(Rarity rarity, const RewardData& rewardData);
    static int GetMaxCount(Rarity rarity, const RewardData& rewardData);
    static int GetMinCountTotalGroup(Rarity rarity, const RewardData& rewardData);
    static int GetMaxCountTotalGroup(Rarity rarity, const RewardData& rewardData);

    /// "{0}" or "{0} - {1}", both doubled while the match-day window is open.
    static std::string GetFinalCountValue(int min, int max, std::string_view startTimeJornada,
                                          std::string_view endTimeJornada);

    /// Fills and opens the sticker info panel. The button is not used.
    void SetData(const LootIteminfo& info, Ref<Button> button = {});
    void LogEventRewardAnalytics();

    void Describe(Description& description) override;

private:
    void Fill(const RewardData& table, bool asTotals);
    void ShowCurrencyRow(Ref<Object> row, Ref<Label> percent, Ref<Label> count, float chance, RewardType type,
                         const RewardData& table) const;
    void ShowEventCurrencyImage();
    std::string CountText(int min, int max) const;
    void OnUpdate() override;

    Ref<Object> gemsGO, coinGO, dynamicCurrencyGO;
    std::vector<Ref<Object>> collectablesGO;  ///< Legendary, epic, rare, common.
    Ref<Button> gemsButton, coinButton, commonButton, epicButton, rareButton, legendButton, dynamicCurrencyButton;
    Ref<Label> coinPercent, gemsPercent, dynamicCurrencyPercent;
    Ref<Object> gemsInfoGO, coinInfoGO, currencyInfoGO;
    Ref<Label> rarityText, capPercentage, shirtPercentage, PantPercentage, shooesPercentage;
    Ref<Object> collectablesInfo;
    Ref<Image> currencyImg;
    Ref<Label> coinCountText, gemsCountText, currencyCountText, normalCountText, rareCountText, epicCountText,
        legendCountText;  ///< Each may be left unset.

    Shared<SpecialEvents> eventsData;
    int currentDifficulty = 0;
    IControllerManager* controllerManager = nullptr;
};

}  // namespace strivix
