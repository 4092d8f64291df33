/*
 * Plays the same scripted run of a character twice, first without drawing and then with an
 * offscreen display and a camera, and expects the shots on the same frames. An animator trigger
 * starts each shot, and a component on the character records when the shot is let go.
 */
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace engine {
namespace {

struct Shooter final : Component {
    void Describe(Description& description) override { ENGINE_METHOD(description, TriggerShoot); }
    // Frames are counted from the component's creation, so two runs that begin at different global
    // frames can be compared.
    void TriggerShoot() { shots.push_back(Time::Frame() - firstFrame); }

    int64_t firstFrame = Time::Frame();
    std::vector<int64_t> shots;
};

class DrawnCharacterTest : public WorldTest {
protected:
    /// The frames on which a running character lets go of two shots.
    std::vector<int64_t> ShootTwice(bool drawing) {
        const Ref<Animator> animator = Instantiate<Animator>("characters/looks/avatar");
        const Ref<Shooter> shooter = animator->Self()->Add<Shooter>();
        animator->SetFloat("Move", 0.8f);
        for (int frame = 0; frame < 40; ++frame) {
            // Fires on frames 5 and 25 of the 40, hence two shots.
            if (frame % 20 == 5) animator->SetTrigger("Shoot");
            RunFrames(1, 1.0 / 64);
            if (drawing) DrawCameras();
        }
        animator->Self()->Destroy();
        // Still reads the component after Destroy, so the object has to live on until a later
        // step.
        return shooter->shots;
    }
};

TEST_F(DrawnCharacterTest, ShootsOnTheSameFramesWithAndWithoutDrawing) {
    const std::vector<int64_t> unseen = ShootTwice(false);
    EXPECT_EQ(unseen.size(), 2u);

    const Display display({.width = 160, .height = 120, .offscreen = true});
    world.host.screenSize = {display.Width(), display.Height()};
    Spawn(R"({"position": [0, 1, 4], "rotation": [0, 180, 0], "Camera": {}})");
    EXPECT_EQ(ShootTwice(true), unseen);
}

}  // namespace
}  // namespace engine
