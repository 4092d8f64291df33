/*
 * Feeds raw touches and keys, runs frames, and reads what the game would see. Fed events become
 * visible only through the frames that follow, so every check comes after a call of RunFrames.
 */
#include "engine/input/input.h"

#include "support/world_test.h"

namespace engine {
namespace {

using Inputs = WorldTest;

TEST_F(Inputs, EventsThatArriveWithinOneFrameAreAllSeen) {
    Input& input = Input::Get();
    input.FeedTouch(1, TouchPhase::Began, {10, 10});
    input.FeedTouch(1, TouchPhase::Moved, {15, 10});
    input.FeedTouch(1, TouchPhase::Moved, {30, 10});
    input.FeedTouch(1, TouchPhase::Ended, {30, 10});
    input.FeedTouch(1, TouchPhase::Began, {50, 50});

    std::vector<std::pair<TouchPhase, float>> seen;
    for (int frame = 0; frame < 5; ++frame) {
        RunFrames();
        for (const Touch& touch : input.Touches()) seen.emplace_back(touch.phase, touch.delta.x);
    }
    using enum TouchPhase;
    // The two moves merge into one delta of 5 + 15 = 20. Changes of phase stay apart, so a finger
    // that lifts and lands again under the same id loses neither event.
    EXPECT_EQ(seen, (decltype(seen){{Began, 0}, {Moved, 20}, {Ended, 0}, {Began, 0}, {Stationary, 0}}));
}

TEST_F(Inputs, OnlyADevelopersKeysArriveAndLosingFocusReleasesEverything) {
    Input& input = Input::Get();
    // This key is fed before the host counts as a developer's, so it must never show up as held.
    input.FeedKey("A", true);
    world.host.developer = true;
    input.FeedKey("B", true);
    input.FeedTouch(1, TouchPhase::Began, {});
    RunFrames();
    EXPECT_FALSE(input.KeyHeld("A"));
    EXPECT_TRUE(input.KeyWentDown("B"));
    EXPECT_TRUE(input.AnyKeyChanged());
    RunFrames();
    EXPECT_FALSE(input.AnyKeyChanged());

    input.ReleaseAll();
    RunFrames();
    EXPECT_TRUE(input.KeyWentUp("B"));
    EXPECT_TRUE(input.AnyKeyChanged());
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Cancelled);
}

}  // namespace
}  // namespace engine
