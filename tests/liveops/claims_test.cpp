/*
 * Checks that a claim and its rewards enter the save together, by examining the saves written
 * while a script makes the claim. SavesDuring runs the script and gathers the saves from the log,
 * Of reduces a save to totals, and ExpectEachSaveWhole compares the later saves with the first. A
 * test supplies the script and a predicate that tells from a save whether the claim is recorded. A
 * recording has to begin before its claim is made, since its first save is the base for the gains.
 */
#include <functional>
#include <map>
#include <mutex>

#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "liveops/claims.h"
#include "platform/desktop/steering.h"
#include "platform/permissions.h"
#include "services/services_test.h"

namespace strivix {
namespace {

/// What a save holds of each currency and sticker, with what it still owes counted in.
using Holdings = std::map<std::string, int>;

// Credited and owed amounts share one key, so moving a reward from unclaimedRewards to the balance
// leaves the result as it was: 40 coins owed and none held equal 40 held and none owed.
Holdings Of(const StrivixPlayerData& save) {
    Holdings held{{"coins", save.totalCoins}, {"tokens", save.totalGameTokens}};
    for (const auto& item : save.playerAvatarInventoryHolders) {
        // A missing key starts at 0, and entries with the same id add up.
        held["item" + ToText(item->id)] += item->playerAvatarInventoryDetails->collectedCount;
    }
    for (const auto& currency : save.dynamicCurrecnyHolders) {
        held["currency" + ToText(currency->id)] += currency->dynamicCurrencyDetails->collectedCount;
    }
    for (const auto& due : save.unclaimedRewards) {
        switch (due->rewardType) {
            case RewardType::Coins: held["coins"] += due->GetRewardValue(); break;
            case RewardType::Tokens: held["tokens"] += due->GetRewardValue(); break;
            case RewardType::Collectables: held["item" + ToText(due->collectableID)] += due->GetRewardValue(); break;
            case RewardType::DynamicCurrency:
                held["currency" + ToText(due->collectableID)] += due->GetRewardValue();
                break;
            // An unopened chest counts for nothing. A save that owed the chest itself and not its
            // contents would therefore hold less than the saves after the opening, and the
            // comparison would fail.
            case RewardType::Lootbox: break;
        }
    }
    return held;
}

/// Leaves out what did not change.
Holdings Gain(const Holdings& before, Holdings after) {
    // A key found in `before` alone is created here as 0 and ends up negative, so a loss stays
    // visible: 5 coins before and none after give -5. When nothing changed, the result equals an
    // empty Holdings.
    for (const auto& [what, amount] : before) after[what] -= amount;
    std::erase_if(after, [](const auto& entry) { return entry.second == 0; });
    return after;
}

Holdings Times(Holdings gain, int factor) {
    for (auto& [what, amount] : gain) amount *= factor;
    return gain;
}

using IsClaimed = std::function<bool(const StrivixPlayerData&)>;

// A format string: the one plain pair of braces takes the reward list of the first step. The
// second step is there so that the first is not also the last.
constexpr char kLadder[] =
    R"({{"rewardRenewSeconds": 3600, "calender": [{{"startDate": "01-01-2026 00:00:00",
    "endDate": "01-01-2027 00:00:00", "multipleRewards": [{{"rewards": {}}}, {{"rewards": [{{"rewardMinValue": 1,
    "rewardMaxValue": 1}}]}}]}}]}})";
constexpr char kCalendar[] =
    R"({{"rewardRenewTime": "00:00:00", "calender": [{{"calenderId": 41, "startDate": "01-01-2026 00:00:00",
    "endDate": "01-01-2027 00:00:00", "multipleRewards": [{{"rewards": {}}}, {{"rewards": [{{"rewardMinValue": 1,
    "rewardMaxValue": 1}}]}}]}}]}})";
// Fills the plain braces of kLadder or kCalendar. fmt does not parse its arguments, so the braces
// here stay single. Equal minimums and maximums fix the amounts that kCoinsAndTokensGain expects.
constexpr char kCoinsAndTokens[] = R"([{"rewardType": 0, "rewardMinValue": 40, "rewardMaxValue": 40},
    {"rewardType": 1, "rewardMinValue": 3, "rewardMaxValue": 3}])";
