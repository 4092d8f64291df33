/*
 * Reads one catalogue item together with the player's record of it. The constructor copies the
 * record, so an AvatarItem is a snapshot and has to be built anew after a change. Stats run from
 * Entry through ShownAmount to StatOfItem, and StatOfOutfit adds these up over the slots.
 */
#include "avatar/avatar_item.h"

#include <cmath>

#include "app/utilities/x_debug.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

int& ItemIn(PlayerAvatarData& outfit, ViewSlot slot) {
    // The fields stand in the order of the ViewSlot values, which index them; at() throws for a
    // slot past the fourth.
    constexpr std::array kFields{&PlayerAvatarData::headItemId, &PlayerAvatarData::upperBodyItemId,
                                 &PlayerAvatarData::lowerBodyItemId, &PlayerAvatarData::shoesItemId};
    return outfit.*kFields.at(static_cast<size_t>(slot));
}

AvatarItem::AvatarItem(const IPlayfabDataProvider& provider, Shared<AvatarInventoryData> item)
    : data(std::move(item)), record{.iD = data->ID} {
    if (const auto owned = provider.GetPlayerAvatarInventory(data->ID)) record = *owned;
    isEquipped = ItemIn(*provider.GetPlayerAvatarData(), data->ItemCategory) == data->ID;
}

const AvatarInventoryData::ItemLevel& AvatarItem::Entry(int level) const {
    static const AvatarInventoryData::ItemLevel kNothing;
    // The empty test must come first: MaxLevel is then -1, and std::clamp does not allow an upper
    // bound below the lower one. With five levels, level 7 reads entry 4.
    return data->Levels.empty() ? kNothing : data->Levels[std::clamp(level, 0, MaxLevel())];
}

float AvatarItem::Progress() const {
    // Testing HasStickers first keeps a requirement of 0 out of the division; 5 stickers of 20
    // give 0.25.
    return HasStickers() ? 1 : static_cast<float>(Stickers()) / static_cast<float>(RequiredStickers());
}

Perfromance AvatarItem::StrongestStat() const {
    const std::vector<PowerStats>& stats = Entry().PowerStats;
    const auto best =
        std::ranges::max_element(stats, {}, [](const PowerStats& stat) { return std::trunc(stat.amount); });
    return best == stats.end() ? Perfromance::Speed : best->performanceImpact;
}

Shared<PlayerAvatarInventoryDetails> AvatarItem::Stepped() const {
    // Surplus carries over: 25 stickers against 20 leave 5.
    return New<PlayerAvatarInventoryDetails>(data->ID, Level() + 1, Stickers() - RequiredStickers());
}

int ShownAmount(const PowerStats& stat) {
    return static_cast<int>(std::nearbyint(stat.amount * kStatUnitsPerPoint));
}

int StatOfItem(const IPlayfabDataProvider& provider, int itemId, Perfromance stat) {
    const Shared<AvatarInventoryData> data = provider.GetAvatarInventoryData(itemId);
    if (!data || !provider.GetPlayerAvatarInventory(itemId)) return 0;
    const AvatarItem item(provider, data);
    const std::vector<PowerStats>& stats = item.Entry().PowerStats;
    const auto found = std::ranges::find(stats, stat, &PowerStats::performanceImpact);
    return found == stats.end() ? 0 : ShownAmount(*found);
}

int StatOfOutfit(const IPlayfabDataProvider& provider, PlayerAvatarData outfit, Perfromance stat) {
    int sum = 0;
    for (const ViewSlot slot : kViewSlots) sum += StatOfItem(provider, ItemIn(outfit, slot), stat);
    // Four items at 3000 each make 12000 and are cut to 10000.
    return std::min(sum, kMaxStat);
}

void AddMissingRecord(IPlayfabDataProvider& provider, const AvatarInventoryData& item) {
    if (provider.GetPlayerAvatarInventory(item.ID)) return;
    XDebug::Log(":::::::::::::::::::::::::::: Item Was Not Present", Mask::Game);
    provider.SetPlayerAvatarInventory(New<PlayerAvatarInventoryDetails>(item.ID, item.IsStarterItem ? 1 : 0, 0),
                                      /*setRemote=*/false);
}

}  // namespace strivix
