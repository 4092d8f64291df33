/*
 * Plays the shop in a running game by taps and waits, then checks the screen, the coins, the
 * analytics and the shipped catalogue. The tests share a fixture that can put one made-up box in
 * place of the catalogue, open the store and carry a purchase through to its rewards. Screen size
 * and box have to be set before StartAtMenu, and a test that starts the game a second time drops
 * the old `driver` first. Results are read straight from the scene tree, the live save or the data
 * provider. The last tests leave the cards alone: they check the catalogue's rules, then roll its
 * boxes and compare the drops with the odds on the panel.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "app/i_controller_manager.h"
#include "app/localisation/i_localisation_provider.h"
#include "app/localisation/translate.h"
#include "app/records/find_by.h"
#include "app/records/popup_panel_data.h"
#include "app/records/special_events.h"
#include "app/records/stars.h"
#include "app/records/strivix_player_data.h"
#include "app/ui/alert_view.h"
#include "app/ui/view_resource.h"
#include "app/utilities/list_helpers.h"
#include "app/utilities/rolls.h"
#include "avatar/avatar_inventory_data.h"
#include "economy/shop/price_tag.h"
#include "economy/shop/shop_data.h"
#include "economy/shop/store_view.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "liveops/ads/ads.h"
#include "liveops/popups/i_popup_panel_controller.h"
#include "protocol/accounts.h"
#include "services/analytics/analytics_controller.h"
#include "services/data/i_playfab_data_provider.h"
#include "support/game_test.h"

namespace strivix {
namespace {

// Helpers look up the store and the save on each call instead of keeping them, so they stay right
// after a test has dropped `driver` and started the game again.
class ShopTest : public GameTest {
protected:
    /// Replaces the catalogue with one box, which is given as its members.
    void Sell(const std::string& box) {
        // The override only names a folder; the file written into it next is what replaces the
        // data. The stream truncates an existing file, so a second Sell in one test leaves only
        // the newer box.
        options.desktop.titleDataOverrides = titleData.Location();
        std::ofstream(std::filesystem::path(titleData.Location()) / "store_data_v3.json")
            << R"({"LootBoxes": [{"lootBoxUniqueID": "box", "LootBoxType": 2, "UnlockType": 1, "SegmentsIDs": ["all_players"],
                   "LootBoxTitle": "shop.gold_chest", "titleTextColorHexCode": "white",
                   "CollectableRewards": [{"RewardConfig": [{"RewardType": 1, "RewardMinValue": 1, "RewardMaxValue": 1}]}],)"
            << box << "}]}";
    }

    // Goes through the hub every time, since a store kept from before a restart would belong to a
    // game that is gone.
    static Ref<StoreView> Store() { return Hub().getViewResource()->STORE_VIEW->Self()->Get<StoreView>(); }
    // Refers to the live save, not a copy: a test may change it in place, as with AddCoins, and
    // sees charges as soon as they are made.
    static StrivixPlayerData& Save() { return *Hub().getCurrentPlayerData(); }

    void OpenStore(const std::string& autoClickId = {}, bool guided = false) {
        // Opens the view directly instead of tapping StoreButton, because only this way can a test
        // name a box to be clicked at once or ask for the guidance.
        Store()->InitializeView(Hub().getViewResource()->STORE_VIEW, &Hub(), StoreWindow::LOOTBOX, {}, autoClickId,
                                guided);
        Drive("until ChestsRow\nwait 0.5");
    }
    // Picks up after the price has been tapped: confirms, opens the chest and dismisses the
    // rewards. The final pause lets the store come back before the next tap.
    void CollectChest() {
        Drive(
            "tap \"Continue\"\ntap ChestOpening\nuntil Rewards/Choices/Continue\ntap Rewards/Choices/Continue\nwait "
            "1.5");
    }

    // A member rather than a local of Sell, so that the folder still exists when the game reads it
    // and at a restart within the same test.
    TemporaryFolder titleData;
};

// Measures the shelf as a share of the screen's height at 16:9 and at 4:3. If the width alone set
// the scale, the factor would be 1024 / 1280 = 0.8, and the share would change by 0.8 * 720 / 768
// = 0.75. The bound of 0.82 therefore fails a shelf that does not grow.
TEST_F(ShopTest, OnATallerScreenTheShelfGrowsAndStillSpansTheWidth) {
    std::map<int, float> shareOfHeight;
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}}) {
        // The running game has to go before `options` changes, as the new size takes effect at the
        // next start.
        driver.reset();
        options.screenSize = screen;
        StartAtMenu();
        Drive("tap StoreButton\nwait 1.5");
        const Rect shelf = Scenes::FindObject("Store/Shelf")->Get<Widget>()->ScreenRect();
        EXPECT_NEAR(shelf.min.x, 0, 1) << screen.x;
        EXPECT_NEAR(shelf.max.x, screen.x, 1) << screen.x;
        const Rect tabs = Scenes::FindObject("Shelf/Tabs")->Get<Widget>()->ScreenRect();
        EXPECT_GE(tabs.min.x, 0) << screen.x;
        EXPECT_LE(tabs.max.x, screen.x) << screen.x;
        // Keyed by the width, which differs between the two screens, so that both shares can be
        // compared after the loop.
        shareOfHeight[static_cast<int>(screen.x)] = shelf.Size().y / screen.y;
    }
    // As designed at 16:9. At 4:3, where the width sets the canvas scale, it would be 0.75 of that unscaled.
    EXPECT_GT(shareOfHeight[1024], 0.82f * shareOfHeight[1280]);
}

// Equal gaps on both sides mean that the left edge plus the right edge equals the width: a row
// from 400 to 2120 gives 2520. The tolerance of 4 on the sum lets the middle be 2 pixels off.
TEST_F(ShopTest, OnAWideScreenARowThatFitsStandsInTheMiddle) {
    options.screenSize = {2520, 1080};
    StartAtMenu();
    Drive("tap StoreButton\nwait 1.5\ntap CoinsTab\nwait 0.5");
    const float left = Scenes::FindObject("shop.coins.1")->Get<Widget>()->ScreenRect().min.x;
    const float right = Scenes::FindObject("shop.coins.4")->Get<Widget>()->ScreenRect().max.x;
    EXPECT_NEAR(left + right, 2520, 4);
}

/// On the narrowest screen the cards are narrowest: a caption such as the video's takes two lines rather than shrink
/// below the smallest size that is read at arm's length.
TEST_F(ShopTest, EveryCardsButtonIsReadableInEveryLanguage) {
    constexpr float kSmallestReadable = 24;
    options.screenSize = {1024, 768};
    StartAtMenu();
    for (const char* language : {"en-us", "fr-fr", "es-es", "ca-ca"}) {
        // Set while the store is closed, so that the cards are then shown in the new language.
        Hub().getLocalisationProvider()->SetLanguage(language);
        Drive("wait 1\ntap StoreButton\nwait 1.5\ncheck-texts");
        const std::vector<Ref<Object>> cards = Scenes::FindObject("ChestsRow/Viewport/Content")->Children();
        // Guards the loop below: with an empty row it would check nothing and the test would pass.
        ASSERT_GE(cards.size(), 4u) << language;
        for (const Ref<Object>& card : cards) {
            // The path starts from the card's own, because the part after it is the same for every
            // card and would not tell them apart.
            const Ref<Label> caption = Scenes::FindObject(card->Path() + "/Buy/Face/Price")->Get<Label>();
            EXPECT_GE(caption->ShownSize(), kSmallestReadable) << language << " " << caption->VisibleText();
        }
        // Back to the dashboard, where StoreButton can be tapped again for the next language.
        Drive("tap Store/Bar/Back\nuntil Dashboard\nwait 1");
    }
}

// 75 less 10 percent is 67.5, shown with a decimal comma. A balance of 67 does not cover it, so
// the tap leads to a dialog and nothing is charged. With 68 the purchase goes through and takes
// 67, which leaves 1.
TEST_F(ShopTest, AFractionalPriceMustBeCoveredButIsChargedRoundedDown) {
    Sell(R"("CostToOpen": 75, "Discount": 10, "FreeBoxOpenLimit": -1)");
    StartAtMenu(R"({"gameData": {"totalCoins": 67}})");
    OpenStore();
    // The dialog has to be closed here, or it would still lie over the card at the second tap on
    // the price.
    Drive("tap \"67,5\"\ntap \"Cancel\"");
    EXPECT_EQ(Save().totalCoins, 67);

    Save().AddCoins(1);
    // The balance is read without tapping "Continue": the charge is made with the tap on the
    // price, not with the opening of the chest.
    Drive("tap \"67,5\"");
    EXPECT_EQ(Save().totalCoins, 1);
}

// Counted from the tap on the chest: the rewards exist after 0.5 seconds, the chest is still there
// after 0.9, and it must be gone by about 1.2.
TEST_F(ShopTest, TheTapOnAChestBringsItsRewardsAtOnceAndTheChestGoesASecondLater) {
    Sell(R"("CostToOpen": 10, "FreeBoxOpenLimit": 1, "FreeBoxRegenTimeInHour": -1)");
    StartAtMenu(R"({"gameData": {"totalCoins": 100}})");
    OpenStore("box");
    Drive("tap \"Continue\"\nuntil ChestOpening\ntap ChestOpening\nwait 0.5");
    EXPECT_TRUE(Scenes::FindObject("Rewards"));  // Behind the overlay's own fade.
    Drive("wait 0.4");
    EXPECT_TRUE(Scenes::FindObject("ChestOpening"));
    Drive("until-gone ChestOpening 0.3");
}

// The first offer takes 10 of the 100 coins and uses up the single open, which never comes back.
// The second asks for the same box by its id and must leave 90, not 80.
TEST_F(ShopTest, AnOfferBuysItsBoxButNotBeyondTheLimit) {
    Sell(R"("CostToOpen": 10, "FreeBoxOpenLimit": 1, "FreeBoxRegenTimeInHour": -1)");
    StartAtMenu(R"({"gameData": {"totalCoins": 100}})");
    OpenStore("box");
    CollectChest();
    // With its limit reached and no reset to come, the card leaves the row. Going back first makes
    // the second OpenStore a fresh visit.
    Drive("until-gone GOLD 1\ntap Store/Bar/Back\nwait 1");
    OpenStore("box");
    EXPECT_EQ(Save().totalCoins, 90);
}

// A box that no open may ever be counted on stays locked, with nothing to count down to; one that would also never
// reset is not offered at all.
TEST_F(ShopTest, ABoxWithoutALimitIsLockedWithoutACountdownOrHiddenIfItNeverResets) {
    Sell(R"("CostToOpen": 10)");
    StartAtMenu(R"({"gameData": {"totalCoins": 100}})");
    OpenStore("box");
    // The tap is conditional because a locked card need not offer a button. The card itself has to
    // stay, without a countdown.
    Drive("tap-if GOLD/Buy\nuntil-gone TimeLeft 1\nuntil GOLD 1");
    EXPECT_EQ(Save().totalCoins, 100);

    // The first game is dropped before the box is rewritten, so that the next start reads the new
    // one.
    driver.reset();
    Sell(R"("CostToOpen": 10, "FreeBoxRegenTimeInHour": -1)");
    StartAtMenu(R"({"gameData": {"totalCoins": 100}})");
    OpenStore("box");
    Drive("until-gone GOLD 1");
    EXPECT_EQ(Save().totalCoins, 100);
}

// The countdown has to survive the row being left and shown again. TimeLeft proves that the sale
// is still running after the change of tab; the card must then go within 31 seconds, so the end
// time has to lie just ahead of the clock that the test runs on.
TEST_F(ShopTest, ASaleEndsEvenAfterAChangeOfTab) {
    Sell(R"("FreeBoxOpenLimit": -1, "LootBoxDateTime":
            {"isDateRestricted": true, "startDateTime": "2026-03-01 00:00:00", "endDateTime": "2026-03-04 12:00:30"})");
    StartAtMenu();
    OpenStore();
    Drive("tap CoinsTab\ntap ChestsTab\nuntil TimeLeft 1\nuntil-gone GOLD 31");
}

TEST_F(ShopTest, AVideoClosedEarlyOpensNothingThenOrLater) {
    StartAtMenu();
    OpenStore();
    Drive("tap FREE/Buy\ntap CloseVideo\nwait 1");
    // Stands for a success that is reported after the player has closed the video. If the
    // abandoned purchase were still listening, it would count an advert as watched.
    Ads::OnAdResult.Raise(true);
    EXPECT_EQ(Save().totalAdWatched, 0);
}

// Starts with `shopftue` false and exactly 200 coins, the price of one silver chest. The guided
// chest must cost nothing, so the same balance then pays for one ordinary chest and ends at 0.
TEST_F(ShopTest, TheGuidanceGivesOneChestOfWhatIsWornAndLeavesTheCatalogueAlone) {
    StartAtMenu(R"({"gameData": {"totalCoins": 200, "shopftue": false}})");
    const Ref<IPlayfabDataProvider> provider = Hub().getPlayfabDataProvider();
    // Taken as text because a pointer to the data would show any change on both sides of the later
    // comparison.
    const std::string catalogue = ToJsonText(*provider->GetShopData());
    OpenStore({}, /*guided=*/true);
    Drive("tap GuidanceBackdrop\nwait 0.5\ntap SILVER/Buy");
    CollectChest();
    Drive("tap GuidanceBackdrop\nwait 0.5");

    const PlayerAvatarData& worn = *Save().playerAvatarData;
    for (const int item : {worn.headItemId, worn.upperBodyItemId, worn.lowerBodyItemId, worn.shoesItemId}) {
        // One chest has to bring each of the four worn items to a count of at least 5.
        EXPECT_GE(provider->GetPlayerAvatarInventory(item)->collectedCount, 5) << item;
    }
    EXPECT_TRUE(Save().shopftue);
    EXPECT_EQ(Save().totalCoins, 200);
    EXPECT_EQ(ToJsonText(*provider->GetShopData()), catalogue);

    // The same button again, now without guidance: the full price is charged, which shows that the
    // free chest was an exception and not a changed price.
    Drive("tap SILVER/Buy");
    EXPECT_EQ(Save().totalCoins, 0);

    // Confirmations elsewhere can still be refused.
    bool refused = false;
    // `refused` is captured by reference, so the dialog is answered before the test ends. The
    // callback is tied to the store, which must be alive for this.
    AlertView::ShowPopupWithTwoOptions("?", "?", {}, Action(Store(), [&refused] { refused = true; }));
    Drive("wait 0.5\ntap \"Cancel\"\nwait 0.5");
    EXPECT_TRUE(refused);
}