constexpr char kChestAndTokens[] = R"([{"rewardType": 3, "collectableID": 1},
    {"rewardType": 1, "rewardMinValue": 1000, "rewardMaxValue": 1000}])";
const Holdings kCoinsAndTokensGain{{"coins", 40}, {"tokens", 3}};
// A std::string and not a char array, so that a test can join it to a literal with +.
const std::string kOpenChest =
    "wait 2\ntouch 0 down 640 360\ntouch 0 up 640 360\nuntil \"Continue\"\ntap \"Continue\"\nwait 1";
// The amounts 1000, 2000 and 4000 differ, so a gain shows which reward was paid. There is a single
// mission of type 0, so collecting it completes the set that the bundle of type 0 rewards.
constexpr char kTwoMissions[] = R"({"weeklyMissionEndDay": "Monday", "missions": [
    {"missionId": 7, "missionType": 0, "missionCategory": 9, "missionAttributeType": 11, "targetCount": 1,
     "reward": {"rewardType": 1, "rewardMinValue": 1000, "rewardMaxValue": 1000}},
    {"missionId": 117, "missionType": 1, "missionCategory": 10, "missionAttributeType": 18, "targetCount": 1,
     "reward": {"rewardType": 1, "rewardMinValue": 2000, "rewardMaxValue": 2000}}],
    "bundle": [{"missionType": 0, "reward": [{"rewardType": 1, "rewardMinValue": 4000, "rewardMaxValue": 4000}]}]})";

// The game writes the whole save to the device before anything else happens to it, and the next start finds the last
// one written, however the process dies (see the player save's tests). So each save written during a claim is a state
// that closing the game can leave behind: in each, the claim must be either not made and nothing paid, or made and
// every reward either credited or still owed, exactly once.
class ClaimsTest : public ServicesTest {
protected:
    void StartWithVideos(std::string_view save = "{}") {
        StartLoaded(save);
        Drive(R"(steer {"ads":"FinishAtOnce"})");
    }

    /// The save before `script`, then every one that it wrote.
    std::vector<Shared<StrivixPlayerData>> SavesDuring(std::string_view script) {
        std::vector<std::string> documents;
        // Guards `documents`, because log lines may arrive from other threads than the one that
        // drives the script.
        std::mutex guard;
        {
            const engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view line) {
                // Each save logs the document that it wrote to the device, whether or not it also uploads it.
                const size_t start = line.find('{');
                // Keeps the text from the first brace to the end of the line, so the document must
                // be the last thing that such a line holds.
                if (start == std::string_view::npos || !Contains(line, "current player")) return;
                const std::scoped_lock lock(guard);
                documents.emplace_back(line.substr(start));
            });
            XDebug::AddMask(Mask::Game);
            // The state before the claim has to come first, as ExpectEachSaveWhole measures gains
            // from it.
            documents.push_back(Provider().GetPlayerDataFromCache()->print());
            Drive(script);
            XDebug::RemoveMask(Mask::Game);
        }
        // Parsing waits until the sink is gone: the list no longer grows, so it can be read
        // without the lock.
        std::vector<Shared<StrivixPlayerData>> saves;
        for (const std::string& document : documents) {
            std::string error;
            const auto player = FromJsonText<StrivixPlayer>(document, &error);
            if (!player) ADD_FAILURE() << "a save that does not read: " << error;
            if (player) saves.push_back(player->gameData);
        }
        return saves;
    }

    /// Every save before the claim holds what the player had; every one after holds the first that recorded it, or
    /// `finally`, the gain after a double or a triple, which the last one holds. Returns the gain of the claim.
    Holdings ExpectEachSaveWhole(const std::vector<Shared<StrivixPlayerData>>& saves, const IsClaimed& isClaimed,
                                 std::optional<Holdings> finally = {}) {
        // `saves` must not be empty; SavesDuring puts the state before the claim at its front.
        const Holdings before = Of(*saves.front());
        EXPECT_FALSE(isClaimed(*saves.front()));
        std::optional<Holdings> gain;
        for (size_t i = 1; i < saves.size(); ++i) {
            const Holdings now = Gain(before, Of(*saves[i]));
            if (!isClaimed(*saves[i])) {
                // Once recorded, a claim must stay recorded, or a restart from this save would let
                // the player make it again.
                EXPECT_FALSE(gain) << "save " << i << " of " << saves.size() << " forgot the claim";
                EXPECT_EQ(now, Holdings()) << "save " << i << " pays an unrecorded claim";
                continue;
            }
            // The first save that records the claim sets the measure for those after it. For a
            // doubled 40 coins and 3 tokens, a later save may hold 40 and 3 or 80 and 6, but not
            // 80 and 3. An empty `finally` equals no holdings, which leaves just the first choice.
            if (!gain) gain = now;
            EXPECT_TRUE(now == *gain || now == finally) << "save " << i << " of " << saves.size();
        }
        EXPECT_TRUE(gain) << "no save recorded the claim";
        if (!gain) return {};
        EXPECT_NE(*gain, Holdings());
        // The loop also accepts a claim that stays at its single gain, so this is what demands
        // that the double or triple was paid in the end.
        EXPECT_EQ(Gain(before, Of(*saves.back())), finally.value_or(*gain));
        EXPECT_TRUE(saves.back()->unclaimedRewards.empty()) << "the reward screen left rewards owed";
        return *gain;
    }
};

