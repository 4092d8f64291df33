/*
 * Checks the game's general helpers, from channelled logging, delays and reward draws to JSON
 * lists, observed values and the state machine. The fixture's sink copies logged lines into one
 * list, so several cases assert on the order of lines instead of on return values. Cases that
 * depend on time step the world themselves with RunFor or RunFrames. The channel mask is static,
 * so a case that switches channels on relies on the fixture to clear them again.
 */
#include <gmock/gmock.h>

#include "app/utilities/fsm.h"
#include "app/utilities/general_utilities.h"
#include "app/utilities/json_utility_helper.h"
#include "app/utilities/mono_singleton.h"
#include "app/utilities/subject.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using namespace GeneralUtilities;
using testing::ElementsAre;

class UtilitiesTest : public WorldTest {
protected:
    // A channel left on by one case would let lines through in the next and upset its expected
    // log.
    ~UtilitiesTest() override { XDebug::ClearMask(); }

    Tracked owner;
    std::vector<std::string> log;
    // Declared after the list that it writes to, so it is destroyed first and no late line reaches
    // a dead vector.
    ScopedLogSink sink{[this](LogLevel, std::string_view line) { log.emplace_back(line); }};
};

TEST_F(UtilitiesTest, TheLoggerWritesOnlyChannelsThatAreOn) {
    XDebug::Log("off", Mask::Game);
    XDebug::FatalError("always", Mask::UI);
    XDebug::AddMask(Mask::Game | Mask::Player);
    XDebug::RemoveMask(Mask::Game);
    XDebug::Log("off again", Mask::Game);
    XDebug::Log("no channel");
    // Player alone is still on, and one matching channel is enough. The tag names both channels of
    // the call, not just the active one.
    XDebug::LogError(42, Mask::Game | Mask::Player);

    EXPECT_THAT(log, ElementsAre("<color=red>[UI]</color> always", "<color=yellow>[Game, Player]</color> 42"));
}

TEST_F(UtilitiesTest, ALineMadeByAFunctionIsMadeOnlyWhenItsChannelIsOn) {
    int made = 0;
    const auto line = [&] { return "made " + std::to_string(++made); };
    XDebug::Log(line, Mask::AI);
    XDebug::AddMask(Mask::AI);
    XDebug::LogWarning(line, Mask::AI);

    EXPECT_EQ(made, 1);
    EXPECT_THAT(log, ElementsAre("<color=red>[AI]</color> made 1"));
}

TEST_F(UtilitiesTest, ADelayCountsGameTimeAndCanBeKilledByItsId) {
    std::string ran;
    // A delay given no id answers to the id "default", which the Kill below relies on.
    setDelay(1, {&owner, [&] { ran += "default"; }});
    setDelay(1, {&owner, [&] { ran += "dash"; }}, "dash");
    Time::SetScale(0);
    RunFor(2);
    EXPECT_EQ(ran, "");

    Time::SetScale(1);
    Tweens::Kill("default");
    RunFor(1.1);
    EXPECT_EQ(ran, "dash");
}

// The weights add up to 30, and the 70 left over go to the first option, which makes 80 coins and
// 20 collectables in a hundred. Of 5000 draws that is 4000 and 1000, each halved over two values
// or ids. The middle option has no weight, and ElementsAre fails if it turns up at all.
TEST_F(UtilitiesTest, WeightsUnderAHundredFallToTheFirstOption) {
    const auto table = FromJsonText<std::vector<Rewards>>(R"([{"RewardConfig": [
        {"RewardType": 0, "Probality": 10, "RewardMinValue": 1, "RewardMaxValue": 2, "rarity": 2},
        {"RewardType": 1, "Probality": 0},
        {"RewardType": 2, "Probality": 20, "RewardMinValue": 5, "RewardMaxValue": 5, "rewardIDs": [7, 8]}]}])");
    std::map<std::string, int> counts;
    for (int i = 0; i < 5000; ++i) {
        const Shared<Reward> reward = GetRewards(*table).front();
        ++counts[Format("{0} x{1} {2} #{3}", reward->rewardType, reward->GetRewardValue(), reward->rarity,
                        reward->collectableID)];
    }
    const auto about = [](const char* outcome, int count) {
        return testing::Pair(outcome, testing::AllOf(testing::Gt(count - 120), testing::Lt(count + 120)));
    };
    EXPECT_THAT(counts, ElementsAre(about("Coins x1 Epic #0", 2000), about("Coins x2 Epic #0", 2000),
                                    about("Collectables x5 Normal #7", 500), about("Collectables x5 Normal #8", 500)));
}

TEST_F(UtilitiesTest, ARewardFromTitleDataKeepsItsRollButNeverStoresIt) {
    auto reward = FromJsonText<Reward>(R"({"rewardMinValue": 1, "rewardMaxValue": 1000000})");
    const int rolled = reward->GetRewardValue();

    EXPECT_EQ(reward->GetRewardValue(), rolled);
    EXPECT_FALSE(ToJson(*reward).Find("rewardValue"));
}

TEST_F(UtilitiesTest, AShuffleMovesEveryItem) {
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 50; ++i) {
        std::vector items{1, 2, 3};
        ShuffleArray(items);
        orders.insert(items);
    }
    // Just two orders of three items leave none in its old place. The set keeps them sorted and
    // without repeats.
    EXPECT_THAT(orders, ElementsAre(ElementsAre(2, 3, 1), ElementsAre(3, 1, 2)));
}

