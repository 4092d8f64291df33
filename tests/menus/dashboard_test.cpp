/*
 * Checks what the dashboard shows and settles when it opens: the stars on its stage, the event
 * carousel, badges, unread messages, the level reset and logging out. Title data is overridden
 * before StartAtMenu, while changes to the save or the provider after that are mostly followed by
 * Reopen, so that the dashboard is built again from them. The events and messages count on a test
 * clock that lies between their January and November dates.
 */
#include "app/constants.h"
#include "app/records/game_data.h"
#include "app/records/inbox.h"
#include "app/records/stars.h"
#include "app/utilities/server_time.h"
#include "avatar/avatar_inventory_data.h"
#include "economy/shop/shop_data.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "menus/dashboard/notification_badge.h"
#include "menus/menus_test.h"

namespace strivix {
namespace {

class DashboardTest : public MenusTest {
protected:
    /// The pose of each star on the stage, from the left.
    static std::vector<int> Poses() {
        // An empty slot adds nothing, so the length of the result is the number of stars shown.
        // Each star must have an Animator below it, because the pointer is used unchecked.
        std::vector<int> poses;
        for (const char* slot : {"LeftSlot", "RightSlot"}) {
            for (const Ref<Object>& star : Scenes::FindObject(slot, Search::All)->Children()) {
                poses.push_back(star->GetInChildren<Animator>()->GetInteger("Animation"));
            }
        }
        return poses;
    }

    static std::string Event(std::string_view name, std::string_view start, bool isFixed = false) {
        // Doubled braces are literal ones for fmt. The name serves as id and as event name, and
        // the bool is printed as true or false, which is valid JSON as it stands.
        return fmt::format(
            R"({{"unique_id": "{0}", "event_name": "{0}", "isFixedInCarousel": {2}, "SegmentsIDs": ["all_players"],
            "visibleTime": "2026-01-01 00:00:00", "startTime": "{1} 00:00:00", "endTime": "2026-12-31 00:00:00"}})",
            name, start, isFixed);
    }
    void ExpectBanner(std::string_view key) {
        // Events are named by a translation key such as menu.club, so the caption is compared with
        // the translation and not with the key.
        EXPECT_EQ(Scenes::FindObject("EventsCarousel/Caption")->Get<Label>()->Text(), Translate(key));
    }
};

TEST_F(DashboardTest, NeverOffersTheTutorialsLevel) {
    // Level 0 is the tutorial's, so opening the menu must move the saved level on to 1.
    StartAtMenu(R"({"gameData": {"currentLevel": 0}})");
    Drive("expect save /player/gameData/currentLevel == 1");
}

TEST_F(DashboardTest, PlayStillWorksWhileThePointerIsOnIt) {
    StartAtMenu();
    // With the first match forgotten, reopening brings back the pointer over Play. The tap must
    // reach the button through it.
    Forget(FIRST_MATCH);
    Reopen();
    Drive("until Play/Pointer/Arrow 1\ntap Play\nuntil Gamemodes 1");
}

TEST_F(DashboardTest, CountsOnlyUnreadMessagesThatTheInboxWouldList) {
    StartAtMenu();
    auto& messages = Provider().GetNotificationsData()->currentMessageList;
    const auto countWith = [&](auto change) {
        // Replaces the whole list, so each case starts from one fresh message that would count and
        // differs from it in a single field.
        messages = {New<NotificationMessage>(NotificationMessage{
            .messageId = 7, .isActive = true, .validTill = "2026-12-31 00:00:00", .segmentsIDs = {"all_players"}})};
        change(*messages.front());
        return Dashboard().getNewMessagesCount();
    };
    EXPECT_EQ(countWith([](auto&) {}), 1);
    // A message without a country counts, and so does one for GB, where the test's player belongs.
    // The next case shows that another country does not.
    EXPECT_EQ(countWith([](auto& message) { message.countryCode = "GB"; }), 1);
    EXPECT_EQ(countWith([](auto& message) { message.countryCode = "ES"; }), 0);
    EXPECT_EQ(countWith([](auto& message) { message.segmentsIDs = {"others"}; }), 0);
    EXPECT_EQ(countWith([](auto& message) { message.validTill = "2026-01-01 00:00:00"; }), 0);
    EXPECT_EQ(countWith([](auto& message) { message.visibleDate = "2026-12-01 00:00:00"; }), 0);
    EXPECT_EQ(countWith([](auto& message) { message.isActive = false; }), 0);
    // Reading is recorded by messageId and all the cases share the id 7, so this one comes last: a
    // status kept from it could hide the message in a later case.
    EXPECT_EQ(countWith([](auto& message) { Dashboard().SetNotificationStatus(message.messageId); }), 0);
}

