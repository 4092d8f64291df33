/*
 * Reduces a reward table to row states and texts: chance and amounts for each currency, amounts
 * for each sticker rarity, and item chances for an info panel. Init and InitEx store the event,
 * difficulty and controller, then share Fill; they differ in whether sticker rows take the bounds
 * of single options or sums. The amounts come from the static counting methods, which run through
 * Over with a filter and a folding step, and then pass through GetFinalCountValue, which applies
 * the match-day factor. Fill also binds the buttons, whose handlers use the stored event and
 * controller.
 */
#include "liveops/events/ui_se_reward.h"

#include <algorithm>
#include <functional>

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
// Start value of a smallest-of search. A real minimum replaces it only by being lower, so it has
// to stay above the amounts that a table can hold.
constexpr int kNoMinimum = 99999;
// Size of the two arrays in Fill and the limit of the loops over them.
constexpr size_t kRarityRows = 4;

/// Folds `step` over the bound of every option that `counts`.
int Over(const RewardData& table, const std::function<bool(const MinMaxConfig&)>& counts, int start,
         const std::function<int(int, const MinMaxConfig&)>& step) {
    // For two matching options of 5 to 10 and 20 to 50, Smallest gives 5, Largest 50, SumOfMin 25
    // and SumOfMax 60. If nothing matches, `start` itself is the answer.
    int result = start;
    for (const Rewards& slot : table.CollectableRewards) {
        for (const Shared<MinMaxConfig>& option : slot.RewardConfig) {
            // The null test has to come first, because both `counts` and `step` take the option by
            // reference.
            if (option && counts(*option)) result = step(result, *option);
        }
    }
    return result;
}

auto OfType(RewardType type) {
    // The type is captured by value, since the filter is used after this function has returned.
    return [type](const MinMaxConfig& option) { return option.RewardType == type; };
}

auto OfRarity(Rarity rarity) {
    // Both tests are needed: options of every reward type carry a rarity field, so a currency
    // option could otherwise count towards a sticker row.
    return [rarity](const MinMaxConfig& option) {
        return option.RewardType == RewardType::Collectables && option.rarity == rarity;
    };
}

int Smallest(int so_far, const MinMaxConfig& option) {
    return std::min(so_far, option.RewardMinValue);
}
int Largest(int so_far, const MinMaxConfig& option) {
    return std::max(so_far, option.RewardMaxValue);
}
int SumOfMin(int so_far, const MinMaxConfig& option) {
    return so_far + option.RewardMinValue;
}
int SumOfMax(int so_far, const MinMaxConfig& option) {
    return so_far + option.RewardMaxValue;
}

std::string Percent(float chance) {
    // The chance is already a percentage and is not scaled: 12.5 becomes 12.50%.
    return Format("{0:0.00}%", chance);
}

/// Each chance sits in a parent of its own, which goes with it.
void ShowChance(Ref<Label> label, float chance) {
    // A hidden label keeps its old text, which is harmless because the text is set again whenever
    // the parent is shown.
    const bool shown = chance > 0;
    label->Self()->Parent()->SetActive(shown);
    if (shown) label->SetText(Percent(chance));
}

}  // namespace

ENGINE_COMPONENT(UiSEReward);

void UiSEReward::Describe(Description& description) {
    ENGINE_FIELDS(description, gemsGO, coinGO, dynamicCurrencyGO, collectablesGO);
    ENGINE_FIELDS(description, gemsButton, coinButton, commonButton, epicButton, rareButton, legendButton,
                  dynamicCurrencyButton);
    ENGINE_FIELDS(description, coinPercent, gemsPercent, dynamicCurrencyPercent, gemsInfoGO, coinInfoGO,
                  currencyInfoGO);
    ENGINE_FIELDS(description, rarityText, capPercentage, shirtPercentage, PantPercentage, shooesPercentage,
                  collectablesInfo, currencyImg);
    ENGINE_FIELDS(description, coinCountText, gemsCountText, currencyCountText, normalCountText, rareCountText,
                  epicCountText, legendCountText);
}

int UiSEReward::GetMinCount(RewardType type, const RewardData& rewardData) {
    return Over(rewardData, OfType(type), kNoMinimum, Smallest);
}