/// The 1000 tokens beside the chest are paid once (the chest may add a few of its own), and the chest pays too.
void ExpectTheChestAndTheTokens(const Holdings& gain) {
    // The whole division accepts 1000 to 1999 tokens and turns down a second payment, which would
    // give 2. Tokens make up one entry of the gain, so a second entry has to come from the chest.
    EXPECT_EQ(gain.contains("tokens") ? gain.at("tokens") / 1000 : 0, 1);
    EXPECT_GT(gain.size(), 1u) << "the chest holds nothing";
}

bool HasClaimedADay(const StrivixPlayerData& save) {
    return !save.playerDailyRewardsData->lastRewardIndexList.empty();
}

TEST_F(ClaimsTest, ACalendarDayIsPaidOnceWhereverTheGameIsClosed) {
    OverrideTitleData("dailyRewards_v1", fmt::format(kCalendar, kCoinsAndTokens));
    StartLoaded();
    const auto saves = SavesDuring("tap DailyButton\ntap Buttons/Claim\nuntil \"Continue\"\ntap \"Continue\"\nwait 1");
    EXPECT_EQ(ExpectEachSaveWhole(saves, HasClaimedADay), kCoinsAndTokensGain);
}

TEST_F(ClaimsTest, ADoubledDayIsPaidOnceOrTwiceOverButNeverAgain) {
    OverrideTitleData("dailyRewards_v1", fmt::format(kCalendar, kCoinsAndTokens));
    StartWithVideos();
    // The claim alone brings 3 tokens and the double makes them 6, so waiting for more than 5
    // lasts until the double is credited.
    const auto saves = SavesDuring(
        "tap DailyButton\ntap Buttons/Double\nuntil-true save "
        "/player/gameData/totalGameTokens > 5\nwait 2\ntap \"Continue\"\nwait 1");
    EXPECT_EQ(ExpectEachSaveWhole(saves, HasClaimedADay, Times(kCoinsAndTokensGain, 2)), kCoinsAndTokensGain);
}

TEST_F(ClaimsTest, ATripledDayIsPaidTogetherWithItsPrice) {
    OverrideTitleData("dailyRewards_v1", fmt::format(kCalendar, kCoinsAndTokens));
    StartLoaded(R"({"gameData": {"totalGameTokens": 100}})");
    const auto saves = SavesDuring(
        "tap DailyButton\ntap Buttons/Triple\nuntil-true save "
        "/player/gameData/totalGameTokens != 100\nwait 2\ntap \"Continue\"\nwait 1");
    Holdings tripled = Times(kCoinsAndTokensGain, 3);
    // The price comes out of the same tokens: the expected gain is 120 coins and 9 tokens less the
    // price, which may be below zero. A save with the price taken but the rewards not yet tripled
    // matches neither accepted gain.
    tripled["tokens"] -= DailyPrizeCost(Hub());
    EXPECT_EQ(ExpectEachSaveWhole(saves, HasClaimedADay, tripled), kCoinsAndTokensGain);
}

