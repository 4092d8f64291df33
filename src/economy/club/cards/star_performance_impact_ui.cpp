/*
 * Draws three bars from stats that GetAmount turns into whole hundredths. A star brings its own
 * stats and a special power whose bar gets its own background; for the avatar the amounts of the
 * four worn items are summed. Both paths end in SetCurrentValue, which caps and draws one bar.
 */
#include "economy/club/cards/star_performance_impact_ui.h"

#include <cmath>

#include "app/i_controller_manager.h"
#include "app/records/player_records.h"
#include "app/ui/ui_helper.h"
#include "avatar/avatar_inventory_data.h"
#include "engine/core/format.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

/// At the level to which the player has raised it. An item that is not owned, or not known, gives nothing.
int AmountOfItem(const IPlayfabDataProvider& provider, int itemId, Perfromance performance) {
    const auto owned = provider.GetPlayerAvatarInventory(itemId);
    const auto item = provider.GetAvatarInventoryData(itemId);
    // Levels count from 0 and index the list directly, so with 3 levels only 0 to 2 give an
    // amount.
    if (!owned || !item || owned->currentLevel < 0 || owned->currentLevel >= std::ssize(item->Levels)) return 0;
    return StarPerformanceImpactUI::GetAmount(item->Levels[owned->currentLevel].PowerStats, performance);
}

int AmountOfOutfit(const IPlayfabDataProvider& provider, Perfromance performance) {
    // The binding must name each member of the avatar record, so adding one there stops the build
    // here. Items are rounded before they are summed: four amounts of 0.125 give 12 each and 48 in
    // all, not 50.
    const auto [head, upperBody, lowerBody, shoes] = *provider.GetPlayerAvatarData();
    int sum = 0;
    for (const int itemId : {head, upperBody, lowerBody, shoes}) sum += AmountOfItem(provider, itemId, performance);
    return sum;
}

}  // namespace

ENGINE_COMPONENT(StarPerformanceImpactUI);

void StarPerformanceImpactUI::Describe(Description& description) {
    ENGINE_FIELDS(description, run, dash, shoot, normalPowerBG, specialPowerBG);
}

int StarPerformanceImpactUI::GetAmount(const std::vector<PowerStats>& stats, Perfromance performance) {
    const auto stat = std::ranges::find(stats, performance, &PowerStats::performanceImpact);
    // An amount of 0.125 becomes 12.5 and so 12, while 0.375 becomes 37.5 and so 38.
    return stat == stats.end() ? 0 : static_cast<int>(std::nearbyint(stat->amount * 100));  // Halves go to even.
}

void StarPerformanceImpactUI::Init(const std::vector<PowerStats>& powerStats, Perfromance specialPerformance) {
    for (const Perfromance performance : EnumValues<Perfromance>()) {
        SetCurrentValue(performance, GetAmount(powerStats, performance), performance == specialPerformance);
    }
}

void StarPerformanceImpactUI::InitForAvatar(const IControllerManager& hub) {
    for (const Perfromance performance : EnumValues<Perfromance>()) {
        SetCurrentValue(performance, AmountOfOutfit(*hub.getPlayfabDataProvider(), performance), /*isSpecial=*/false);
    }
}

void StarPerformanceImpactUI::SetCurrentValue(Perfromance performance, int value, bool isSpecial) {
    const PerformanceUI& bar = performance == Perfromance::Speed  ? run
                               : performance == Perfromance::Dash ? dash
                                                                  : shoot;
    // Caps both text and bar: 2500 fills a quarter, and 12000 shows as 10000 with a full bar. The
    // cast below keeps the fraction that a whole-number division would drop.
    const int shown = std::min(value, kFullBar);
    bar.currentText->SetText(ToText(shown));
    bar.currentSlider->SetFillAmount(static_cast<float>(shown) / kFullBar);
    UIHelper::ShowOrHide(bar.iconBG, isSpecial ? specialPowerBG : normalPowerBG);
}

}  // namespace strivix