int UiSEReward::GetMaxCount(RewardType type, const RewardData& rewardData) {
    return Over(rewardData, OfType(type), 0, Largest);
}

int UiSEReward::GetMinCount(Rarity rarity, const RewardData& rewardData) {
    return Over(rewardData, OfRarity(rarity), kNoMinimum, Smallest);
}

int UiSEReward::GetMaxCount(Rarity rarity, const RewardData& rewardData) {
    return Over(rewardData, OfRarity(rarity), 0, Largest);
}

int UiSEReward::GetMinCountTotalGroup(Rarity rarity, const RewardData& rewardData) {
    // Starts at 0, so a rarity that the table lacks totals 0 instead of the 99999 left by a
    // smallest-of search.
    return Over(rewardData, OfRarity(rarity), 0, SumOfMin);
}

int UiSEReward::GetMaxCountTotalGroup(Rarity rarity, const RewardData& rewardData) {
    return Over(rewardData, OfRarity(rarity), 0, SumOfMax);
}

std::string UiSEReward::GetFinalCountValue(int min, int max, std::string_view startTimeJornada,
                                           std::string_view endTimeJornada) {
    using namespace GeneralUtilities;
    // Both ends must be given before either is converted; with one missing, the factor stays 1.
    const bool isMatchDay =
        !startTimeJornada.empty() && !endTimeJornada.empty() &&
        IsWithinDateRange(ConvertToDateTime(startTimeJornada, true), ConvertToDateTime(endTimeJornada, true));
    const int factor = isMatchDay ? kMatchDayFactor : 1;
    // The bounds can be compared before scaling because one factor applies to both. On a match
    // day, 5 and 5 give "10", while 5 and 8 give "10 - 16".
    return min == max ? ToText(min * factor) : Format("{0} - {1}", min * factor, max * factor);
}

void UiSEReward::Init(Shared<SpecialEvents> specialEvents, int difficulty, Shared<RewardData> rewardData,
                      IControllerManager* hub) {
    if (!rewardData) return;
    eventsData = std::move(specialEvents);
    currentDifficulty = difficulty;
    controllerManager = hub;
    // The members must be set by now: Fill reads the event for the match-day window and reaches
    // the data provider through the controller.
    Fill(*rewardData, /*asTotals=*/false);
}

void UiSEReward::InitEx(Shared<SpecialEvents> specialEvents, int difficulty, Shared<RewardData> rewardData,
                        IControllerManager* hub) {
    if (!rewardData) return;
    eventsData = std::move(specialEvents);
    currentDifficulty = difficulty;
    controllerManager = hub;
    // The flag concerns the sticker rows alone. Currency rows show the bounds of single options
    // here too.
    Fill(*rewardData, /*asTotals=*/true);
}

