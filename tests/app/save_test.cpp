/*
 * Pins down how a player's save is stored as JSON, read back and changed through its own methods.
 * Most tests build a record in memory, call the methods under test and compare fields or the
 * resulting text, with no files involved. The records are handed out as shared pointers, so a
 * change made through one is seen by each holder, and several tests rely on that. The last test
 * covers the rule that decides which stars a player starts with.
 */
#include <gmock/gmock.h>

#include "app/records/game_data.h"
#include "app/records/strivix_player.h"
#include "app/starting_stars.h"
#include "engine/core/text.h"

namespace strivix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Joining the keys in stored order makes one comparison catch an added, lost, renamed or moved
// member. The odd spellings are the keys themselves, so tidying one changes the stored format.
TEST(Save, ANewOneIsWrittenWithEveryMemberInItsStoredOrder) {
    const Json save = ToJson(StrivixPlayer())["gameData"];
    std::vector<std::string> members;
    for (const auto& member : save.Members()) members.push_back(member.key);

    EXPECT_EQ(Join(members, " "),
              "uniqueUserId policyDetails avatarDetails missionInventoryDetails playerAvatarInventoryHolders "
              "playerAvatarData readMessageIds freeLootBoxDeatils lootBoxDetails playerDailyRewardsData hairColor "
              "skinColor dynamicCurrecnyHolders playerWatchAndGainRewardsData lastAppOpenTime skippedLevels "
              "selectedStars inventoryStars marketPlayerPool starSlotLocation starConsumptionData "
              "specialEventsPlayerDetails favoriteTeam currentLevel ftue ftueIndex ftge avatarftue shopftue "
              "missionftue avatarftueIndex ftgeIndex totalCoins totalGameTokens totalAdWatched "
              "hasReceivedPreRegistrationReward isTeamManagementftue isFerrovaMarketftue teamManagementftueIndex "
              "ferrovaMarketfturIndex lastReRollTime reRollAdsCount looseStreak latitude longitude "
              "hasReceivedlocationReward hasReceivedLevelResetReward pvpLevelButtonClickCount createdOn "
              "unclaimedRewards updatedOn");
    EXPECT_EQ(save["totalCoins"], 175);
    EXPECT_EQ(save["playerAvatarData"]["shoesItemId"], -1);
    // The list holds one empty string; it is not an empty list.
    EXPECT_EQ(save["policyDetails"]["acceptedPolicies"].Dump(), R"([""])");
    // Searches the whole text, so a null at any depth fails.
    EXPECT_FALSE(Contains(save.Dump(), "null"));

    // Saves stored before the rewards moved in front of the stamp read as they did.
    const auto earlier = FromJsonText<StrivixPlayerData>(
        R"({"createdOn": "a", "updatedOn": "b", "unclaimedRewards": [{"rewardType": 1, "rewardMinValue": 5}]})");
    ASSERT_EQ(earlier->unclaimedRewards.size(), 1);
    EXPECT_EQ(earlier->unclaimedRewards[0]->rewardMinValue, 5);
    EXPECT_EQ(earlier->updatedOn, "b");
}

// Only the printed texts are compared, so a field that print leaves out would be lost unnoticed.
// The accented name and the fractional latitude check that encoding and float precision hold.
TEST(Save, SurvivesARoundTrip) {
    StrivixPlayer player("Ana", "Núñez", "ana", "", "", "", "P1");
    player.gameData->AddOrUpdateAvatarInventory(New<PlayerAvatarInventoryDetails>(7, 2, 30));
    player.gameData->AddOrUpdateDynamicCurrency(New<DynamicCurrencyDetails>(1, 45));
    // The lookup adds the missing "cup" entry and returns the stored record, so this assignment
    // lands in the save.
    player.gameData->GetSpecialEventsPlayerDifficultyDetails("cup", 1)->ticketConsumed = 3;
    player.gameData->latitude = 41.3874f;

    EXPECT_EQ(FromJsonText<StrivixPlayer>(player.print())->print(), player.print());
}

// Covers a null text, an unknown member, a null record and a null inside a list. The search for
// "gold" has to step past that null element and then make a new record with a count of 0.
TEST(Save, NullsAndMissingMembersReadAsUsableRecords) {
    const auto player = FromJsonText<StrivixPlayer>(
        R"({"username": null, "future": 1, "gameData": {"playerDailyRewardsData": null, "lootBoxDetails": [null]}})");

    EXPECT_THAT(player->gameData->GetDailyRewardsData()->calenderID, IsEmpty());
    EXPECT_EQ(player->gameData->GetLootBoxDetails("gold")->count, 0);
}

// Copying a player copies the pointer to its game data, so the original sees what the copy does.
// The event belongs to the class rather than to one player, and it carries both balances.
TEST(Save, CopiesOfAPlayerShareItAndAnnounceBalances) {
    const StrivixPlayer original;
    const StrivixPlayer copy = original;
    Tracked listener;
    std::vector<int> heard;
    StrivixPlayerData::onCurrencyUpdate.Add(&listener, [&](int coins, int tokens) { heard = {coins, tokens}; });

    copy.gameData->AddTokens(3);
    copy.gameData->AddCoins(-200);

    // A new player has 175 coins, and 175 - 200 = -25: the balance is not held at zero.
    EXPECT_EQ(original.gameData->totalCoins, -25);
    EXPECT_THAT(heard, ElementsAre(-25, 3));
}

