/*
 * Opens the reward screen over the menu with chosen rewards and checks what reaches the save. Open
 * waits for the Continue button and counts closings through its callback, and the tests then tap
 * Continue, Double or Triple and compare balances. The test of the tiles' timing calls
 * ShowRewardUI itself, because it must look before the last tile has appeared. Rewards that are
 * logged or cannot be credited are followed through a log sink set up before the screen opens.
 */
#include "app/records/special_events.h"
#include "app/ui/overlay_view.h"
#include "avatar/avatar_inventory_data.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/widget.h"
#include "liveops/ads/ads.h"
#include "match_ui/rewards/crediting.h"
#include "services/services_test.h"

namespace strivix {
namespace {

using enum RewardType;

// Must name an item of the catalogue with at least one level, since StartWithMaxedItem writes to
// its record and takes Levels.size() - 1 as the highest level.
constexpr int kItem = 101;

Shared<Reward> Prize(RewardType type, int amount, int id = 0) {
    return New<Reward>(type, amount, amount, std::vector{id});
}

class RewardScreenTest : public ServicesTest {
protected:
    void Open(RewardList rewards, bool offersDouble = false, bool offersTriple = false) {
        OverlayView::ShowRewardUI(&Hub(), std::move(rewards), {kNoOwner, [this] { ++closings; }}, offersDouble,
                                  offersTriple);
        Drive("until Choices/Continue");
    }

    /// Without coins, and with the test item at its highest level, each of its stickers worth 10 coins.
    void StartWithMaxedItem() {
        StartAtMenu(R"({"gameData": {"totalCoins": 0}})");
        const Shared<AvatarInventoryData> item = Provider().GetAvatarInventoryData(kItem);
        item->costOfSticker = 10;
        // Levels count from 0, so the highest is size - 1. The collected count starts at 0, which
        // lets a test see that no surplus sticker was kept.
        Save().AddOrUpdateAvatarInventory(
            New<PlayerAvatarInventoryDetails>(kItem, static_cast<int>(item->Levels.size()) - 1, 0));
    }

    static std::pair<int, int> Balance() { return {Save().totalCoins, Save().totalGameTokens}; }

