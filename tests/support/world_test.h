#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/scene/content.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

/// An empty world on a virtual clock. A fault that the test has not taken fails it.
class WorldTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    ~WorldTest() override { EXPECT_EQ(TakeFaults(), 0) << "callbacks were abandoned"; }

    void RunFrames(int count = 1, double secondsEach = kFrameSeconds) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(secondsEach);
            world.RunFrame();
        }
    }

    void RunFor(double seconds) { RunFrames(RoundToInt(seconds / kFrameSeconds)); }

    /// Returns whether the condition came true in time.
    template <class Condition>
    bool RunUntil(Condition condition, double seconds = 10) {
        for (double waited = 0; !condition() && waited < seconds; waited += kFrameSeconds) RunFrames();
        return condition();
    }

    /// Instantiates an object written as in a template file.
    Ref<Object> Spawn(std::string json, Ref<Object> parent = {}) {
        Content::AddFile("templates/spawned.json", std::move(json));
        return Instantiate("spawned", parent);
    }

    /// The number of faults since the last call.
    int TakeFaults() { return FaultCount() - std::exchange(faultsSeen_, FaultCount()); }

    VirtualClock clock;
    World world{clock, {.seed = 1, .deterministic = true}};

private:
    int faultsSeen_ = FaultCount();
};

}  // namespace engine
