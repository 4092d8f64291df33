/*
 * Delivers one message to the inbox, claims it through the screens and checks what the player
 * keeps. Deliver starts the game and hands back the message itself, so a test can change its
 * reward or expiry before or after Claim. Claim ends when the alert is answered, and
 * CollectRewards then closes the reward screen if the message pays something. The last test leaves
 * the inbox aside and follows the profile's edits.
 */
#include "app/records/inbox.h"
#include "app/records/special_events.h"
#include "menus/menus_test.h"

namespace strivix {
namespace {

class InboxTest : public MenusTest {
protected:
    /// Starts with this one message.
    NotificationMessage& Deliver(NotificationType type) {
        StartAtMenu();
        auto& messages = Provider().GetNotificationsData()->currentMessageList;
        // Keeps the first message and drops the rest. The list must already hold one, because the
        // lines below write through that entry.
        messages.resize(1);
        messages[0]->notificationType = type;
        return *messages[0];
    }

    void Claim() {
        // Must start from the dashboard, where InboxButton is.
        Drive("wait 1\ntap InboxButton\nwait 1\ntap Message/Open\nwait 0.6\ntap OneOption/Box/Buttons/Ok\nwait 1");
    }
    void CollectRewards() {
        Drive("until Choices/Continue\nwait 3\ntap Choices/Continue\nuntil-gone Views/Rewards\nwait 1");
    }
};

TEST_F(InboxTest, TheWelcomeGiftIsPaidOnce) {
    Deliver(NotificationType::GIFT);
    const int coins = Provider().GetCoins();
    Claim();
    CollectRewards();
    ExpectText("claimed");
    // Opens the inbox again and presses Open only if it is still offered. Either way no alert may
    // appear, and the claimed message stays in the list.
    Drive("tap Inbox/Bar/Back\nwait 1\ntap InboxButton\nwait 1\ntap-if Message/Open\nwait 1");
    EXPECT_FALSE(IsShown("OneOption"));
    EXPECT_EQ(Scenes::FindObject("Messages/Viewport/Content")->ChildCount(), 1);
    EXPECT_EQ(Provider().GetCoins(), coins + 200);
    EXPECT_EQ(Dashboard().getNewMessagesCount(), 0);
    Drive("until \"" + std::to_string(coins + 200) + "\" 1");
}

TEST_F(InboxTest, AGiftKeepsItsEventCurrencyAndOpensItsChest) {
    constexpr int kCurrency = 2;
    Deliver(NotificationType::GIFT).messageReward = {
        New<Reward>(RewardType::DynamicCurrency, 7, 7, std::vector{kCurrency}),
        New<Reward>(RewardType::Lootbox, 1, 1, Rarity::Normal)};
    Claim();
    // The chest comes before the reward screen: tapping goes on until Continue appears, where
    // CollectRewards takes over.
    Drive("tap-until ChestOpening Choices/Continue");
    CollectRewards();
    ASSERT_TRUE(Provider().GetPlayerDynamicCurrency(kCurrency));
    EXPECT_EQ(Provider().GetPlayerDynamicCurrency(kCurrency)->collectedCount, 7);
}

TEST_F(InboxTest, TheProfileKeepsAClaimedCouponAfterItExpires) {
    NotificationMessage& coupon = Deliver(NotificationType::COUPON);
    EXPECT_TRUE(Dashboard().GetClaimedCoupons().empty());
    Claim();
    // Expires the coupon after the claim. The profile must still list it and open it on a tap,
    // though an unread message past its date is no longer counted as new.
    coupon.validTill = "2020-01-01 00:00:00";
    Drive("tap Inbox/Bar/Back\nwait 1\ntap ProfileButton\nwait 1\ntap Content/Coupon\nuntil OneOption");
}

TEST_F(InboxTest, TheProfilesEditsLeadBackToIt) {
    StartAtMenu();
    Drive(
        "wait 1\ntap ProfileButton\nwait 1\ntap EditName\nwait 1\ntap NameField\nerase 16\ntype Marta\nsubmit\ntap "
        "Username/Card/Form/Buttons/Confirm");
    // Confirming the name leads back to the profile and not to the club choice, as it does on a
    // first run. The club is then edited from there.
    Drive("until Profile/Box\nwait 1\ntap EditClub\nuntil MenuUI/Teams");
    EXPECT_EQ(Hub().getCurrentPlayer()->username, "Marta");
}

}  // namespace
}  // namespace strivix
