#include "engine/tween/tween.h"
#include "match_ui/camera/camera_follow.h"
#include "support/world_test.h"

namespace strivix {
namespace {

/// The match's camera rig on a wide screen, after a target far down the pitch, so that it stands at its bound.
class CameraTest : public WorldTest {
protected:
    CameraTest() {
        world.host.screenSize = {1920, 1080};
        rig = Instantiate("match/camera")->Get<CameraFollow>();
        target = Object::Create("Target");
        rig->UpdateTarget({target});
        RunFrames();  // It starts, and takes its distance from the target afresh.
        target->SetPosition({100, 0, 0});
    }

    float Settle() {
        RunFor(6);
        return rig->Self()->Position().x;
    }

    Ref<CameraFollow> rig;
    Ref<Object> target;
};

TEST_F(CameraTest, TheBoundsReachTheZoomEvenWhenTheZoomItselfIsStopped) {
    const float zoomedIn = Settle();
    rig->ZoomOut();
    const float zoomedOut = Settle();
    ASSERT_GT(std::abs(zoomedIn - zoomedOut), 0.2f) << "the scene's two zooms must bound the rig differently";

    rig->ZoomIn();
    RunFor(0.3);
    Tweens::Kill(CameraFollow::zoomTweenId);
    EXPECT_NEAR(Settle(), zoomedIn, 0.01f);

    // A zoom that turns back half-way takes over from where the bounds were, without a jump.
    rig->ZoomOut();
    RunFor(0.5);
    rig->ZoomIn();
    float last = rig->Self()->Position().x;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        const float now = rig->Self()->Position().x;
        EXPECT_LT(std::abs(now - last), 0.05f) << frame;
        last = now;
    }
    EXPECT_NEAR(Settle(), zoomedIn, 0.01f);
}

TEST_F(CameraTest, AShakeEndsLevelWithTheRig) {
    rig->Self()->SetRotation(FromEuler({34.5f, 10, 5}));
    const Ref<Object> lens = rig->Self()->Children().front();
    for (int shakes = 0; shakes < 2; ++shakes) {
        rig->Shake();
        RunFor(0.1);
    }
    RunFor(1);
    EXPECT_GT(std::abs(glm::dot(lens->Rotation(), FromEuler({34.5f, 10, 0}))), 0.99999f);
}

}  // namespace
}  // namespace strivix
