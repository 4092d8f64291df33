/*
 * Checks what the game puts into its analytics queue and how the queue empties, with the game
 * itself running under the test driver. The fixture first lets the queue run dry and then marks
 * the sender as not ready, so whatever a test tracks stays in the queue, where its name and
 * parameters can be read. Limits that are broken show up as crash reports outside the game, which
 * the tests count next to the queued events. The launch events come before such a fixture could
 * act, so a second one, run with and without a stored save, watches the start itself.
 */
#include "app/main_application.h"
#include "avatar/avatar_inventory_data.h"
#include "engine/core/format.h"
#include "engine/core/preferences.h"
#include "match/data/level_data.h"
#include "services/analytics/analytics_data_controller.h"
#include "services/services_test.h"

namespace strivix {
namespace {

class AnalyticsTest : public ServicesTest {
protected:
    /// With an empty queue that lets nothing out.
    void SetUp() override {
        // The order matters: loading queues events of its own, the ready flag lets them out, and
        // only then is it taken back. A queue that was not empty would shift the counts and
        // positions that the tests rely on.
        StartLoaded();
        Sender().IsAnalyticsReady = true;
        ASSERT_TRUE(driver->RunUntil([] { return Sender().PendingEvents().empty(); }, 120));
        Sender().IsAnalyticsReady = false;
    }

