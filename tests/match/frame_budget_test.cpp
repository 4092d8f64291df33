#include "engine/render/gl.h"
#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace strivix {
namespace {

constexpr int kMostTriangles = 30000;  ///< Outlines and shadows included.
constexpr int kMostDrawCalls = 100;

class FrameBudget : public GameTest {};

// Six characters, the ball, the pitch, the busiest environment and the controls, through kick-off, play and goals.
TEST_F(FrameBudget, AThreeASideMatchIsDrawnWithinItsBudget) {
    StartAtMenu();
    Drive("play-level 0\nuntil-true match /playing == true\nexpect match /characters size 6\nautoplay on");
    engine::gl::Counters most;
    for (int frame = 0; frame < 150; ++frame) {
        Drive("wait 0.1");
        engine::gl::TakeCounters();
        driver->Draw();
        const engine::gl::Counters counters = engine::gl::TakeCounters();
        most = {std::max(most.drawCalls, counters.drawCalls), std::max(most.triangles, counters.triangles)};
    }
    EXPECT_GT(most.triangles, kMostTriangles / 2);  // It did draw the match.
    EXPECT_LE(most.triangles, kMostTriangles);
    EXPECT_LE(most.drawCalls, kMostDrawCalls);
}

// What a frame needs it holds, or finds in a list that it has joined: one search of the scene costs as much as all
// the rest of the frame's work. Keys count too, since they are fingers on the controls.
TEST_F(FrameBudget, AFrameOfPlaySearchesNoScene) {
    StartAtMenu();
    Drive("play-level 0\nuntil-true match /playing == true\nkey Right down\nkey Space down\nwait 3");
    const uint64_t before = engine::Scenes::SearchesBegun();
    Drive("wait 2");
    EXPECT_EQ(engine::Scenes::SearchesBegun(), before);
}

}  // namespace
}  // namespace strivix
