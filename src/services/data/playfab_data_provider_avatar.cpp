/*
 * Holds the avatar catalogue, answers lookups in it and dresses bots from it.
 * SetAvatarInventoryData has to fill the catalogue first; until then lookups find nothing and
 * outfits come out empty. The three bot outfits share one path: Outfit asks a picker for each
 * slot, and the pickers differ only in how they choose among that slot's items. Colours come from
 * the title data instead, with the player's save supplying the chosen id.
 */
#include "app/records/color_data.h"
#include "app/records/strivix_player.h"
#include "app/utilities/x_debug.h"
#include "avatar/avatar_inventory_data.h"
#include "engine/core/random.h"
#include "services/data/playfab_data_provider.h"

namespace strivix {
namespace {

using AvatarItems = IPlayfabDataProvider::AvatarItems;

// Takes the list by value and erases from that copy, so the stored catalogue stays whole whatever
// the filter drops.
AvatarItems Where(AvatarItems items, const auto& isWanted) {
    std::erase_if(items, [&](const auto& item) { return !isWanted(*item); });
    return items;
}

Shared<AvatarInventoryData> AnyOf(const AvatarItems& items) {
    // Relies on Range leaving out its upper bound: three items give an index of 0, 1 or 2. The
    // empty case is caught first because it has no valid index.
    return items.empty() ? nullptr : items[Random().Range(0, static_cast<int>(items.size()))];
}

/// Asks `pick` for each slot's item, from head to toe.
Shared<PlayerAvatarData> Outfit(const auto& pick) {
    // Turns a missing item into kNoItem, so a picker may return null. The braces below evaluate
    // from left to right, which keeps the QA lines in order from head to shoes.
    const auto idFor = [&](ViewSlot slot) {
        const Shared<AvatarInventoryData> item = pick(slot);
        return item ? item->ID : PlayerAvatarData::kNoItem;
    };
    return New<PlayerAvatarData>(PlayerAvatarData{idFor(ViewSlot::Head), idFor(ViewSlot::UpperBody),
                                                  idFor(ViewSlot::LowerBody), idFor(ViewSlot::Shoes)});
}

/// What the QA channel says of each of a bot's picks.
std::string_view PickLine(ViewSlot slot) {
    switch (slot) {
        case ViewSlot::Head: return "Loading bot with Head: {0} Rarity: {1}.";
        case ViewSlot::UpperBody: return "Upper Body: {0} Rarity: {1}";
        case ViewSlot::LowerBody: return "Lower Body: {0} Rarity: {1}";
        default: return "Shoes Body: {0} Rarity: {1}";
    }
}

// Tested from the highest threshold down, because a level that reaches Legendary passes the lower
// tests too. A level equal to a threshold already has that rank, and one below the Rare threshold
// is Normal.
Rarity RankOfBot(int level) {
    if (level >= Constants::BOT_PVP_LEVEL_LEGENDARY) return Rarity::Legendary;
    if (level >= Constants::BOT_PVP_LEVEL_EPIC) return Rarity::Epic;
    return level >= Constants::BOT_PVP_LEVEL_RARE ? Rarity::Rare : Rarity::Normal;
}

}  // namespace

bool PlayfabDataProvider::SetAvatarInventoryData(std::string_view json) {
    std::string error;
    std::optional<AvatarItems> catalogue = FromJsonText<AvatarItems>(json, &error);
    // An unreadable catalogue is turned down before the assignment, so the previous one stays in
    // use.
    if (!catalogue) {
        LogError("The avatar catalogue cannot be read: {}", error);
        return false;
    }
    avatarInventoryData = std::move(*catalogue);
    XDebug::Log("Avatar Inventory Data Set", Mask::Game);
    return true;
}

// With isActiveItem true only visible items count; false does not mean hidden ones but all of
// them. Of two visible and one hidden item of a rarity, true returns two and false three.
AvatarItems PlayfabDataProvider::GetAvatarInventoryData(Rarity rarity, bool isActiveItem) const {
    return Where(avatarInventoryData,
                 [&](const auto& item) { return item.subCategory == rarity && (item.isVisible || !isActiveItem); });
}

AvatarItems PlayfabDataProvider::GetAvatarInventoryData(ViewSlot slot) const {
    return Where(avatarInventoryData, [&](const auto& item) { return item.ItemCategory == slot; });
}

Shared<AvatarInventoryData> PlayfabDataProvider::GetAvatarInventoryData(int id) const {
    return FindBy(avatarInventoryData, &AvatarInventoryData::ID, id);
}

Rarity PlayfabDataProvider::GetRarity(int id) const {
    const Shared<AvatarInventoryData> item = GetAvatarInventoryData(id);
    // An id that is not in the catalogue counts as Normal, so the result alone does not prove that
    // the item exists.
    return item ? item->subCategory : Rarity::Normal;
}

Shared<CharacterViewColorConfig> PlayfabDataProvider::GetPlayerColorData(ColorSlot colorSlot) const {
    // Colour 0 is the default of each slot. It stands in when no player is loaded and again when
    // the saved id is no longer in the list. The result is still null if the slot has no colour 0
    // either.
    const auto chosen = GetColorData(currentPlayer ? CurrentSave()->GetPlayerColorData(colorSlot) : 0, colorSlot);
    return chosen ? chosen : GetColorData(0, colorSlot);
}

// The slot's group is found first and the id is looked up only inside it, so an id means something
// only together with its slot.
Shared<CharacterViewColorConfig> PlayfabDataProvider::GetColorData(int id, ColorSlot slot) const {
    if (!records.colorList) return nullptr;
    const std::vector<SlotColorConfig>& groups = records.colorList->colorconfiguration;
    const auto group = std::ranges::find(groups, slot, &SlotColorConfig::slot);
    return group == groups.end() ? nullptr : FindBy(group->colors, &CharacterViewColorConfig::colorId, id);
}

Shared<PlayerAvatarData> PlayfabDataProvider::GetBotAvatarData(int /*level*/) const {
    return Outfit([&](ViewSlot slot) { return FindBy(avatarInventoryData, &AvatarInventoryData::ItemCategory, slot); });
}

// Each slot is drawn independently from all its items, whether visible or not.
Shared<PlayerAvatarData> PlayfabDataProvider::GetBotRandomAvatarData() const {
    return Outfit([&](ViewSlot slot) { return AnyOf(GetAvatarInventoryData(slot)); });
}

Shared<PlayerAvatarData> PlayfabDataProvider::GetBotRandomAvatarDataBasedOnBotLevel(int level) const {
    XDebug::Log(Format("GetBotRandomAvatarDataBasedOnBotLevel <color=white>{0}</color>", level), Mask::QA);
    const Rarity rank = RankOfBot(level);
    // The <= relies on Rarity being declared from common to rare. For an Epic bot the head must be
    // exactly Epic, while the other slots may draw Epic or anything more common.
    const auto suitsRank = [rank](const AvatarInventoryData& item) {
        return item.ItemCategory == ViewSlot::Head ? item.subCategory == rank : item.subCategory <= rank;
    };
    return Outfit([&](ViewSlot slot) {
        const Shared<AvatarInventoryData> item = AnyOf(Where(GetAvatarInventoryData(slot), suitsRank));
        // An empty slot writes no line, since there is no item to take a name and rarity from.
        if (item) XDebug::Log(Format(PickLine(slot), item->localizationNameKey, item->subCategory), Mask::QA);
        return item;
    });
}

}  // namespace strivix