    static AnalyticsDataController& Logger() { return *Hub().getAnalyticsDataController(); }
    static size_t Queued() { return Sender().PendingEvents().size(); }
    size_t Reports() { return Outside().reports.crashes.Read().size(); }
};

// Each wait of three seconds would let events out if one condition were enough: in the first the
// sender is not ready, in the second the network is off. "A" still heads the queue after both.
TEST_F(AnalyticsTest, EventsLeaveInOrderAtOneASecondAndOnlyWhileOnline) {
    for (const char* name : {"A", "B", "C", "D"}) Sender().TrackEvent(name);
    Drive("wait 3\nnetwork off");
    Sender().IsAnalyticsReady = true;
    Drive("wait 3");
    EXPECT_EQ(Sender().PendingEvents().front().eventName, "A");

    Drive("network on");
    ASSERT_TRUE(driver->RunUntil([] { return Sender().PendingEvents().front().eventName == "B"; }, 2));
    // One and a half seconds are enough for "B" to follow "A" but too short for "C", so the newest
    // event received must be "B".
    Drive("wait 1.5");
    EXPECT_EQ(Outside().reports.events.Read().back()["event"].AsString(), "B");
}

TEST_F(AnalyticsTest, AnEventBeginsWithTheTenBaseParameters) {
    // An amount of 0 is enough to queue a SpentCurrency event. Its own three parameters follow the
    // ten base ones.
    Provider().AddTokens(0, "Test");
    std::string names;
    for (const auto& parameter : Sender().PendingEvents().back().eventParams) names += parameter.name + " ";
    EXPECT_EQ(names,
              "player_id date_utc timestamp_utc plat_info c_session_id env build_info team network isNewUser "
              "AmountCurrency TypeCurrency From ");
    EXPECT_EQ(Sender().PendingEvents().back().eventName, "SpentCurrency");
    EXPECT_EQ(LastParameter("team"), "ALB");
    EXPECT_EQ(LastParameter("isNewUser"), "False");
    EXPECT_EQ(LastParameter("plat_info"),
              R"({"platform":"Android ","device_id":")" + Outside().device.Info().publicId + "\"}");
}

TEST_F(AnalyticsTest, ABrokenLimitIsReportedAndOnlyARepeatedKeyDropsTheEvent) {
    // The names are the numbers from 0 up, so none repeats and the count is the only limit that
    // can be broken.
    const auto many = [](int count) {
        AnalyticsParameters parameters;
        for (int i = 0; i < count; ++i) parameters.push_back({ToText(i), "x"});
        return parameters;
    };
    // Fifteen parameters and a value of 100 characters still fit; one more of either adds a
    // report, yet the event is queued. "team" is already a base parameter, so that event is
    // reported and dropped.
    const struct {
        AnalyticsParameters parameters;
        size_t reports, queued;
    } cases[] = {
        {many(15), 0, 1},
        {many(16), 1, 1},
        {{{"long", std::string(100, 'x')}}, 0, 1},
        {{{"long", std::string(101, 'x')}}, 1, 1},
        {{{"team", "mine"}}, 1, 0},
    };
    for (const auto& test : cases) {
        // Both counts grow from case to case, so each case is measured by its difference. The
        // pointer difference in the messages is the index of the case.
        const size_t reports = Reports(), queued = Queued();
        Sender().TrackEvent("Test", test.parameters);
        EXPECT_EQ(Reports() - reports, test.reports) << &test - cases;
        EXPECT_EQ(Queued() - queued, test.queued) << &test - cases;
    }
}

TEST_F(AnalyticsTest, TheInventoryGoesInRunsOfFourAndStopsAtABrokenItem) {
    std::vector<AvatarInventoryData> shirts(6);
    for (int id = 0; AvatarInventoryData & shirt : shirts) {
        shirt.ID = ++id;
        shirt.ItemCategory = ViewSlot::UpperBody;
        shirt.subCategory = Rarity::Rare;
        // The level that a shirt has reached picks its entry here, so entry 0 is only a filler.
        // The 10 and 300 of entry 1 come out below as "stkr__up" and "amt_up".
        shirt.Levels = {{}, {1, {}, 10, 300}};
        Save().AddOrUpdateAvatarInventory(New<PlayerAvatarInventoryDetails>(id, 1, 5));
    }
    Provider().SetAvatarInventoryData(ToJsonText(shirts));
    Logger().LogInventory();
    ASSERT_EQ(Queued(), 3);
    // Six shirts make a run of four and a run of two, and the numbering goes on from one event to
    // the next: the second event ends with "Set5", which is the shirt with ID 6.
    const platform::AnalyticsParameter last = Sender().PendingEvents()[1].eventParams.back();
    EXPECT_EQ(last.name, "Set5");
    EXPECT_EQ(last.value,
              R"({"ID":6,"lvl":1,"t_cnt":5,"body":"UpperBody","rarity":"Rare","amt_up":300,"stkr__up":10})");

    const size_t reports = Reports();
    // Level 2 has no entry in Levels, which ends at 1. The first shirt is the broken one, so
    // nothing is queued for the five good ones after it either, and one report is added.
    Save().GetAvatarInventoryDetail(1)->currentLevel = 2;
    Logger().LogInventory();
    EXPECT_EQ(Queued(), 3);
    EXPECT_EQ(Reports(), reports + 1);
}

TEST_F(AnalyticsTest, AMatchsEndCarriesTheIdOfItsStart) {
    const auto level = New<Level>();
    level->gamePlayRulesData = New<GamePlayRulesData>();
    // No match has started yet, so there is no id to carry and the parameter is left out rather
    // than sent empty.
    Logger().LogMatchFinished(level, "Abandoned", {}, {}, std::nullopt);
    EXPECT_EQ(LastParameter("match_id"), std::nullopt);

    Logger().LogMatchStarted(level, std::vector{1, 2});
    const std::string id = LastParameter("match_id").value();
    Logger().LogMatchFinished(level, "Win", {3}, {1}, std::vector{1, 2});
    EXPECT_EQ(LastParameter("match_id"), id);
    EXPECT_EQ(LastParameter("stats"), R"({"goals":3})");
    EXPECT_EQ(LastParameter("playerTeamData"), R"({"items":[1,2]})");
}

/// Whether the device already holds a save when the game starts.
class FirstLaunchTest : public ServicesTest, public testing::WithParamInterface<bool> {};

TEST_P(FirstLaunchTest, IsReportedOnlyWhereNoSaveWasEverKept) {
    Start();
    // The stored value says that nothing is unsent, and still counts as a save that was kept: what
    // matters is that the key is there. It has to be written before the driver runs the game on to
    // its launch events.
    if (GetParam()) SecurePreferences::SetString("playerData", PlayfabDataProvider::kNothingUnsent);
    ASSERT_TRUE(driver->RunUntil([] { return MainApplication::Hub() && !Sender().PendingEvents().empty(); }, 5));
    std::vector<std::string> names;
    for (const auto& event : Sender().PendingEvents()) names.push_back(event.eventName);
    const std::vector<std::string> expected =
        GetParam() ? std::vector<std::string>{"AppLaunched"} : std::vector<std::string>{"FirstLaunch", "AppLaunched"};
    // Other events may already have followed, so only the head of the queue is compared.
    EXPECT_EQ(std::vector(names.begin(), names.begin() + expected.size()), expected);
    EXPECT_EQ(Preferences::GetInt("FirstLaunch"), GetParam() ? 0 : 1);
    EXPECT_EQ(Preferences::GetInt("PendingSendCMPAnalytics"), GetParam() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(AnalyticsTest, FirstLaunchTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "HoldingASave" : "Fresh"; });

}  // namespace
}  // namespace strivix
