#include "liveops/events/ui_se_reward.h"

#include <algorithm>
#include <optional>

#include "app/i_controller_manager.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/records/special_events.h"
#include "app/records/strivix_player.h"
#include "app/records/strivix_player_data.h"
#include "app/utilities/date_rules.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/assets/addressable_controller.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr int kMatchDayFactor = 2;

struct Amounts {
    int min = 0;
    int max = 0;
};

/// Over the options of a type, and of a rarity if one is given: their extremes or their sums.
Amounts Measure(const RewardData& table, RewardType type, std::optional<Rarity> rarity, bool asTotals) {
    std::optional<Amounts> all;
    for (const Rewards& slot : table.CollectableRewards) {
        for (const Shared<MinMaxConfig>& option : slot.RewardConfig) {
            if (option->RewardType != type || (rarity && option->rarity != *rarity)) continue;
            const Amounts own{option->RewardMinValue, option->RewardMaxValue};
            if (!all) {
                all = own;
            } else {
                all = asTotals ? Amounts{all->min + own.min, all->max + own.max}
                               : Amounts{std::min(all->min, own.min), std::max(all->max, own.max)};
            }
        }
    }
    return all.value_or(Amounts());
}

std::string Percent(float chance) {
    return Format("{0:0.00}%", chance);
}

void ShowChance(Ref<Label> label, float chance) {
    label->Self()->Parent()->SetActive(chance > 0);
    label->SetText(Percent(chance));
}

}  // namespace

ENGINE_COMPONENT(UiSEReward);

void UiSEReward::Describe(Description& description) {
    ENGINE_FIELDS(description, coinButton, gemsButton, dynamicCurrencyButton, legendButton, epicButton, rareButton,
                  commonButton, currencyImg);
    ENGINE_FIELDS(description, currencyInfoGO, collectablesInfo, currencyPercent, rarityText, capPercentage,
                  shirtPercentage, PantPercentage, shooesPercentage);
}

void UiSEReward::Init(Shared<SpecialEvents> specialEvents, int difficulty, Shared<RewardData> rewardData,
                      IControllerManager* hub) {
    if (!rewardData) return;
    eventsData = std::move(specialEvents);
    currentDifficulty = difficulty;
    controllerManager = hub;
    const LootInfo& chances = rewardData->lootInfo;
    ShowCurrency(coinButton, RewardType::Coins, chances.coin, *rewardData);
    ShowCurrency(gemsButton, RewardType::Tokens, chances.token, *rewardData);
    ShowCurrency(dynamicCurrencyButton, RewardType::DynamicCurrency, static_cast<float>(chances.dynamic_currency),
                 *rewardData);
    if (eventsData) ShowEventCurrencyImage();
    ShowCollectables(*rewardData, /*asTotals=*/false);
}

void UiSEReward::InitEx(Shared<SpecialEvents> specialEvents, int difficulty, Shared<RewardData> rewardData,
                        IControllerManager* hub) {
    Init(std::move(specialEvents), difficulty, rewardData, hub);
    if (rewardData) ShowCollectables(*rewardData, /*asTotals=*/true);
}

void UiSEReward::ShowCurrency(Ref<Button> tile, RewardType type, float chance, const RewardData& table) {
    tile->Self()->SetActive(chance > 0);
    const auto [min, max] = Measure(table, type, std::nullopt, /*asTotals=*/false);
    ShowAmount(tile, min, max);
    tile->SetOnClick({this, [this, chance] {
                          currencyPercent->SetText(Percent(chance));
                          currencyInfoGO->SetActive(true);
                          LogEventRewardAnalytics();
                      }});
}

void UiSEReward::ShowEventCurrencyImage() {
    const auto currencies = controllerManager->getPlayfabDataProvider()->getDynamicCurrecnyData();
    const auto currency =
        currencies ? FindBy(currencies->dynamicCurrencyData, &DynamicCurrencyData::id, eventsData->dynamicCurrencyId)
                   : nullptr;
    if (currency)
        currencyImg->SetPicture(
            controllerManager->getAddressableController()->getImageData(currency->currencyImageKey));
}

void UiSEReward::ShowCollectables(const RewardData& table, bool asTotals) {
    const std::pair<Ref<Button>, Rarity> tiles[] = {{legendButton, Rarity::Legendary},
                                                    {epicButton, Rarity::Epic},
                                                    {rareButton, Rarity::Rare},
                                                    {commonButton, Rarity::Normal}};
    const std::vector<LootIteminfo>& infos = table.lootInfo.lootIteminfo;
    size_t index = 1;  // The first entry describes no rarity.
    for (const auto& [tile, rarity] : tiles) {
        const LootIteminfo info = index < infos.size() ? infos[index++] : LootIteminfo();
        tile->Self()->SetActive(std::max({info.cap, info.shirt, info.pant, info.shooes}) > 0);
        const auto [min, max] = Measure(table, RewardType::Collectables, rarity, asTotals);
        ShowAmount(tile, min, max);
        tile->SetOnClick({this, [this, info] { SetData(info); }});
    }
}

void UiSEReward::ShowAmount(Ref<Button> tile, int min, int max) const {
    const std::string text =
        eventsData ? GetFinalCountValue(min, max, eventsData->startTimeJornada, eventsData->endTimeJornada)
                   : GetFinalCountValue(min, max, "", "");
    tile->Self()->GetInChildren<Label>(Search::All)->SetText(text);
}

std::string UiSEReward::GetFinalCountValue(int min, int max, std::string_view startTimeJornada,
                                           std::string_view endTimeJornada) {
    using namespace GeneralUtilities;
    const bool isMatchDay =
        !startTimeJornada.empty() && !endTimeJornada.empty() &&
        IsWithinDateRange(ConvertToDateTime(startTimeJornada, true), ConvertToDateTime(endTimeJornada, true));
    const int factor = isMatchDay ? kMatchDayFactor : 1;
    return min == max ? ToText(min * factor) : Format("{0} - {1}", min * factor, max * factor);
}

void UiSEReward::SetData(const LootIteminfo& info) {
    ShowChance(capPercentage, info.cap);
    ShowChance(shirtPercentage, info.shirt);
    ShowChance(PantPercentage, info.pant);
    ShowChance(shooesPercentage, info.shooes);
    rarityText->SetText(Translate(info.namekey));
    collectablesInfo->SetActive(true);
    LogEventRewardAnalytics();
}

void UiSEReward::LogEventRewardAnalytics() {
    if (!eventsData) return;
    const auto progress =
        controllerManager->getPlayfabDataProvider()
            ->GetPlayerDataFromCache()
            ->gameData->GetSpecialEventsPlayerDifficultyDetails(eventsData->unique_id, currentDifficulty);
    controllerManager->getAnalyticsDataController()->LogEvent("EventRewardInfo",
                                                              {{"eventID", eventsData->unique_id},
                                                               {"eventStep", ToText(progress->currentLevel)},
                                                               {"Difficulty", ToText(currentDifficulty)}});
}

void UiSEReward::OnUpdate() {
    if (!Input::Get().PointerWentDown()) return;
    currencyInfoGO->SetActive(false);
    collectablesInfo->SetActive(false);
}

}  // namespace strivix