// The guidance's hand points at the silver chest's price from beside it at every shape, and at no moment of its bob
// lies over the words; the card's own scale, larger on a taller screen, counts in where it stands.
TEST_F(ShopTest, TheGuidancesHandPointsAtThePriceWithoutCoveringIt) {
    // Pixels from the top left, as the screen's report gives them: [x, y, width, height] of the words as drawn.
    const auto reported = [this](std::string_view kind, std::string_view path) {
        // A new report is taken on each call, so a rectangle describes the screen at that moment.
        // Paths are matched by their ending, and the first match wins.
        const Json report = driver->Execute("screen");
        for (const Json& item : report[kind].Items()) {
            if (!item["path"].AsString().ends_with(path)) continue;
            const Json::Array& rect = item["rect"].Items();
            const Vec2 corner(rect[0].AsNumber(), rect[1].AsNumber());
            return Rect{corner, corner + Vec2(rect[2].AsNumber(), rect[3].AsNumber())};
        }
        // Records the failure without stopping, since a lambda that returns a value cannot use a
        // fatal assertion. The empty rectangle lets the caller go on.
        ADD_FAILURE() << "no " << path;
        return Rect{};
    };
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        driver.reset();
        options.screenSize = screen;
        StartAtMenu(R"({"gameData": {"totalCoins": 200, "shopftue": false}})");
        OpenStore({}, /*guided=*/true);
        Drive("tap GuidanceBackdrop\nuntil Guidance/SilverChest/Hand\nwait 1");
        const Rect buy = reported("controls", "SILVER/Buy");
        const Rect price = reported("labels", "SILVER/Buy/Face/Price");
        // Starts at the full height of the screen, so the first frame measured replaces it.
        float nearest = screen.y;
        // Twelve looks, 0.08 seconds apart, cover nearly a second of the hand's movement; a single
        // look could miss the moment when it dips over the price.
        for (int frame = 0; frame < 12; ++frame) {
            const Rect drawn = Scenes::FindObject("Guidance/SilverChest/Hand")->Get<Widget>()->ScreenRect();
            // ScreenRect counts y upwards, the report downwards. On a screen 720 high, a hand from
            // 500 to 560 becomes 160 to 220; the old maximum gives the new minimum, so top and
            // bottom swap places.
            const Rect hand{{drawn.min.x, screen.y - drawn.max.y}, {drawn.max.x, screen.y - drawn.min.y}};
            const Vec2 overPrice = hand.Intersection(price).Size();
            // Overlap needs both a width and a height above zero, so rectangles that only touch at
            // an edge pass.
            EXPECT_FALSE(overPrice.x > 0 && overPrice.y > 0) << screen.x << " at frame " << frame;
            EXPECT_GT(hand.Center().x, buy.min.x) << screen.x;
            EXPECT_LT(hand.Center().x, buy.max.x) << screen.x;
            // With y counting downwards, the hand's maximum is its lower edge and the button's
            // minimum is its upper edge. Only the closest approach is kept, because the hand moves
            // away again in its bob.
            nearest = std::min(nearest, std::abs(hand.max.y - buy.min.y));
            Drive("wait 0.08");
        }
        EXPECT_LT(nearest, 0.15f * buy.Size().y) << screen.x << ": the fingertip reaches the button's top";
    }
}