TEST_F(ClaimsTest, ADayWithAChestOwesItsContentsAndItsOtherRewardsWithTheClaim) {
    OverrideTitleData("dailyRewards_v1", fmt::format(kCalendar, kChestAndTokens));
    StartLoaded();
    // The test does not know what the chest will hold, but the saves after the claim must all show
    // the same gain. The contents therefore have to be settled and stored with the claim, before
    // the chest is opened on screen.
    const Holdings gain =
        ExpectEachSaveWhole(SavesDuring("tap DailyButton\ntap Buttons/Claim\n" + kOpenChest), HasClaimedADay);
    ExpectTheChestAndTheTokens(gain);
}

TEST_F(ClaimsTest, AMissionAndTheBonusForAllArePaidOnceWhereverTheGameIsClosed) {
    OverrideTitleData("mission_data_v1", kTwoMissions);
    // Mission 7 starts out ready to collect: its attribute 11 has a score of 1, which meets the
    // target count of 1.
    StartLoaded(R"({"gameData": {"missionInventoryDetails": {
        "activeMissions": [{"missionId": 7, "state": 1, "missionCategory": 9}],
        "currentDailyScores": [{"MissionAttribute": 11, "Value": 1}]}}})");
    const auto mission = SavesDuring("tap MissionsButton\ntap Mission/Collect\nuntil \"Continue\"\ntap \"Continue\"");
    const auto isCollected = [](const StrivixPlayerData& save) {
        return save.missionInventoryDetails->activeMissions.front()->state == ItemState::MissionCollected;
    };
    EXPECT_EQ(ExpectEachSaveWhole(mission, isCollected), (Holdings{{"tokens", 1000}}));

    // This second recording starts from a save that already holds the mission's 1000 tokens, so
    // the gain is the bonus alone.
    const auto bonus = SavesDuring("until CollectBonus\ntap CollectBonus\nuntil \"Continue\"\ntap \"Continue\"");
    const auto hasBonus = [](const StrivixPlayerData& save) {
        return save.missionInventoryDetails->dailyMissionCompleted;
    };
    EXPECT_EQ(ExpectEachSaveWhole(bonus, hasBonus), (Holdings{{"tokens", 4000}}));
}

bool HasClimbed(const StrivixPlayerData& save) {
    return save.playerWatchAndGainRewardsData->watchAndGainRewardsClaimed > 0;
}

TEST_F(ClaimsTest, AVideoStepIsPaidOnceWhereverTheGameIsClosed) {
    OverrideTitleData("watch_and_gain", fmt::format(kLadder, kCoinsAndTokens));
    StartWithVideos();
    const auto saves = SavesDuring("tap VideosButton\ntap Step/Watch\nuntil \"Continue\"\ntap \"Continue\"\nwait 1");
    EXPECT_EQ(ExpectEachSaveWhole(saves, HasClimbed), kCoinsAndTokensGain);
}

TEST_F(ClaimsTest, AVideoStepWithAChestOwesItsContentsWithTheStep) {
    OverrideTitleData("watch_and_gain", fmt::format(kLadder, kChestAndTokens));
    StartWithVideos();
    const Holdings gain =
        ExpectEachSaveWhole(SavesDuring("tap VideosButton\ntap Step/Watch\n" + kOpenChest), HasClimbed);
    ExpectTheChestAndTheTokens(gain);
}

TEST_F(ClaimsTest, TheLocationAndPreRegistrationRewardsArePaidOnceWhereverTheGameIsClosed) {
    StartWhereTheOneTimeRewardsAreDue();

    // One script serves both rewards, as their popups follow each other and look alike to it. The
    // predicates below tell them apart, so the pre-registration reward has to come first.
    const std::string claim = "until \"" + Translate("congratulations") +
                              "\" 5\ntap \"Ok\"\nuntil \"Continue\"\n"
                              "tap \"Continue\"\nwait 1";
    const auto preRegistration = SavesDuring(claim);
    // The amounts are not set here, so the test asks for some gain and leaves the rest to the
    // comparison of the saves.
    EXPECT_NE(
        ExpectEachSaveWhole(preRegistration, [](const auto& save) { return save.hasReceivedPreRegistrationReward; }),
        Holdings());
    const auto location = SavesDuring(claim);
    EXPECT_NE(ExpectEachSaveWhole(location, [](const auto& save) { return save.hasReceivedlocationReward; }),
              Holdings());
}

}  // namespace

}  // namespace strivix