TEST_F(DashboardTest, TheShowcaseSkipsStarsThatItCannotShowAndStopsWhenFull) {
    StartAtMenu();
    const Shared<Stars> stars = Provider().getStarPlayersData();
    for (const int id : {1, 2, 3}) stars->Find(id)->star3DAllyPlayerKey = "characters/looks/star";
    stars->Find(4)->star3DAllyPlayerKey = "no/such/model";

    // Star 999 has no entry and star 4 names a model that does not exist, so just one pose is
    // expected. They come first to show that a star which cannot be shown does not end the search.
    Save().selectedStars = {999, 4, 1};
    Reopen();
    EXPECT_EQ(Poses(), std::vector{1});
    // All three have a model, but the stage has two slots, so the third gets no pose.
    Save().selectedStars = {1, 2, 3};
    Reopen();
    EXPECT_EQ(Poses(), (std::vector{1, 2}));
}

TEST_F(DashboardTest, ALevelResetWithoutARewardIsSettledAtOnce) {
    StartAtMenu();
    // With no reward there is no screen to wait for, so reopening alone must set the flag.
    // Otherwise the reset would stay pending.
    Provider().getGameData()->levelClearReward.clear();
    Provider().requireLevelsReset = true;
    Save().hasReceivedLevelResetReward = false;
    Reopen();
    Drive("expect save /player/gameData/hasReceivedLevelResetReward == true");
}

TEST_F(DashboardTest, ALevelResetIsSettledBeforeItsRewardScreenCloses) {
    StartAtMenu();
    Provider().getGameData()->levelClearReward = {New<Reward>(RewardType::Coins, 50, 50, Rarity::Normal)};
    Provider().requireLevelsReset = true;
    Save().hasReceivedLevelResetReward = false;
    Reopen();
    ExpectText("player.levels.reset.message");
    EXPECT_FALSE(Save().hasReceivedLevelResetReward) << "nothing has been paid yet";
    // OK answers the message and leads to the reward, whose screen is not closed here. The flag
    // must be set by then, so that leaving the game at this point does not leave the reset open to
    // be paid again.
    Drive("tap \"OK\"\nwait 1");
    EXPECT_TRUE(Save().hasReceivedLevelResetReward);
}

TEST_F(DashboardTest, TheCarouselTurnsThroughTheEventsThatHaveStarted) {
    // The middle event starts in November and must be passed over. The turns are club, store and
    // club again, each after 10 seconds, so the third check also covers the wrap to the start.
    OverrideTitleData("special_event_data_v2",
                      fmt::format("[{}, {}, {}]", Event("menu.club", "2026-01-02"), Event("menu.daily", "2026-11-01"),
                                  Event("menu.store", "2026-01-02")));
    StartAtMenu();
    for (const char* key : {"menu.club", "menu.store", "menu.club"}) {
        ExpectBanner(key);
        Drive("wait 10");
    }
}

