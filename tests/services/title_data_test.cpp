/*
 * Checks what the data provider makes of title data: whether a fetch succeeds, and which events,
 * shop items, popups and bot outfits it then gives. Records are replaced through OverrideTitleData
 * before the start, or directly in the provider after the loading. Date windows are judged by the
 * game's clock, which the tests move with SkipTime. Callbacks need frames to run before their
 * results are compared.
 */
#include <set>

#include "app/records/policies.h"
#include "app/records/popup_panel_data.h"
#include "app/records/special_events.h"
#include "app/utilities/x_debug.h"
#include "avatar/avatar_inventory_data.h"
#include "economy/shop/shop_data.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/version.h"
#include "services/services_test.h"

namespace strivix {
namespace {

// Every run starts at noon on 4 March 2026.
using TitleDataTest = ServicesTest;

TEST_F(TitleDataTest, AFetchFailsOnAnyUnreadableKeyAndOnMissingRequiredOnes) {
    StartLoaded();
    std::string outcome;
    Provider().onGameDataFetchSuccessfully.Add(kNoOwner, [&] { outcome += "success"; });
    Provider().onGameDataFetchFail.Add(kNoOwner, [&] { outcome += "failure"; });
    // Both lists are set on each call, so the key broken in one round is whole again in the next.
    // Taking the outcome also clears it, and a fetch that reported twice would read as
    // successsuccess and fail the comparison.
    const auto fetch = [&](std::vector<std::string> dropped, std::vector<std::string> corrupt) {
        Outside().Steer([&](platform::Steering& outside) {
            outside.droppedTitleData = dropped;
            outside.corruptTitleData = corrupt;
        });
        Provider().GetGameData();
        driver->RunFrames(2);
        return std::exchange(outcome, "");
    };
    for (const std::string& key : TitleRecords::Keys()) {
        // These two keys may be absent, but even they fail the fetch when they are present and
        // corrupt.
        const bool isOptional = key == "game_data" || key == "Names_Data_v1";
        EXPECT_EQ(fetch({key}, {}), isOptional ? "success" : "failure") << key;
        EXPECT_EQ(fetch({}, {key}), "failure") << key;
    }
}

TEST_F(TitleDataTest, TheShippedPolicyAsksTheSameQuestionsInEveryLanguage) {
    StartLoaded();
    std::string text;
    Provider().GetTitleData("policy_v2", {kNoOwner, [&](const std::string& value) { text = value; }});
    driver->RunFrames(2);
    const Policies policies = FromJsonText<Policies>(text).value();
    EXPECT_TRUE(engine::Version::Parse(policies.privacyVersion) && engine::Version::Parse(policies.tycVersion));

    // Writes one letter for each consent, in order, so that languages can be compared as strings.
    // A consent that is both mandatory and for ads counts as M. Flags of mandatory, none, ads,
    // none would give M-A-.
    const auto shape = [](const Policies::Entries& entries) {
        std::string flags;
        for (const Consent& consent : entries.at(0)->consents)
            flags += consent.isMandatory ? "M" : consent.isAdsConsent ? "A" : "-";
        return flags;
    };
    const std::string english = shape(policies.policies_en);
    EXPECT_TRUE(english.size() <= 4 && Contains(english, "M") && std::ranges::count(english, 'A') == 1) << english;
    for (const auto* language : {&policies.policies_es, &policies.policies_fr, &policies.policies_ca}) {
        EXPECT_EQ(shape(*language), english);
        EXPECT_FALSE(language->at(0)->policyText.empty());
    }
}

TEST_F(TitleDataTest, EventsAreListedForTheirSegmentsFromTheirVisibleTimeToTheirEnd) {
    // At noon on 4 March, open has twelve hours left and needs just one of its two segments to
    // match. The event later becomes visible in an hour, over ended an hour ago, and others is
    // meant for a segment that this player lacks.
    OverrideTitleData("special_event_data_v2", R"([
        {"unique_id": "open", "endTime": "2026-03-05 00:00:00", "SegmentsIDs": ["vip", "all_players"]},
        {"unique_id": "later", "visibleTime": "2026-03-04 13:00:00", "endTime": "2026-04-01 00:00:00",
         "SegmentsIDs": ["all_players"]},
        {"unique_id": "over", "endTime": "2026-03-04 11:00:00", "SegmentsIDs": ["all_players"]},
        {"unique_id": "others", "endTime": "2026-04-01 00:00:00", "SegmentsIDs": ["vip"]}])");
    StartLoaded();
    const auto listed = [](bool refresh) {
        std::string ids;
        for (const auto& event : Provider().getSpecialEvents(refresh)) ids += event->unique_id;
        return ids;
    };
    EXPECT_EQ(listed(true), "open");
    // It is now noon on 5 March, so open has ended and later is visible. Without a refresh the
    // provider still returns the list it made before; asking for a refresh filters again.
    driver->SkipTime(24 * 3600);
    EXPECT_EQ(listed(false), "open");
    EXPECT_EQ(listed(true), "later");
    // A lookup by id finds the event even though its segment keeps it out of the list.
    EXPECT_TRUE(Provider().getSpecialEvents("others"));
}

// Before its segments are known nothing is shown to the player, and nothing is said to be kept from them.
TEST_F(TitleDataTest, NoEventIsListedOrReportedFilteredBeforeTheSegmentsAreKnown) {
    OverrideTitleData("special_event_data_v2", R"([
        {"unique_id": "open", "endTime": "2026-03-05 00:00:00", "SegmentsIDs": ["all_players"]}])");
    // Steering needs a started game, but the failure must be set before the first frame, or the
    // loading could fetch the segments.
    StartReturning();
    Outside().Steer([](platform::Steering& outside) { outside.failing = {"GetPlayerSegments"}; });
    RunThroughLoading();
    // The mask and the sink come after the loading, so the lines collected are those of the one
    // call below. Other lines may appear; just those that mention SegmentIDs are counted.
    XDebug::AddMask(Mask::Events);
    std::vector<std::string> lines;
    const ScopedLogSink sink{[&](LogLevel, std::string_view line) { lines.emplace_back(line); }};
    EXPECT_TRUE(Provider().getSpecialEvents(true).empty());
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return Contains(line, "SegmentIDs"); }), 0)
        << testing::PrintToString(lines);
}