// Each row of the table depends on the tab left open by the row before, so the order matters. A
// click on the tab already open is reported too: coins name themselves as the origin, while chests
// name the dashboard.
TEST_F(ShopTest, EachTabReportsTheTabThatItLeaves) {
    StartAtMenu();
    AnalyticsController& analytics = *Hub().getAnalyticsController().As<AnalyticsController>();
    analytics.IsAnalyticsReady = false;  // Keeps the events queued.
    // Walks the whole queue, and later clicks overwrite the values of earlier ones, so what
    // remains is the newest. A parameter that was never sent comes out as an empty string.
    const auto lastClick = [&analytics] {
        std::map<std::string, std::optional<std::string>> values;
        for (const auto& event : analytics.PendingEvents()) {
            if (event.eventName != "ButtonClicked") continue;
            for (const auto& parameter : event.eventParams) values[parameter.name] = parameter.value;
        }
        return std::pair(values["screen_from"].value_or(""), values["screen"].value_or(""));
    };
    using Click = std::pair<std::string, std::string>;  // From and to.
    // Opening the store at the coins already counts as a click, reported as coming from the
    // chests.
    Store()->InitializeView(Hub().getViewResource()->STORE_VIEW, &Hub(), StoreWindow::COINS);
    Drive("until CoinsRow\nwait 0.5");
    EXPECT_EQ(lastClick(), Click("Store_chests", "Store_gold"));

    const std::pair<void (StoreView::*)(), Click> clicks[] = {
        {&StoreView::OnClickgameCoins, {"Store_gold", "Store_gold"}},
        {&StoreView::OnClickTokens, {"Store_gold", "Store_tokens"}},
        {&StoreView::OnClickLootboxesSEButton, {"Store_tokens", "Store_events"}},
        {&StoreView::OnClickLootboxesButton, {"Store_events", "Store_chests"}},
        {&StoreView::OnClickLootboxesButton, {"Dashboard", "Store_chests"}},
    };
    // Calls the handlers directly and does not let the game run in between, so the event must be
    // queued before the handler returns.
    for (const auto& [click, expected] : clicks) {
        (*Store().Pointer().*click)();
        EXPECT_EQ(lastClick(), expected);
    }
}

