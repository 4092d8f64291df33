/*
 * Makes the device and its account look like those of a player who has finished the introductions.
 * A default save is built in memory with consents, guidance flags, an outfit and two stars, the
 * caller's JSON is merged over it, and the result is handed to the desktop as text. The device's
 * own preferences are then set separately, since they are not part of that save.
 */
#include "main/driver/returning_player.h"

#include "app/records/strivix_player.h"
#include "app/utilities/date_rules.h"
#include "engine/core/preferences.h"
#include "main/desktop/desktop.h"
#include "match/tutorial/tutorial_manager.h"

namespace strivix {
namespace {

/// Those of the title data "policy_v2".
constexpr char kPolicyVersion[] = "1.0";
// The number of consents given, each of them set to true in the policy details.
constexpr int kConsents = 3;

constexpr int kLastMenuNarrative = 4;
constexpr int kLastGuidancePhase = 2;
constexpr int kLastPromotion = 3;  ///< In the title data "popup_panel_data_v3".
constexpr PlayerAvatarData kStarterOutfit{101, 201, 301, 401};

void FinishGuidance(StrivixPlayerData& save) {
    save.ftue = save.ftge = save.avatarftue = save.shopftue = save.missionftue = true;
    save.isTeamManagementftue = save.isFerrovaMarketftue = true;
    save.ftueIndex = kLastMenuNarrative;
    save.ftgeIndex = save.avatarftueIndex = save.teamManagementftueIndex = save.ferrovaMarketfturIndex =
        kLastGuidancePhase;
}

void Equip(StrivixPlayerData& save) {
    // The outfit is stored in the save first and then unpacked, so the ids added to the inventory
    // below are the very ones worn.
    const auto [head, upperBody, lowerBody, shoes] = *save.playerAvatarData = kStarterOutfit;
    for (const int id : {head, upperBody, lowerBody, shoes}) {
        save.AddOrUpdateAvatarInventory(
            New<PlayerAvatarInventoryDetails>(id, /*currentLevel=*/1, /*collectedCount=*/0));
    }
    save.selectedStars = {1, 2};
    save.starSlotLocation = {0, 1};
    // This reads selectedStars, so it must follow the assignment above; otherwise no star would
    // get a consumption count.
    for (const int star : save.selectedStars) save.AddStarToConsumptionCount(star);
}

StrivixPlayer ReturningPlayer(const std::string& playerId) {
    StrivixPlayer player;
    player.playfabTitleId = playerId;
    player.username = "Robin";
    StrivixPlayerData& save = *player.gameData;
    save.policyDetails = New<PlayerPolicyDetails>(kPolicyVersion, kPolicyVersion, std::vector(kConsents, true));
    save.favoriteTeam = "1";
    save.currentLevel = 2;
    save.hasReceivedLevelResetReward = true;
    save.lastAppOpenTime = GeneralUtilities::GetDateTimeString(DateTime::Now());  // Today's calendar has been seen.
    FinishGuidance(save);
    Equip(save);
    return player;
}

void PrepareDevice() {
    SecurePreferences::SetString(Constants::LOGIN_TYPE_KEY, Constants::LOGIN_TYPE_EDITOR);
    Preferences::SetInt(Constants::PlayerPrefs_FirstLaunch, 1);
    Preferences::SetInt(TutorialManager::TUTORIAL_COMPLETED_PP, 1);
    // Ids run from 1 to kLastPromotion inclusive, which writes PopupPanel_1 to PopupPanel_3.
    for (int id = 1; id <= kLastPromotion; ++id) {
        SecurePreferences::SetString("PopupPanel_" + std::to_string(id), "2999-01-01 00:00:00");  // Never due again.
    }
    TutorialManager tutorials;
    for (const auto id : EnumValues<TutorialManager::TutorialIds>()) tutorials.MarkTutorialAsCompleted(id);
}

}  // namespace

void BecomeReturningPlayer(Desktop& desktop, const Json& save) {
    desktop.SeedReturningPlayer([&](const std::string& playerId) {
        Json document = ToJson(ReturningPlayer(playerId));
        // Merged last so that the caller's values win: a save with currentLevel 5 replaces the 2
        // set by ReturningPlayer.
        document.Merge(save);
        return document.Dump();
    });
    PrepareDevice();
}

}  // namespace strivix