TEST_F(TitleDataTest, TheShopOffersWhatIsForThisPlayerNow) {
    // Overwrites the loaded shop in place. The first box names no segment and is offered to
    // nobody. The other two share an end date of 1 March, already past, but it counts only where
    // isDateRestricted is set, so the third box remains.
    StartLoaded();
    *Provider().GetShopData() = FromJsonText<ShopData>(R"({
        "LootBoxes": [
            {"lootBoxUniqueID": "nobody's"},
            {"lootBoxUniqueID": "ended", "SegmentsIDs": ["all_players"],
             "LootBoxDateTime": {"isDateRestricted": true, "endDateTime": "2026-03-01 00:00:00"}},
            {"lootBoxUniqueID": "unrestricted", "SegmentsIDs": ["all_players"],
             "LootBoxDateTime": {"endDateTime": "2026-03-01 00:00:00"}}],
        "Coins": [{"SegmentsIDs": ["vip"]}], "Tokens": [{"SegmentsIDs": ["all_players"]}]})")
                                    .value();
    Shared<ShopData> offered;
    Provider().GetFilteredShopData({kNoOwner, [&](Shared<ShopData> shop) { offered = shop; }});
    driver->RunFrames(2);
    EXPECT_EQ(offered->LootBoxes, std::vector{Provider().GetShopData()->LootBoxes.at(2)});
    EXPECT_TRUE(offered->Coins.empty());
    EXPECT_EQ(offered->Tokens.size(), 1);
}