TEST_F(ShopTest, AShortageOfEventCurrencyLeadsToTheEventsAndForgetsTheOldWayBack) {
    StartAtMenu();
    OpenStore();
    Store()->nextScreen = StoreView::NextScreen::CUSTOM;  // As an opener that handles the return would leave it.
    // The row is part of the path so that the event box is tapped and not a chest of the same
    // tier. The dialog's button is found by its translated text, whatever the language.
    Drive("tap EventsTab\nwait 0.5\ntap EventsRow/Viewport/Content/GOLD/Buy\ntap \"" +
          Translate("get.dynamic.currency") + "\"\nuntil Banner0/Enter\nwait 1\ntap Banner0/Enter\nuntil \"01\"");
    EXPECT_EQ(Store()->nextScreen, StoreView::NextScreen::DASHBOARD);
}

/// The cards, the chest, the guidance and the offers take these rules of the catalogue for granted.
TEST_F(ShopTest, TheShippedCatalogueKeepsTheRulesThatTheCardsRelyOn) {
    StartAtMenu();
    const Ref<IPlayfabDataProvider> provider = Hub().getPlayfabDataProvider();
    const ShopData& catalogue = *provider->GetShopData();
    const auto offeredToAll = [](const std::vector<std::string>& segments) {
        return Contains(segments, std::string(protocol::kAllPlayersSegment));
    };
    const auto currencies = provider->getDynamicCurrecnyData()->dynamicCurrencyData;

    // One set for both lists: an id may not occur among the ordinary boxes and again among the
    // event ones, since offers find a box by id alone.
    std::set<std::string> ids;
    std::set<LootBoxType> tiers;
    for (const auto* boxes : {&catalogue.LootBoxes, &catalogue.SE_LootBoxes}) {
        for (const Shared<LootBox>& box : *boxes) {
            const std::string& id = box->lootBoxUniqueID;
            EXPECT_TRUE(ids.insert(id).second) << "Two boxes are called " << id;
            EXPECT_TRUE(offeredToAll(box->SegmentsIDs)) << id;
            // Either -1 or a positive number is accepted; 0 is refused, and so is any other
            // negative value.
            EXPECT_TRUE(box->FreeBoxOpenLimit == -1 || box->FreeBoxOpenLimit >= 1) << id;
            EXPECT_TRUE(box->FreeBoxRegenTimeInHour == -1 || box->FreeBoxRegenTimeInHour >= 1) << id;
            EXPECT_GE(box->lootInfo.lootIteminfo.size(), 4u) << id << " lacks rows of odds";
            if (boxes == &catalogue.LootBoxes) {
                tiers.insert(box->LootBoxType);
                // Compares two truth values, so it works both ways: a free chest must be unlocked
                // by a video, and a chest unlocked by a video must be free.
                EXPECT_EQ(box->LootBoxType == LootBoxType::FREE, box->UnlockType == LootBoxUnlockType::AD) << id;
            } else {
                EXPECT_EQ(box->UnlockType, LootBoxUnlockType::DYNAMIC_CURRENCY) << id;
                EXPECT_TRUE(FindBy(currencies, &DynamicCurrencyData::id, box->dynamicCurrencyId)) << id;
            }
            for (const Rewards& slot : box->CollectableRewards) {
                // The weights are summed for each slot by itself. Alternatives of 70 and 30 pass;
                // 70 and 20 would leave a tenth of the rolls without a defined outcome.
                int weights = 0;
                for (const Shared<MinMaxConfig>& alternative : slot.RewardConfig) {
                    weights += alternative->Probality;
                    if (alternative->RewardType != RewardType::DynamicCurrency) continue;
                    // Fatal, because the next line reads the first id.
                    ASSERT_EQ(alternative->rewardIDs.size(), 1u) << id;
                    EXPECT_TRUE(FindBy(currencies, &DynamicCurrencyData::id, alternative->rewardIDs[0])) << id;
                }
                EXPECT_EQ(weights, 100) << id;
            }
        }
    }
    EXPECT_EQ(tiers.size(), 4u) << "A chest won as a reward names its tier";
    for (const Rarity rarity : {Rarity::Normal, Rarity::Rare, Rarity::Epic, Rarity::Legendary})
        EXPECT_FALSE(provider->GetAvatarInventoryData(rarity, /*isActiveItem=*/true).empty()) << ToText(rarity);

    // The guidance's chest: bought for coins, and its first four slots yield what the avatar wears.
    std::vector<Shared<LootBox>> chests = catalogue.LootBoxes;
    // Sorts a copy of the list, so the catalogue keeps its order. If there were several silver
    // chests, the first by DisplayOrder is the one checked.
    std::ranges::stable_sort(chests, {}, &LootBox::DisplayOrder);
    const auto silver = std::ranges::find(chests, LootBoxType::SILVER, &LootBox::LootBoxType);
    ASSERT_NE(silver, chests.end());
    EXPECT_EQ((*silver)->UnlockType, LootBoxUnlockType::COIN);
    ASSERT_GE((*silver)->CollectableRewards.size(), 4u);
    // Only the hundreds count, as they tell the part of the body: 215 / 100 and 201 / 100 are both
    // 2. The slots must come in the order shirt, trousers, cap, shoes.
    for (int slot = 0; const int firstId : {201, 301, 101, 401}) {
        // `slot` is advanced here, so the messages below count from 1.
        const std::vector<Shared<MinMaxConfig>>& alternatives = (*silver)->CollectableRewards[slot++].RewardConfig;
        ASSERT_FALSE(alternatives.empty());
        EXPECT_EQ(alternatives[0]->RewardType, RewardType::Collectables) << "slot " << slot;
        // A weight of 100 uses up the slot's whole sum, so the first alternative is certain.
        EXPECT_EQ(alternatives[0]->Probality, 100) << "slot " << slot;
        ASSERT_FALSE(alternatives[0]->rewardIDs.empty());
        EXPECT_EQ(alternatives[0]->rewardIDs[0] / 100, firstId / 100) << "slot " << slot << " is of another part";
    }

    // Packs: coins are sold for tokens, charged the price rounded up; tokens only come as rewards.
    for (const Shared<Coin>& pack : catalogue.Coins) {
        EXPECT_TRUE(offeredToAll(pack->SegmentsIDs)) << pack->PackName;
        EXPECT_TRUE(pack->canBuyWithGems) << pack->PackName;
        // Multiplies in full and divides once, so a whole price stays whole: 50 less 10 percent is
        // 4500 / 100 = 45. Were DiscountedPrice a trace above 45, rounding up would charge 46.
        const int exact = static_cast<int>(std::ceil(pack->Cost * (100 - pack->Discount) / 100.0));
        EXPECT_EQ(std::ceil(DiscountedPrice(pack->Cost, pack->Discount)), exact)
            << pack->PackName << " costs a token more";
    }
    for (const Shared<Token>& pack : catalogue.Tokens) EXPECT_TRUE(offeredToAll(pack->SegmentsIDs)) << pack->PackName;
    // One slot with tokens in one ordinary box is enough.
    EXPECT_TRUE(std::ranges::any_of(catalogue.LootBoxes, [](const Shared<LootBox>& box) {
        return std::ranges::any_of(box->CollectableRewards, [](const Rewards& slot) {
            return std::ranges::any_of(slot.RewardConfig,
                                       [](const auto& each) { return each->RewardType == RewardType::Tokens; });
        });
    }));

    // Offers lead to a star of the market or to a chest that the store can click.
    using ItemType = IPopupPanelController::PopupPanelItemType;
    // Links are plain text in the data. A star's must be a number, as std::stoi throws on anything
    // else; a chest's is looked up among the ordinary boxes only, not the event ones.
    for (const Shared<PopupPanelData>& popup : provider->GetPopupPanelData()) {
        for (const PopupPanelItemData& item : popup->items) {
            if (item.type == static_cast<int>(ItemType::STAR_HUB))
                EXPECT_TRUE(provider->getStarPlayersData()->Find(std::stoi(item.linkToId))) << item.linkToId;
            if (item.type == static_cast<int>(ItemType::STORE_LOOTBOX))
                EXPECT_TRUE(FindBy(catalogue.LootBoxes, &LootBox::lootBoxUniqueID, item.linkToId)) << item.linkToId;
        }
    }
}