    int closings = 0;
};

TEST_F(RewardScreenTest, CreditsEachTileAsItAppears) {
    StartAtMenu(R"({"gameData": {"totalCoins": 0, "totalGameTokens": 0}})");
    OverlayView::ShowRewardUI(&Hub(), {Prize(Coins, 100), Prize(Lootbox, 1), Prize(Tokens, 5)});
    // The third tile is credited between 0.9 and 1.1 seconds after the first shows its count. The
    // chest between them changes neither balance, so only the coins are there at the first look.
    Drive("until \"x100\"\nwait 0.9");
    EXPECT_EQ(Balance(), std::pair(100, 0));
    Drive("wait 0.2");
    EXPECT_EQ(Balance(), std::pair(100, 5));
}

TEST_F(RewardScreenTest, TriplesForItsPrice) {
    StartAtMenu(R"({"gameData": {"totalCoins": 0, "totalGameTokens": 20}})");
    Open({Prize(Coins, 100), Prize(Tokens, 5)}, true, true);
    // Both offers are open, and taking the triple must also remove Double, or the reward could be
    // multiplied again.
    Drive("tap Choices/Triple\nuntil \"x300\" 1\nuntil-gone Choices/Double 1");
    // The 5 tokens are credited first, giving 25. The price of 15 leaves 10, and two more shares
    // of 5 bring it to 20.
    EXPECT_EQ(Balance(), std::pair(300, 20 - 15 + 15));
}

TEST_F(RewardScreenTest, TheTripleCannotBePaidWithTheRewardItself) {
    StartAtMenu(R"({"gameData": {"totalCoins": 0, "totalGameTokens": 10}})");
    Open({Prize(Tokens, 5)}, false, true);
    Drive("tap Choices/Triple");
    ExpectText("insufficient.game.tokens.for.triple");
    // With the reward's 5 the player holds 15, which would just cover the price, but the 10 held
    // before fall short. The balance shows that the reward was credited and nothing was taken.
    EXPECT_EQ(Balance(), std::pair(0, 15));
}

TEST_F(RewardScreenTest, TheTripleCountsTokensBoughtThroughItsOwnOffer) {
    StartAtMenu(R"({"gameData": {"totalCoins": 0, "totalGameTokens": 10}})");
    Open({Prize(Coins, 100), Prize(Tokens, 5)}, false, true);
    Drive("tap Choices/Triple\ntap \"" + Translate("get.tokens") + "\"\nuntil Store/Bar/Back");
    // Adds the tokens straight to the provider while the store is open, in place of a real
    // purchase. They count towards the price, unlike those of the reward: 10 + 20 covers 15.
    Provider().AddTokens(20, "Purchase");
    Drive("tap Store/Bar/Back\nwait 1\ntap Choices/Triple\nuntil \"x300\" 1");
    // The steps are 10 + 5 from the tiles, + 20 bought, - 15 for the price and + 10 for two more
    // shares, which makes 30.
    EXPECT_EQ(Balance(), std::pair(300, 10 + 5 + 20 - 15 + 10));
}

TEST_F(RewardScreenTest, DoublesOnceForAWatchedVideo) {
    StartAtMenu(R"({"gameData": {"totalCoins": 0, "totalGameTokens": 0}})");
    Open({Prize(Coins, 100)}, true);
    Drive("tap Choices/Double");
    Ads::OnAdResult.Raise(true);
    // Repeats the ad's result, which must find the reward already doubled: a second payment would
    // give 300 coins.
    Ads::OnAdResult.Raise(true);
    EXPECT_EQ(Save().totalCoins, 200);
}

TEST_F(RewardScreenTest, SurplusStickersBecomeCoinsOnceHoweverFastThePlayerTaps) {
    StartWithMaxedItem();
    // Two rewards name the same item, so both must be converted: (2 + 3) stickers at 10 coins each
    // make 50.
    Open({Prize(Collectables, 2, kItem), Prize(Collectables, 3, kItem)});
    Drive("tap Choices/Continue");
    EXPECT_EQ(Save().totalCoins, 50);
    // This tap follows the first at once, while the conversion may still be showing. It must
    // neither pay again nor call the closing action twice.
    Drive("tap Choices/Continue\nwait 2");
    EXPECT_EQ(Save().totalCoins, 50);
    EXPECT_EQ(Save().GetAvatarInventoryDetail(kItem)->collectedCount, 0);
    EXPECT_EQ(closings, 1);
}

TEST_F(RewardScreenTest, AnEventCurrencySharingAMaxedItemsIdKeepsItsTile) {
    StartWithMaxedItem();
    const auto currencies = Provider().getDynamicCurrecnyData();
    ASSERT_TRUE(currencies && !currencies->dynamicCurrencyData.empty());
    const Shared<DynamicCurrencyData> currency = currencies->dynamicCurrencyData.front();
    // Gives the currency the id of the maxed item, so a lookup by id alone would take its tile for
    // surplus stickers.
    currency->id = kItem;
    Open({Prize(Collectables, 2, kItem), Prize(DynamicCurrency, 4, kItem)});
    // Only the 2 stickers turn into coins, 2 * 10 = 20. The currency's tile must still show its
    // own name after that, and its 4 units go to the player's currency record.
    Drive("tap Choices/Continue\nuntil \"x20\" 2\nwait 1");
    ExpectText(currency->currencyName);
    EXPECT_EQ(Save().totalCoins, 20);
    EXPECT_EQ(Provider().GetPlayerDynamicCurrency(kItem)->collectedCount, 4);
}

// The line goes to the log whatever the game's channels.
TEST_F(RewardScreenTest, AnEventCurrencysTileIsLogged) {
    StartAtMenu();
    const Shared<DynamicCurrencyData> currency = Provider().getDynamicCurrecnyData()->dynamicCurrencyData.front();
    std::vector<std::string> errors;
    // The sink writes to `errors` by reference, so the vector is declared first and outlives it.
    const ScopedLogSink sink{[&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    }};
    Open({Prize(DynamicCurrency, 4, currency->id)});
    Drive("tap Choices/Continue\nwait 2");
    // The count compares whole lines, so the logged line must match exactly and appear once.
    EXPECT_EQ(std::ranges::count(errors, Format("Currency ID {0} 4", currency->id)), 1)
        << testing::PrintToString(errors);
}

TEST_F(RewardScreenTest, AnItemTheCatalogueLacksSaysSoAndTheRestIsCredited) {
    StartAtMenu(R"({"gameData": {"totalCoins": 0}})");
    std::vector<std::string> warnings;
    const ScopedLogSink sink{[&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    }};
    // The unknown item comes before the coins, which shows that skipping it does not stop the
    // rewards after it.
    Open({Prize(Collectables, 2, 98765), Prize(Coins, 10)});
    Drive("tap Choices/Continue\nwait 2");
    EXPECT_EQ(Save().totalCoins, 10);
    EXPECT_EQ(std::ranges::count(warnings,
                                 "A reward names item 98765, which the catalogue lacks: nothing is credited for it"),
              1)
        << testing::PrintToString(warnings);
}

TEST_F(RewardScreenTest, TilesFillTheRoomAtEveryShapeWithTheCountClearOfThePicture) {
    struct Case {
        Vec2 screen;
        int tiles;
        float minShareOfHeight;  ///< Of the screen, that a tile takes.
    };
    for (const Case& shape : {Case{{1024, 768}, 1, 0.45f}, Case{{1280, 720}, 1, 0.45f}, Case{{1024, 768}, 5, 0.2f},
                              Case{{2520, 1080}, 5, 0.3f}}) {
        SCOPED_TRACE(testing::Message() << shape.screen.x << "x" << shape.screen.y << ", " << shape.tiles);
        // The running game is dropped before the screen size changes, so that StartAtMenu starts a
        // new one with the new shape.
        driver.reset();
        options.screenSize = shape.screen;
        StartAtMenu();
        Open(RewardList(shape.tiles, Prize(Coins, 50)));
        Drive("wait 1");
        const std::vector<Ref<Object>> tiles = Scenes::FindObjects("Tiles/RewardTile");
        ASSERT_EQ(tiles.size(), static_cast<size_t>(shape.tiles));
        for (const Ref<Object>& tile : tiles) {
            const Rect card = tile->Get<Widget>()->ScreenRect();
            // The share is of the screen's height: five tiles on 2520x1080 must each be at least
            // 0.3 * 1080 = 324 high. The next two checks keep them within the screen's width, so
            // tiles cannot gain height by running off the sides.
            EXPECT_GE(card.Size().y, shape.minShareOfHeight * shape.screen.y);
            EXPECT_GE(card.min.x, 0);
            EXPECT_LE(card.max.x, shape.screen.x);
            const Rect picture = tile->FindChild("Item")->Get<Widget>()->ScreenRect();
            const Rect count = tile->FindChild("Count")->Get<Widget>()->ScreenRect();
            EXPECT_TRUE(picture.Intersection(count).Empty());
        }
    }
}

}  // namespace

}  // namespace strivix