// Halfway through, 9 * 0.5 + 1 is 5.5, which comes out as 5. Time before the start gives the
// lowest price, 1, and time past the end gives the full 10.
TEST_F(UtilitiesTest, APriceRisesWithTimeWithinItsBounds) {
    for (const auto [seconds, price] : {std::pair{-5, 1}, {50, 5}, {100, 10}, {150, 10}}) {
        EXPECT_EQ(CalculatePriceByTime(9, TimeSpan(0, 0, 100), TimeSpan(0, 0, seconds)), price) << seconds;
    }
    EXPECT_EQ(CalculatePriceByTime(9, TimeSpan(), TimeSpan()), 1);
}

TEST_F(UtilitiesTest, DistancesAreRightNearAndFar) {
    EXPECT_NEAR(DistanceBetweenCoordinates(41.38, 2.12, 41.3836, 2.12), 0.400, 0.001);
    EXPECT_NEAR(DistanceBetweenCoordinates(41.3874, 2.1686, 48.8566, 2.3522), 831, 1);
    EXPECT_NEAR(DistanceBetweenCoordinates(10, 0, -10, 180), 20015, 5);
}

TEST_F(UtilitiesTest, TextsAndListsAreCutUp) {
    EXPECT_THAT(SplitStringIntoArrays("àéíóú", 2), ElementsAre("àé", "íó", "ú"));
    EXPECT_THROW(SplitListByCount(std::vector{1}, 0), std::invalid_argument);
    EXPECT_EQ(getLastName("Ana María Núñez"), "María");
    EXPECT_EQ(getLastName("Ana"), "");
    EXPECT_THAT(GetRandomHexNumber(5), testing::MatchesRegex("[0-9A-F]{5}"));
    // Keys come in document order with repeats kept. An object directly inside a list is searched,
    // but a list inside a list is not, so "hidden" is missing.
    EXPECT_THAT(GetAllKeys(R"({"a": {"b": 1}, "c": [{"b": 2}, [{"hidden": 3}]]})"), ElementsAre("a", "b", "c", "b"));
}

TEST_F(UtilitiesTest, ListsAreReadBareAndWrittenWrapped) {
    EXPECT_EQ(JsonUtilityHelper::ToJson(*JsonUtilityHelper::FromJson<int>("[1, 2]")), R"({"items":[1,2]})");
    EXPECT_FALSE(JsonUtilityHelper::FromJson<int>(""));
    EXPECT_FALSE(JsonUtilityHelper::FromJson<int>("{}"));
}

TEST_F(UtilitiesTest, AKeyHasOneInstanceForAsLongAsThatLives) {
    struct Gate : MonoMultiton<Gate> {};
    const Ref<Gate> first = AddChildObject<Gate>({});
    Gate::SetInstance("north", first);
    EXPECT_THROW(Gate::SetInstance("north", AddChildObject<Gate>({})), std::invalid_argument);
    EXPECT_EQ(Gate::GetInstance("north"), first);

    first->Destroy();
    RunFrames();
    EXPECT_FALSE(Gate::GetInstance("north"));
    EXPECT_EQ(log.size(), 1);
}

TEST_F(UtilitiesTest, ASubjectTellsANewObserverAtOnceAndPlaysTheirAnimationsInTurn) {
    Subject<int> score(1);
    for (int observer = 0; observer < 2; ++observer) {
        score.Subscribe({&owner, [this](Subject<int>&, Subject<int>::SubjectChangedEventArgs& e) {
                             if (e.IsInitialEvent) return LogInfo("is {}", e.NewValue);
                             const Action report{
                                 &owner, [from = e.OldValue, to = e.NewValue] { LogInfo("{} to {}", from, to); }};
                             // Each observer adds a sequence of one second, and they play one
                             // after the other. At 1.5 seconds one report is in and at 2.5 both
                             // are; played together, both would be in at the first check.
                             e.Sequences.push_back(Tweens::MakeSequence().AppendInterval(1).AppendCallback(report));
                         }});
    }
    score.SetValue(2);
    RunFor(1.5);
    EXPECT_THAT(log, ElementsAre("is 1", "is 1", "1 to 2"));
    RunFor(1);
    EXPECT_EQ(log.size(), 4);
}

struct Announcer : FSMBehaviour<MainStates, MainEvents>, IUpdatable {
    using FSMBehaviour::FSMBehaviour;
    void OnEnter() override { LogInfo("enter"); }
    void OnExit() override { LogInfo("exit"); }
    void Update() override { LogInfo("update"); }
};

TEST_F(UtilitiesTest, AStateMachineFollowsOnlyTransitionsThatLeadSomewhere) {
    FSM<MainStates, MainEvents> machine(/*verbose=*/true);
    auto& splash = *machine.AddState(MainStates::Splash);
    machine.AddState(MainStates::Launch);
    splash.AddBehaviour(New<Announcer>(splash));
    splash.AddTransition(MainEvents::GoToLaunch, MainStates::Launch);
    // A second transition for the same event is refused with a log line, and the first one stays
    // in force.
    splash.AddTransition(MainEvents::GoToLaunch, MainStates::Splash);
    // Dashboard was never added as a state, so this transition does not count, and sending its
    // event leaves the machine in Splash.
    splash.AddTransition(MainEvents::GoToDashboard, MainStates::Dashboard);

    machine.Start(MainStates::Splash);
    machine.Update();
    machine.SendEvent(MainEvents::GoToDashboard);
    machine.SendEvent(MainEvents::GoToLaunch);

    EXPECT_THAT(log, ElementsAre("state Splash already contains transition for GoToLaunch", "Go to State Splash",
                                 "enter", "update", "The current state has no transition for event GoToDashboard",
                                 "Exit State Splash", "exit", "Go to State Launch"));
}

}  // namespace
}  // namespace strivix