constexpr int kRolls = 100'000;

/// Rolls the box, and returns the share of its rewards that falls on each figure of the drop-rate panel.
LootInfo MeasureDropRates(const LootBox& box, const IPlayfabDataProvider& provider) {
    constexpr int kIdsPerSlot = 100;  // Item ids run from 101 for heads to 499 for shoes.
    // Columns by the hundreds of the id, starting at 1: item 215 gives 215 / 100 - 1 = 1, the
    // shirt. An id outside the range above has no column.
    constexpr float LootIteminfo::* kCells[] = {&LootIteminfo::cap, &LootIteminfo::shirt, &LootIteminfo::pant,
                                                &LootIteminfo::shooes};

    std::map<std::pair<RewardType, int>, int> counts;
    for (int roll = 0; roll < kRolls; ++roll) {
        for (const auto& reward : GeneralUtilities::GetRewards(box.CollectableRewards))
            ++counts[{reward->rewardType, reward->collectableID}];
    }

    // One row per rarity, used as the index below.
    LootInfo measured{.lootIteminfo = std::vector<LootIteminfo>(4)};
    for (const auto& [kind, count] : counts) {
        const auto [type, id] = kind;
        // The whole is rolls times slots, not rolls: with four slots there are 400,000 rewards,
        // and an item seen 20,000 times has 5 percent.
        const float percent = 100.0f * count / (kRolls * box.CollectableRewards.size());
        if (type == RewardType::Coins) measured.coin += percent;
        if (type == RewardType::Tokens) measured.token += percent;
        // Other kinds of reward have no figure here but still count in the whole, so the figures
        // may add up to less than 100.
        if (type != RewardType::Collectables) continue;
        EXPECT_TRUE(provider.GetAvatarInventoryData(id)) << "No item " << id;
        measured.lootIteminfo[static_cast<int>(provider.GetRarity(id))].*kCells[id / kIdsPerSlot - 1] += percent;
    }
    return measured;
}

