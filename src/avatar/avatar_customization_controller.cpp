/*
 * Settles the player's avatar inventory and outfit each time it is initialised, and answers how
 * much the outfit adds to each stat. Initialize withdraws owned items that the catalogue no longer
 * has, fills in missing records, closes guidance that an upgrade has finished, and gives a new
 * player the starter outfit. Only then are the characters in the scene redressed and the stats
 * panel set up. The flag and the coin total of withdrawn items stay until they are cleared or
 * another player logs in.
 */
#include "avatar/avatar_customization_controller.h"

#include "app/i_controller_manager.h"
#include "app/records/game_data.h"
#include "app/records/strivix_player.h"
#include "app/ui/view_resource.h"
#include "app/utilities/x_debug.h"
#include "avatar/avatar_item.h"
#include "avatar/configure_character.h"
#include "avatar/screen/performance_impact_ui.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "liveops/notifications/reminders.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {
namespace {

constexpr int kCoinsPerWithdrawnLevel = 200;
constexpr int kItemsToUnlockNotification = 28;
// Indexed by the value of ViewSlot, so the order has to match that enum.
constexpr std::array kSlotNamesInLog{"Head", "Upper", "Lower", "Shoes"};

/// The menu's avatar dresses as its scene begins, which may be before the player has logged in or the outfit has
/// been settled.
void RedressCharacters() {
    for (const Ref<Object>& root : Scenes::Roots()) {
        for (const Ref<ConfigureCharacter>& character : root->GetAllInChildren<ConfigureCharacter>()) {
            character->Refresh();
        }
    }
}

}  // namespace

void AvatarCustomizationController::Initialize(IControllerManager* hub) {
    controllerManager = hub;
    const std::string& player = hub->getCurrentPlayer()->playfabTitleId;
    // Initialising again for the same player keeps the tally of withdrawn items; only a different
    // player clears it.
    if (std::exchange(playerId, player) != player) SetItemsRemoves(false);

    // The order matters. Withdrawing may put on a starter item, and AddMissingRecords then makes
    // sure that it has a record of at least level 1.
    ItemSecurity();
    AddMissingRecords();
    // Runs before the check for a new player: it may set avatarftue, which keeps a player with an
    // upgraded item from being reset to the starter outfit.
    FinishGuidanceOfAnUpgrade();
    const StrivixPlayerData& save = *hub->getCurrentPlayerData();
    const bool isNewPlayer = !save.avatarftue && save.avatarftueIndex == 0;
    if (isNewPlayer) ResetToStarterOutfit();
    RedressCharacters();
    InitializeStatsPanel();
}

IPlayfabDataProvider& AvatarCustomizationController::Provider() const {
    // Needs Initialize to have run. Methods that may be called earlier test controllerManager
    // first.
    return *controllerManager->getPlayfabDataProvider();
}

float AvatarCustomizationController::Impact(Perfromance stat) const {
    if (!controllerManager) return 0;
    // The cast comes before the division, so fractions of a point are kept.
    return static_cast<float>(StatOfOutfit(Provider(), *Provider().GetPlayerAvatarData(), stat)) / kStatUnitsPerPoint;
}

int AvatarCustomizationController::FirstStarterItem(ViewSlot slot) const {
    const auto starter = FindBy(Provider().GetAvatarInventoryData(slot), &AvatarInventoryData::IsStarterItem, true);
    // A slot without a starter item yields kNoItem, which the callers then store as the worn item.
    return starter ? starter->ID : PlayerAvatarData::kNoItem;
}

// ---- Items that have left the catalogue

void AvatarCustomizationController::SetItemsRemoves(bool value) {
    _itemsRemoved = value;
    // Setting the flag leaves the sum alone; clearing it also drops the coins.
    if (!value) _itemsRemovedValue = 0;
}

void AvatarCustomizationController::ItemSecurity() {
    if (!controllerManager) return;
    // A copy, because Withdraw writes to the inventory while the loop runs.
    const auto holders = controllerManager->getCurrentPlayerData()->GetAvatarInventory();
    for (const Shared<PlayerAvatarInventoryHolder>& holder : holders) {
        const PlayerAvatarInventoryDetails& record = *holder->playerAvatarInventoryDetails;
        // Level 0 means not owned. Withdraw leaves its record at level 0, so a second run does not
        // pay for the same item again.
        if (record.currentLevel > 0 && !Provider().GetAvatarInventoryData(record.iD)) Withdraw(record);
    }
}

