/*
 * Taps the Switch button in a developer's match and checks that the match changes to the other of
 * two AI opponents and back, without a fault on the way. An ordinary match must not contain the
 * switcher at all.
 */
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "legacy/ai/ai_behaviour_switcher.h"
#include "match/match_test.h"

namespace strivix {
namespace {

class OpponentSwitchInMatchTest : public MatchTest {
protected:
    OpponentSwitchInMatchTest() { options.developer = true; }
};

TEST_F(OpponentSwitchInMatchTest, ADevelopersMatchPlaysOnAgainstTheOtherOpponent) {
    StartGame();
    Play();
    const Ref<AIBehaviourSwitcher> switcher = Scenes::Find<AIBehaviourSwitcher>();
    ASSERT_TRUE(switcher);
    ASSERT_EQ(switcher->aiBehaviours.size(), 2u);
    const Ref<AIBehaviourV3> first = Game().ai;
    Drive("tap Switch");
    const Ref<AIBehaviourV3> second = Game().ai;
    EXPECT_NE(second, first) << "the match has the other opponent";
    EXPECT_FALSE(first->IsEnabled());
    Drive("wait 3");
    // What the opponent is doing after three seconds depends on the play, so any of these three
    // states proves that it takes part.
    EXPECT_TRUE(second->IsRunning() || second->HasBall() || second->IsDribbling()) << ToText(second->mPlayerState);
    Drive("tap Switch\nwait 3");
    EXPECT_EQ(Game().ai, first);
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(OpponentSwitchInMatchTest, OnlyADevelopersMatchHasIt) {
    // Overrules the fixture's constructor, which works only because StartGame has not run yet.
    options.developer = false;
    StartGame();
    Play();
    EXPECT_FALSE(Scenes::Find<AIBehaviourSwitcher>());
}

}  // namespace
}  // namespace strivix