// Each lookup of an unknown name adds a record, giving 1 + 100 = 101. The list must hold pointers,
// since records stored by value would move as it grows and leave "first" dangling.
TEST(Save, ARecordHandedOutStaysLiveWhileItsListGrows) {
    StrivixPlayerData save;
    const auto first = save.GetLootBoxDetails("first");
    for (int i = 0; i < 100; ++i) save.GetLootBoxDetails(std::to_string(i));
    first->count = 4;

    EXPECT_EQ(save.GetLootBoxDetails("first")->count, 4);
    EXPECT_EQ(save.lootBoxDetails.size(), 101);
}

TEST(Save, AvatarItemsAreReplacedAndRemovedById) {
    StrivixPlayerData save;
    save.AddOrUpdateAvatarInventory(New<PlayerAvatarInventoryDetails>(7, 1, 0));
    save.AddOrUpdateAvatarInventory(New<PlayerAvatarInventoryDetails>(7, 2, 0));
    // No item has id 8, so this must change nothing; the size check below also shows that the
    // second item 7 replaced the first.
    save.RemoveAvatarInventory(New<PlayerAvatarInventoryDetails>(8));
    ASSERT_EQ(save.GetAvatarInventory().size(), 1);
    EXPECT_EQ(save.GetAvatarInventoryDetail(7)->currentLevel, 2);

    save.RemoveAvatarInventory(save.GetAvatarInventoryDetail(7));
    EXPECT_FALSE(save.GetAvatarInventoryDetail(7));
}

// Star 9 is neither selected nor owned, so its record goes, while 1, 2 and 3 gain one. The match
// then counts for the selected stars only, giving 1, 1 and 0, and the extra count for star 1 makes
// it 2.
TEST(Save, CountingAMatchFirstBringsTheContractsInLineWithTheClub) {
    StrivixPlayerData save;
    save.AddStarToConsumptionCount(9);
    save.selectedStars = {1, 2};
    save.inventoryStars = {3};

    save.UpdateSelectedStarsConsumptionCount();
    save.AddStarConsumption(1);

    EXPECT_EQ(ToJsonText(save.starConsumptionData),
              R"([{"starId":1,"playerConsumptionCount":2},{"starId":2,"playerConsumptionCount":1},)"
              R"({"starId":3,"playerConsumptionCount":0}])");
    EXPECT_TRUE(save.shouldBeRemovedFromList(1, 2));
    // Star 9 has no record any more, so it is not up for removal even at a limit of 0.
    EXPECT_FALSE(save.shouldBeRemovedFromList(9, 0));
}

// The claim is written month first with slashes, so 03/05/2024 is 5 March. The start is day first,
// 1 April, which is later than the claim; it is moved back to the claim's moment and both read as
// 5 March.
TEST(Save, TheCalendarsDatesAreRepairedAndNeverStartAfterTheLastClaim) {
    StrivixPlayerData save;
    save.SetDailyRewardsData({.lastDailyRewardConsumed = "03/05/2024 07:08:09", .startDate = "01-04-2024 00:00:00"});

    EXPECT_EQ(save.GetDailyRewardsData()->startDate, "05-03-2024 07:08:09");
    EXPECT_EQ(save.GetDailyRewardsData()->getLastConsumedTime(), DateTime(2024, 3, 5, 7, 8, 9));
}

// With no terms version stored, the one accepted version, "2.0", is taken over for the terms and
// entered in their list.
TEST(Save, AnOldAcceptanceCoversTheTermsToo) {
    PlayerPolicyDetails details("2.0", "", {});
    details.InitializeSeparationOfPrivaceAndTyCVersions();

    EXPECT_EQ(details.latestTyCVersionAccepted, "2.0");
    EXPECT_THAT(details.acceptedTyCPolicies, ElementsAre("2.0"));
}

TEST(StartingStars, DependOnTheGuidanceAndNeverTakeAwaySignedOnes) {
    using Ids = std::vector<int>;
    // Unfinished guidance comes first, even in automatic mode: if the player holds nothing but
    // star 1, that star ends up owned and not lined up. Otherwise automatic mode deals out 1 to 4
    // only when both lists are empty. An empty line-up beside an owned star 8 means that contracts
    // ran out, and stays empty.
    const struct {
        const char* name;
        bool automatically, guidanceDone;
        Ids selected, owned, expectedSelected, expectedOwned;
    } cases[] = {
        {"guidance not done, nothing held", false, false, {}, {}, {}, {1}},
        {"guidance not done, the starting star lined up", false, false, {1}, {}, {}, {1}},
        {"guidance not done, a star signed", false, false, {1}, {5}, {1}, {5}},
        {"guidance not done, the starting star swapped for a signing", false, false, {5}, {6}, {5}, {6}},
        {"guidance done", false, true, {5}, {6}, {5}, {6}},
        {"automatic, no stars", true, true, {}, {}, {1, 2}, {3, 4}},
        {"automatic, contracts ran out", true, true, {}, {8}, {}, {8}},
        {"automatic, contracts ran out during the guidance", true, false, {}, {8}, {}, {8}},
        {"automatic, guidance not done", true, false, {5}, {6}, {5}, {6}},
        {"automatic, guidance not done, only the starting star", true, false, {1}, {}, {}, {1}},
    };
    for (const auto& test : cases) {
        StrivixPlayerData save{
            .selectedStars = test.selected, .inventoryStars = test.owned, .isTeamManagementftue = test.guidanceDone};
        AssignStartingStars(save, {}, test.automatically);
        EXPECT_EQ(save.selectedStars, test.expectedSelected) << test.name;
        EXPECT_EQ(save.inventoryStars, test.expectedOwned) << test.name;
    }
}

}  // namespace
}  // namespace strivix