// Puts both panels in the same fixed order, so they can be compared by index: coins, tokens, then
// four parts for each rarity. Figure 7 is (7 - 2) = 5, hence row 1, column 1: the shirt of the
// second rarity.
std::vector<float> Figures(const LootInfo& rates) {
    std::vector<float> figures{rates.coin, rates.token};
    for (const LootIteminfo& row : rates.lootIteminfo)
        figures.insert(figures.end(), {row.cap, row.shirt, row.pant, row.shooes});
    return figures;
}

TEST_F(ShopTest, EveryBoxDropsWhatItsPanelPromises) {
    // Each figure is a share of all the rewards, so it may stray from the panel by chance, by about its standard
    // deviation, and by the panel's rounding to hundredths. Five deviations fail less than once in a million figures
    // at another seed, yet a small figure is held as tightly as its chance allows.
    constexpr double kDeviations = 5;
    // A little more than the 0.005 by which rounding to hundredths can move a figure. For a figure
    // shown as 0 it is the whole tolerance.
    constexpr double kRounding = 0.006;
    StartAtMenu();
    const Ref<IPlayfabDataProvider> provider = Hub().getPlayfabDataProvider();
    for (const auto& boxes : {provider->GetShopData()->LootBoxes, provider->GetShopData()->SE_LootBoxes}) {
        ASSERT_FALSE(boxes.empty());
        for (const Shared<LootBox>& box : boxes) {
            const std::vector<float> shown = Figures(box->lootInfo),
                                     measured = Figures(MeasureDropRates(*box, *provider));
            // Fatal, since the loop indexes both lists. The measured side has four rows, so a
            // panel with more or fewer stops here.
            ASSERT_EQ(shown.size(), measured.size()) << box->lootBoxUniqueID;
            const double rewards = static_cast<double>(kRolls) * box->CollectableRewards.size();
            for (size_t i = 0; i < shown.size(); ++i) {
                // Keeps share * (1 - share) from going negative, which would make the root, and
                // with it the tolerance, not a number.
                const double share = std::clamp(shown[i] / 100.0, 0.0, 1.0);
                // For 5 percent over 400,000 rewards the deviation is about 0.034 points, so the
                // tolerance is 5 * 0.034 + 0.006, about 0.18.
                const double tolerance = kDeviations * 100 * std::sqrt(share * (1 - share) / rewards) + kRounding;
                EXPECT_NEAR(shown[i], measured[i], tolerance) << box->lootBoxUniqueID << ", figure " << i;
            }
        }
    }
}

}  // namespace
}  // namespace strivix
