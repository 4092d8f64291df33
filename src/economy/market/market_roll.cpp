/*
 * Draws the stars that fill the market's slots. RollMarket goes through the slots in order and
 * passes each the stars drawn before it, so no star appears twice. A slot first tries its own
 * weighted tiers through GetRandStarFromMarket and, after too many failed draws, takes any free
 * star of the catalogue.
 */
#include "economy/market/market_roll.h"

#include "app/utilities/list_helpers.h"
#include "engine/core/random.h"

namespace strivix {
namespace {

constexpr int kMaxDraws = 100;  ///< For one slot.

int PickOneOf(const std::vector<int>& starIds, const std::vector<int>& excluded) {
    std::vector<int> candidates;
    for (const int starId : starIds) {
        // Skipping repeats gives each star the same chance: {7, 7, 9} leaves 7 and 9 at one half
        // each.
        if (!Contains(excluded, starId) && !Contains(candidates, starId)) candidates.push_back(starId);
    }
    return candidates.empty() ? kUnavailableStar : candidates[Random().Range(0, static_cast<int>(candidates.size()))];
}

int PickAnyStar(const Stars& catalogue, const std::vector<int>& held, const std::vector<int>& drawn) {
    std::vector<int> starIds;
    for (const Shared<StarPlayerData>& star : catalogue.starPlayersData) {
        if (!Contains(drawn, star->id)) starIds.push_back(star->id);
    }
    return PickOneOf(starIds, held);
}

int RollSlot(const ReRollStarConfigurator& odds, const Stars& catalogue, int slotID, const std::vector<int>& held,
             const std::vector<int>& drawn) {
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int starId = GetRandStarFromMarket(odds, slotID, held);
        // The tier draw leaves out held stars but not those in earlier slots, so a repeat costs a
        // draw and is tried again. An id the catalogue lacks is treated the same way.
        if (catalogue.Find(starId) && !Contains(drawn, starId)) return starId;
    }
    return PickAnyStar(catalogue, held, drawn);
}

}  // namespace

int GetRandStarFromMarket(const ReRollStarConfigurator& odds, int slotID, const std::vector<int>& excluded) {
    const auto slot = std::ranges::find(odds.slotConfigs, slotID, &SlotConfigHUB::slotId);
    if (slot == odds.slotConfigs.end()) return kUnavailableStar;

    // Gives 0 to 99. With weights 70, 25 and 5, a draw of 82 is not below 70 but is below 95, so
    // the second tier is used. If that has no free star, the third is tried, as 82 is below 100
    // too; the first is not.
    const int percent = Random().Range(0, 100);
    int runningSum = 0;
    for (const SlotPropertiesHUB& tier : slot->slotConfig) {
        runningSum += tier.probability;
        if (percent >= runningSum) continue;
        if (const int starId = PickOneOf(tier.starIDs, excluded); starId != kUnavailableStar) return starId;
    }
    // Also reached when the weights add up to less than 100 and the draw lands in the remainder,
    // such as 97 with a sum of 95.
    return kUnavailableStar;
}

std::vector<int> RollMarket(const ReRollStarConfigurator& odds, const Stars& catalogue, int slotCount,
                            const std::vector<int>& held) {
    std::vector<int> drawn;
    for (int slotID = 0; slotID < slotCount; ++slotID) drawn.push_back(RollSlot(odds, catalogue, slotID, held, drawn));
    return drawn;
}

}  // namespace strivix