void UiSEReward::Fill(const RewardData& table, bool asTotals) {
    const LootInfo& chances = table.lootInfo;
    ShowCurrencyRow(coinGO, coinPercent, coinCountText, chances.coin, RewardType::Coins, table);
    ShowCurrencyRow(gemsGO, gemsPercent, gemsCountText, chances.token, RewardType::Tokens, table);
    // A value below 1 is passed on as 0, which hides the row. From 1 upwards the value is itself
    // the percentage, so 40 is shown as 40.00%.
    ShowCurrencyRow(dynamicCurrencyGO, dynamicCurrencyPercent, currencyCountText,
                    chances.dynamic_currency >= 1 ? static_cast<float>(chances.dynamic_currency) : 0,
                    RewardType::DynamicCurrency, table);
    // Without an event there is no currency id to look up, so the picture stays as it is.
    if (chances.dynamic_currency >= 1 && eventsData) ShowEventCurrencyImage();

    // The first entry of the item chances describes no rarity. A short list leaves the rows it lacks as they were.
    const std::vector<LootIteminfo>& infos = chances.lootIteminfo;
    const Ref<Label> counts[kRarityRows] = {legendCountText, epicCountText, rareCountText, normalCountText};
    // Row k takes entry k + 1. Writing the test as k + 1 < size also covers an empty list, where
    // size - 1 would wrap round to a huge number. Given enough row objects, five entries serve all
    // four rows and three serve only legendary and epic.
    for (size_t k = 0; k + 1 < infos.size() && k < kRarityRows && k < collectablesGO.size(); ++k) {
        const LootIteminfo& entry = infos[k + 1];
        const bool shown = std::max({entry.cap, entry.shirt, entry.pant, entry.shooes}) > 0;
        collectablesGO[k]->SetActive(shown);
        // The row is switched on or off even when its label is unset; only the text is skipped.
        if (!shown || !counts[k]) continue;
        // Counts down from Legendary, so the enum values must be consecutive and run in the order
        // of the rows. For k = 2 the result is Legendary - 2, which has to be the rarity of the
        // rare row.
        const auto rarity = static_cast<Rarity>(static_cast<int>(Rarity::Legendary) - static_cast<int>(k));
        counts[k]->SetText(asTotals
                               ? CountText(GetMinCountTotalGroup(rarity, table), GetMaxCountTotalGroup(rarity, table))
                               : CountText(GetMinCount(rarity, table), GetMaxCount(rarity, table)));
    }

    const Ref<Button> rarityButtons[kRarityRows] = {legendButton, epicButton, rareButton, commonButton};
    for (size_t k = 0; k < kRarityRows; ++k) {
        if (k + 1 < infos.size()) {
            // The entry is copied into the handler because `table` is only borrowed during Fill,
            // while the press comes later.
            rarityButtons[k]->SetOnClick(
                {this, [this, entry = infos[k + 1], button = rarityButtons[k]] { SetData(entry, button); }});
        } else {
            // An empty handler takes the place of one bound by an earlier fill, which would show
            // that table's chances.
            rarityButtons[k]->SetOnClick({this, [] {}});
        }
    }
    // Currency buttons are bound to the report alone; sticker buttons reach the same report
    // through SetData.
    for (const Ref<Button>& button : {gemsButton, coinButton, dynamicCurrencyButton}) {
        button->SetOnClick({this, &UiSEReward::LogEventRewardAnalytics});
    }
}

void UiSEReward::ShowCurrencyRow(Ref<Object> row, Ref<Label> percent, Ref<Label> count, float chance, RewardType type,
                                 const RewardData& table) const {
    const bool shown = chance > 0;
    row->SetActive(shown);
    if (!shown) return;
    percent->SetText(Percent(chance));
    count->SetText(CountText(GetMinCount(type, table), GetMaxCount(type, table)));
}

void UiSEReward::ShowEventCurrencyImage() {
    const auto currencies = controllerManager->getPlayfabDataProvider()->getDynamicCurrecnyData();
    // The picture changes only if the currency list is there and holds the event's id.
    const auto currency =
        currencies ? FindBy(currencies->dynamicCurrencyData, &DynamicCurrencyData::id, eventsData->dynamicCurrencyId)
                   : nullptr;
    if (currency)
        currencyImg->SetPicture(
            controllerManager->getAddressableController()->getImageData(currency->currencyImageKey));
}

// The window is tested when the text is made, so a row keeps its amounts until the next Init or
// InitEx.
std::string UiSEReward::CountText(int min, int max) const {
    return eventsData ? GetFinalCountValue(min, max, eventsData->startTimeJornada, eventsData->endTimeJornada)
                      : GetFinalCountValue(min, max, "", "");
}

void UiSEReward::SetData(const LootIteminfo& info, Ref<Button> /*button*/) {
    // One panel serves all rarities, so all four labels are updated each time. A kind that this
    // rarity lacks would otherwise keep the chance of the one shown before.
    ShowChance(capPercentage, info.cap);
    ShowChance(shirtPercentage, info.shirt);
    ShowChance(PantPercentage, info.pant);
    ShowChance(shooesPercentage, info.shooes);
    rarityText->SetText(Translate(info.namekey));
    collectablesInfo->SetActive(true);
    LogEventRewardAnalytics();
}

void UiSEReward::LogEventRewardAnalytics() {
    // The event supplies both the reported id and the key to the player's progress, so without one
    // there is nothing to send.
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
    // Which panel is open is not tracked, so all four are switched off.
    for (const Ref<Object>& panel : {collectablesInfo, gemsInfoGO, coinInfoGO, currencyInfoGO}) {
        panel->SetActive(false);
    }
}

}  // namespace strivix
