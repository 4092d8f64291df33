/*
 * Checks that play passes between a pair of opponents, first through the switch button and then
 * through a direct call. The fixture makes the ground, two opponents and last the switcher, so
 * both opponents exist when its frames run, and the first one starts in play. An opponent made
 * after those frames is expected to stay outside the pair.
 */
#include "legacy/ai/ai_behaviour_switcher.h"

#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "players/ai/ai_behaviour_v3.h"
#include "support/world_test.h"

namespace strivix {
namespace {

class AIBehaviourSwitcherTest : public WorldTest {
protected:
    AIBehaviourSwitcherTest() {
        Spawn(R"({"children": [{"position": [0, -0.5, 0], "BoxCollider": {"size": [40, 1, 30]}},
                               {"NavSurface": {"size": [24, 14]}}]})");
        first = AddOpponent("First", {-2, 0.5f, 0});
        second = AddOpponent("Second", {2, 0.5f, 0});
        // Gives the first switch a known direction: first goes off, second comes on.
        second->SetEnabled(false);
        switcher = Spawn(R"({"name": "Switcher", "AIBehaviourSwitcher": {}})")->Get<AIBehaviourSwitcher>();
        RunFrames();
    }

    // The events are not members of the fixture, so they are reset here rather than carried into
    // the next test.
    ~AIBehaviourSwitcherTest() override { GamePlayEvents::resetActions(); }

    Ref<AIBehaviourV3> AddOpponent(std::string name, Vec3 position) {
        const Ref<Object> opponent = Instantiate("characters/computer/opponent", position, kNoRotation);
        opponent->SetName(std::move(name));
        return opponent->Get<AIBehaviourV3>();
    }

    Ref<AIBehaviourV3> first, second;
    Ref<AIBehaviourSwitcher> switcher;
};

TEST_F(AIBehaviourSwitcherTest, EachPressHandsThePlayToTheOtherOpponent) {
    ASSERT_EQ(switcher->aiBehaviours.size(), 2u);
    const Ref<Button> button = Scenes::FindObject("Switcher/SwitchButton/Switch")->Get<Button>();
    button->onClick.Raise();
    EXPECT_TRUE(second->IsEnabled());
    EXPECT_FALSE(first->IsEnabled());
    RunFrames();
    switcher->SwitchBehaviour();
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_FALSE(second->IsEnabled());
}

TEST_F(AIBehaviourSwitcherTest, OpponentsMadeLaterAreNotSwitchedAndAPairIsNeeded) {
    const Ref<AIBehaviourV3> late = AddOpponent("Late", {0, 0.5f, 4});
    late->SetEnabled(false);
    switcher->SwitchBehaviour();
    EXPECT_FALSE(late->IsEnabled());
    EXPECT_TRUE(second->IsEnabled());

    // Second is then alone in the pair, since Late was not taken up, and a further switch must not
    // turn it off.
    first->Self()->Destroy();
    RunFrames();
    switcher->SwitchBehaviour();
    EXPECT_TRUE(second->IsEnabled()) << "with nobody to switch to, nothing changes";
}

}  // namespace
}  // namespace strivix
