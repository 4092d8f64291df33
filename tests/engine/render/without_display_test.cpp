/*
 * Checks cameras, skinned bounds and particle emitters by spawning objects from JSON into a test
 * world and comparing what they report with worked values. Camera tests compare projections with
 * rays or with a freshly spawned camera. Emitter tests step the clock by exact frame lengths, so
 * their particle counts follow from rate, delay and lifetime.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/content.h"
#include "engine/scene/time.h"
#include "model_fixture.h"
#include "support/world_test.h"

namespace engine {
namespace {

using WithoutDisplay = WorldTest;

TEST_F(WithoutDisplay, ARayThroughAPointsPixelPassesThroughThePoint) {
    const Vec3 point(3, 0.5f, 2);
    for (const char* fields : {"{}", R"({"orthographicSize": 6})", R"({"fieldOfView": 24, "minAspect": 3})"}) {
        const auto camera =
            Spawn(fmt::format(R"({{"position": [0, 10, -10], "rotation": [40, 0, 0], "Camera": {}}})", fields))
                ->Get<Camera>();
        // The camera stands at x = 0 without a sideways turn, so a point at x = 3 must land right
        // of the screen's middle.
        const Vec3 pixel = camera->WorldToScreen(point);
        EXPECT_GT(pixel.x, world.host.screenSize.x / 2) << fields;
        EXPECT_GT(pixel.z, 0) << fields;
        const Ray ray = camera->ScreenToRay(pixel);
        // Going as far along the ray as the point lies from its origin must end at the point. That
        // holds only if PointAt measures in world units, also for the orthographic camera.
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3f) << fields;
    }
}

TEST_F(WithoutDisplay, ACameraSeesAChangeOfItsLensOrOfTheScreenAtOnce) {
    const Vec3 point(3, 0.5f, 2);
    const auto spawn = [&](const std::string& fields) {
        return Spawn(R"({"position": [0, 10, -10], "rotation": [40, 0, 0], "Camera": )" + fields + "}")->Get<Camera>();
    };
    const Ref<Camera> camera = spawn("{}");
    const struct {
        std::function<void()> change;
        const char* asMade;
    } cases[] = {
        {[&] { camera->SetFieldOfView(24); }, R"({"fieldOfView": 24})"},
        {[&] { world.host.screenSize = {600, 900}; }, R"({"fieldOfView": 24})"},
    };
    // The changes add up: the second case resizes the screen with the field of view still at 24,
    // which is why both cases compare with the same JSON. Projecting before the change gives the
    // camera a chance to keep a stale result.
    for (const auto& [change, asMade] : cases) {
        const Vec3 before = camera->WorldToScreen(point);
        change();
        EXPECT_NE(camera->WorldToScreen(point), before) << asMade;
        EXPECT_EQ(camera->WorldToScreen(point), spawn(asMade)->WorldToScreen(point)) << asMade;
    }
}

// A figure's box is looked at where it stands now, such as a hero that raises an arm above its head, and not where its
// rest pose would have it.
TEST_F(WithoutDisplay, ASkinnedMeshIsBoundedWhereItsBonesPoseIt) {
    Content::AddFile("models/flag.glb", test::FlagGlb());
    const Ref<Object> flag = Spawn(R"({"position": [2, 0, 0], "Model": {"model": "flag"}})");
    const Ref<MeshRenderer> renderer = flag->GetInChildren<MeshRenderer>();
    const Ref<Object> top = flag->FindDescendant("Top");
    const auto expectNear = [](Vec3 seen, Vec3 expected) { EXPECT_LT(glm::distance(seen, expected), 1e-4f); };
    expectNear(renderer->WorldBounds().min, {1, 0, 0});
    expectNear(renderer->WorldBounds().max, {3, 2, 0});

    // For the first place the bone stands at (1, 3, 0) in the world, so the box grows to (3, 3,
    // 0). For the second it stands at (5, 0.5, 1), and the box spans (1, 0, 0) to (7, 0.5, 1).
    for (const Vec3 place : {Vec3(-1, 3, 0), Vec3(3, 0.5f, 1)}) {
        top->SetLocalPosition(place);
        const Vec3 edge = top->Position();  // The top edge runs 2 wide from its bone along +x.
        expectNear(renderer->WorldBounds().min, glm::min(Vec3(1, 0, 0), edge));
        expectNear(renderer->WorldBounds().max, glm::max(Vec3(3, 0, 0), edge + Vec3(2, 0, 0)));
    }
}

TEST_F(WithoutDisplay, AnEmitterPlaysUntilItsLastParticleIsGoneAndCanPlayAgain) {
    const auto emitter = Spawn(R"({"ParticleEmitter": {"playOnEnable": false, "startDelay": 0.2, "duration": 0.5,
                                                       "burst": 3, "rate": 21, "lifetime": 1}})")
                             ->Get<ParticleEmitter>();
    // The second round's first check also proves that the first round ended.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(emitter->IsPlaying());
        emitter->Play();
        RunFrames(1, 0.125);
        EXPECT_EQ(emitter->ParticleCount(), 0);
        RunFrames(7, 0.125);
        // After 8 frames the time is 1.0. Emission ran from 0.2 to 0.7: a burst of 3 plus 21 * 0.5
        // = 10.5, cut to 10, makes 13. None has yet lived its full second.
        EXPECT_EQ(emitter->ParticleCount(), 13);
        EXPECT_TRUE(emitter->IsPlaying());
        // This brings the time to 1.75, past the 1.7 at which a particle born at 0.7 ends.
        RunFrames(6, 0.125);
    }
}

TEST_F(WithoutDisplay, StoppingReachesTheEmittersBelowAndAPauseHoldsThem) {
    const Ref<Object> effect = Spawn(
        R"({"ParticleEmitter": {}, "children": [{"ParticleEmitter": {"looping": true, "rate": 40, "lifetime": 0.2}}]})");
    const auto below = effect->Child(0)->Get<ParticleEmitter>();
    RunFrames(1, 0.125);
    // Stop ends emission but leaves living particles: the 40 * 0.125 = 5 already born below are
    // still counted after it.
    effect->Get<ParticleEmitter>()->Stop();
    EXPECT_FALSE(below->IsPlaying());
    Time::SetScale(0);
    // This frame is longer than the lifetime of 0.2, so the five survive it only because scaled
    // time stands still.
    RunFrames(1, 0.25);
    EXPECT_EQ(below->ParticleCount(), 5);
    Time::SetScale(1);
    RunFrames(1, 0.25);
    EXPECT_EQ(below->ParticleCount(), 0);
}

}  // namespace
}  // namespace engine