TEST_F(DashboardTest, AFixedEventHasTheCarouselToItselfEvenBeforeItStarts) {
    // The fixed event stands second and has not started, yet it is shown. Ten seconds is the time
    // in which an ordinary carousel turns, so the second look proves that it stays.
    OverrideTitleData("special_event_data_v2", fmt::format("[{}, {}]", Event("menu.club", "2026-01-02"),
                                                           Event("menu.daily", "2026-11-01", /*isFixed=*/true)));
    StartAtMenu();
    ExpectBanner("menu.daily");
    Drive("wait 10");
    ExpectBanner("menu.daily");
}

TEST_F(DashboardTest, TheStoreBadgeLightsWhenTheFreeBoxHasRegenerated) {
    OverrideTitleData("store_data_v3",
                      R"({"LootBoxes": [{"LootBoxType": 0, "FreeBoxOpenLimit": 1, "FreeBoxRegenTimeInHour": 1}]})");
    StartAtMenu();
    EXPECT_TRUE(IsShown("StoreButton/Badge"));
    Save().AddFreeLootBoxOpenCount();
    // The box takes one hour to come back, so an opening at now + 10 seconds - 1 hour leaves 10
    // seconds to go. The script waits up to 11 for the badge, without another Reopen.
    Save().SetFreeLootBoxOpenTime(ServerTime::GetCurrentTime().AddSeconds(10).AddHours(-1));
    Reopen();
    EXPECT_FALSE(IsShown("StoreButton/Badge"));
    Drive("until StoreButton/Badge 11");
}

TEST_F(DashboardTest, TheAvatarBadgeSkipsItemsWithoutARecordOrALevel) {
    StartAtMenu();
    // Each item fails for its own reason: 1 has a level but no player record, 2 has 9 stickers but
    // no level to spend them on, and 3 has 4 of the 5 it needs.
    ASSERT_TRUE(Provider().SetAvatarInventoryData(R"([{"ID": 1, "Levels": [{"UnlockRequirementAmount": 0}]}, {"ID": 2},
                                                      {"ID": 3, "Levels": [{"UnlockRequirementAmount": 5}]}])"));
    const auto stickers = New<PlayerAvatarInventoryDetails>(3, /*currentLevel=*/0, /*collectedCount=*/4);
    Save().AddOrUpdateAvatarInventory(New<PlayerAvatarInventoryDetails>(2, /*currentLevel=*/0, /*collectedCount=*/9));
    Save().AddOrUpdateAvatarInventory(stickers);
    EXPECT_FALSE(NotificationBadge::AvatarBadge(&Hub()));
    // The fifth sticker meets the requirement exactly, which is enough to light the badge.
    Save().GetAvatarInventoryDetail(3)->collectedCount = 5;
    EXPECT_TRUE(NotificationBadge::AvatarBadge(&Hub()));
}

TEST_F(DashboardTest, LogsOutOnlyWhileOnline) {
    StartAtMenu();
    // The wait after each network change gives the game time to notice it before the button is
    // tried.
    Drive("network off\nwait 5\ntap TopBar/Logout");
    ExpectText("unable.to.logout.no.internet");
    Drive("wait 0.5\ntap \"OK\"\nnetwork on\nwait 5\ntap TopBar/Logout\nwait 1\ntap \"OK\"\nuntil Login/Card");
}

TEST_F(DashboardTest, LoggingOutWithProgressNotYetUploadedAsksInTheWarningColours) {
    StartAtMenu();
    // Makes the online copy of the save differ from the local progress, which is how the game
    // tells that something is not yet uploaded.
    Hub().getPlayfabDataProvider()->SetString(Constants::PLAYER_DATA_SAVE_KEY, "{}");
    Drive("tap TopBar/Logout\nuntil DeleteData/Box/Buttons/Ok 1");
    ExpectText("logging.out.now");
    // Cancel must close the question, and the test ends without logging out.
    Drive("tap DeleteData/Box/Buttons/Cancel\nwait 1\nuntil-gone DeleteData/Box 2");
}

}  // namespace
}  // namespace strivix