TEST_F(TitleDataTest, PopupsComeInOrderForThisCountryAndSystemAndThenRest) {
    // Popup 1 is for another country, and 2 names a system that does not match this one. That
    // leaves 3 and 4, whose lower-case android does match, and 3 comes first in the list.
    OverrideTitleData("popup_panel_data_v3", R"([
        {"id": 1, "endDateTime": "2027-01-01 00:00:00", "countries": ["ES"]},
        {"id": 2, "endDateTime": "2027-01-01 00:00:00", "operativeSystems": ["Android 14"]},
        {"id": 3, "endDateTime": "2027-01-01 00:00:00", "countries": ["GB"], "secondsToShow": 3600},
        {"id": 4, "endDateTime": "2027-01-01 00:00:00", "operativeSystems": ["android"]}])");
    StartLoaded();
    // A mark left by the loading could make a popup rest already and change the first answer
    // below.
    for (const char* seen : {"PopupPanel_1", "PopupPanel_2", "PopupPanel_3", "PopupPanel_4"})
        Provider().DeleteKey(seen);
    EXPECT_EQ(Provider().GetValidPopupPanelDataToShow()->id, 3);
    Provider().SavePopupPanelDataAsShown(3);
    // Popup 3 rests for 3600 seconds after it is shown. At 3590 it is still resting and 4 takes
    // its place; at 3610 it is due again and goes ahead of 4.
    driver->SkipTime(3590);
    EXPECT_EQ(Provider().GetValidPopupPanelDataToShow()->id, 4);
    driver->SkipTime(20);
    EXPECT_EQ(Provider().GetValidPopupPanelDataToShow()->id, 3);
    EXPECT_TRUE(Provider().IsGDPRApplicable());
}

TEST_F(TitleDataTest, ABotsHeadShowsItsRankAndNothingElseIsRarer) {
    StartLoaded();
    // One item for each pair of slot and rarity, so the rarity of a pick alone decides the item.
    // The size is read after the item is added, which makes the ids run from 1 without gaps.
    std::vector<AvatarInventoryData> catalogue;
    for (const ViewSlot slot : EnumValues<ViewSlot>()) {
        for (const Rarity rarity : EnumValues<Rarity>()) {
            AvatarInventoryData& item = catalogue.emplace_back();
            item.ID = static_cast<int>(catalogue.size());
            item.ItemCategory = slot;
            item.subCategory = rarity;
        }
    }
    ASSERT_TRUE(Provider().SetAvatarInventoryData(ToJsonText(catalogue)));

    // QA reads each pick on a line of its own, named as the outfit's parts are.
    XDebug::AddMask(Mask::QA);
    std::vector<std::string> lines;
    {
        // The inner scope removes the sink before the many draws further down, which would add
        // their own lines.
        const ScopedLogSink sink{[&](LogLevel, std::string_view line) { lines.emplace_back(line); }};
        Provider().GetBotRandomAvatarDataBasedOnBotLevel(30);
    }
    // An assertion rather than an expectation, because the lines are indexed below. The picks
    // start at the second line, hence the offset of one.
    ASSERT_EQ(lines.size(), 5) << testing::PrintToString(lines);
    const char* const picks[] = {"Loading bot with Head: ", "Upper Body: ", "Lower Body: ", "Shoes Body: "};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Contains(lines[i + 1], picks[i]) && Contains(lines[i + 1], " Rarity: ")) << lines[i + 1];
    }
    EXPECT_TRUE(Contains(lines[1], "Rarity: Legendary.")) << lines[1];

    using enum Rarity;
    // Levels on both sides of the steps: 9 is still Normal and 10 is Rare, 19 is Rare and 20 is
    // Epic. A negative level counts as Normal.
    for (const auto& [level, rank] :
         {std::pair{-5, Normal}, {9, Normal}, {10, Rare}, {19, Rare}, {20, Epic}, {30, Legendary}}) {
        std::set<Rarity> shoes;
        // The head must have the rank on every draw, while the shoes may be anything from Normal
        // up to it. The set is sorted, so its ends are the lowest and highest rarity drawn. Both
        // must turn up within the sixty draws, and fewer draws would make a chance failure
        // likelier.
        for (int draw = 0; draw < 60; ++draw) {
            const auto outfit = Provider().GetBotRandomAvatarDataBasedOnBotLevel(level);
            EXPECT_EQ(Provider().GetRarity(outfit->headItemId), rank) << level;
            shoes.insert(Provider().GetRarity(outfit->shoesItemId));
        }
        EXPECT_EQ(*shoes.begin(), Normal) << level;
        EXPECT_EQ(*shoes.rbegin(), rank) << level;
    }
}

}  // namespace
}  // namespace strivix