/// The coins are paid in the same step, so that no save ever holds the loss without them.
void AvatarCustomizationController::Withdraw(PlayerAvatarInventoryDetails record) {
    TakeOff(record.iD);
    Provider().SetPlayerAvatarInventory(New<PlayerAvatarInventoryDetails>(record.iD, 0, 0), /*setRemote=*/false);
    // The record was passed by value, so it still has its old level after the zeroed one is
    // stored: level 3 pays 600 coins.
    const int coins = record.currentLevel * kCoinsPerWithdrawnLevel;
    controllerManager->getCurrentPlayerData()->AddCoins(coins);
    _itemsRemoved = true;
    // Adds up over all withdrawn items: levels 2 and 3 give 400 + 600 = 1000.
    _itemsRemovedValue += coins;
}

void AvatarCustomizationController::TakeOff(int itemId) {
    for (const ViewSlot slot : kViewSlots) {
        // A reference into the outfit, so the assignment below changes what the player wears.
        int& worn = ItemIn(*Provider().GetPlayerAvatarData(), slot);
        if (worn != itemId) continue;
        worn = FirstStarterItem(slot);
        return XDebug::LogError(
            fmt::format("{} Item {} equipped but doesnt exist in available items, equipping new item {}",
                        kSlotNamesInLog[static_cast<size_t>(slot)], itemId, worn),
            Mask::QA);
    }
    XDebug::LogError(fmt::format("Item {} not equipped but doesnt exist in available items", itemId), Mask::QA);
}

// ---- What every player has

void AvatarCustomizationController::AddMissingRecords() {
    for (const Shared<AvatarInventoryData>& item : Provider().GetAvatarInventoryData()) {
        // Has to come before the lookup below, whose result is used unchecked.
        AddMissingRecord(Provider(), *item);
        int& level = Provider().GetPlayerAvatarInventory(item->ID)->currentLevel;
        // Raises an unowned starter item to level 1 but never lowers an upgraded one.
        if (item->IsStarterItem) level = std::max(level, 1);
    }
}

/// An item above level 1 was upgraded, which finishes the dressing room's guidance. A save written before the flag
/// was kept with the upgrade lacks it, and would send the player back to an upgrade that may not be affordable.
void AvatarCustomizationController::FinishGuidanceOfAnUpgrade() {
    StrivixPlayerData& save = *controllerManager->getCurrentPlayerData();
    const auto isUpgraded = [](const Shared<PlayerAvatarInventoryHolder>& holder) {
        return holder->playerAvatarInventoryDetails->currentLevel > 1;
    };
    if (save.avatarftue || !std::ranges::any_of(save.GetAvatarInventory(), isUpgraded)) return;
    save.avatarftue = true;
    Provider().SetPlayerData();
}

/// Leaves the player the coins and the stickers for the upgrade that the guidance will ask for.
void AvatarCustomizationController::ResetToStarterOutfit() {
    // Replaces the balance rather than adding to it, so repeating the reset does not pile up
    // coins.
    controllerManager->getCurrentPlayerData()->totalCoins = Provider().getGameData()->StartingCoin;
    for (const ViewSlot slot : kViewSlots) {
        int& worn = ItemIn(*Provider().GetPlayerAvatarData(), slot);
        // A worn id that the catalogue lacks gets no record; its slot still receives the starter
        // item below.
        if (const Shared<AvatarInventoryData> item = Provider().GetAvatarInventoryData(worn)) {
            const int stickers = AvatarItem(Provider(), item).Entry(1).UnlockRequirementAmount;
            Provider().SetPlayerAvatarInventory(New<PlayerAvatarInventoryDetails>(worn, 1, stickers),
                                                /*setRemote=*/false);
        }
        worn = FirstStarterItem(slot);
    }
    // Called once after all slots, since the records above are stored with setRemote off.
    Provider().SetPlayerData();
}

void AvatarCustomizationController::InitializeStatsPanel() {
    const Ref<ViewResource> screens = controllerManager->getViewResource();
    // Without the menu's view there is no panel to fill, and the rest of Initialize still holds.
    if (!screens || !screens->AVATAR_CUST_VIEW) return;
    screens->AVATAR_CUST_VIEW->Self()->GetInChildren<PerformanceImpactUI>(Search::All)->Init(controllerManager);
}

void AvatarCustomizationController::ItemNotification() {
    if (controllerManager) Reminders::ScheduleAtTimeOfDay(*controllerManager, kItemsToUnlockNotification);
}

}  // namespace strivix
