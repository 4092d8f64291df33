/*
 * Plays the shipped character assets and compares what comes out with the numbers that the match
 * counts on. One fixture fires an avatar's animator triggers and steps frames until a state or an
 * animation event arrives; a small listener component records the kick events. The other fixture
 * draws a star to an offscreen display and judges the picture by triangle and pixel counts. Both
 * let frames run after creating their character, before a test body begins.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/render/assets.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/description.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr float kClipRate = 30;  // frames a second

/// Notes the length of the playing state at each release, which the match reads at that moment.
class KickListener final : public Component {
public:
    void TriggerShoot() { shots.push_back(Self()->Get<Animator>()->StateLength()); }
    void TriggerPass() { passes.push_back(Self()->Get<Animator>()->StateLength()); }

    void Describe(Description& description) override {
        // Animation events name the method to call as text, so a method has to be listed here for
        // them to find it.
        ENGINE_METHOD(description, TriggerShoot);
        ENGINE_METHOD(description, TriggerPass);
    }

    std::vector<float> shots, passes;
};

ENGINE_COMPONENT(KickListener);

class CharacterArt : public WorldTest {
protected:
    CharacterArt() {
        avatar = Instantiate("characters/looks/avatar");
        animator = avatar->Get<Animator>();
        RunFrames();
    }

    void Trigger(std::string_view name) { animator->SetTrigger(name); }

    // During a fade the pose is still a mix of two states, so a state counts as reached when its
    // name matches and the fade is over.
    bool Reaches(std::string_view state) {
        return RunUntil([&] { return animator->StateName() == state && !animator->IsInTransition(); });
    }

    Ref<Object> avatar;
    Ref<Animator> animator;
};

TEST_F(CharacterArt, KicksReleaseOnceOnTheirFrameWithTheBootAtTheBall) {
    struct Kick {
        const char* trigger;
        // Picks the list that this kick fills, so that one loop can check passes and shots alike.
        std::vector<float> KickListener::* releases;
        float releaseFrame, frames;
    };
    const Ref<KickListener> listener = avatar->Add<KickListener>();
    for (const Kick& kick : {Kick{"Pass", &KickListener::passes, 4, 9}, Kick{"Shoot", &KickListener::shots, 6, 16},
                             Kick{"PowerShoot", &KickListener::shots, 12, 26}}) {
        SCOPED_TRACE(kick.trigger);
        std::vector<float>& releases = (*listener).*kick.releases;
        releases.clear();
        Trigger(kick.trigger);
        int frames = 0;
        // Stops on the very frame of the release, so the foot is measured there. The limit of 60
        // frames ends the wait for a kick that never releases.
        for (; releases.empty() && frames < 60; ++frames) RunFrames();
        // A pass is due at 4 / 30 = 0.133 seconds. The margin allows for whole game frames falling
        // on either side of that moment.
        EXPECT_NEAR(frames * kFrameSeconds, kick.releaseFrame / kClipRate, 2.5 * kFrameSeconds);
        EXPECT_GT(animator->Bone("RightFoot")->Position().z, 0.3f);
        // The list is compared after the return to Run, so that a second release later in the clip
        // would show up as an extra element.
        ASSERT_TRUE(Reaches("Run"));
        EXPECT_THAT(releases, testing::ElementsAre(testing::FloatNear(kick.frames / kClipRate, 1e-3f)));
    }
}

// Whatever an event does acts on the pose that is seen, so none is due while its state is still fading in.
TEST_F(CharacterArt, NoEventIsDueWhileItsStateFadesIn) {
    for (const char* key : {"characters/match", "characters/menu", "characters/menu_ball", "characters/goalkeeper",
                            "characters/signing"}) {
        SCOPED_TRACE(key);
        std::vector<std::string> errors;
        const auto graph = AnimatorGraph::Load(key, errors);
        ASSERT_TRUE(graph) << testing::PrintToString(errors);
        // Transitions from any state are kept apart from those of single states, and both kinds
        // can fade into a state that has events.
        std::vector<const AnimatorGraph::Transition*> transitions;
        for (const AnimatorGraph::Transition& transition : graph->anyState) transitions.push_back(&transition);
        for (const AnimatorGraph::State& state : graph->states) {
            for (const AnimatorGraph::Transition& transition : state.transitions) transitions.push_back(&transition);
        }
        for (const AnimatorGraph::Transition* transition : transitions) {
            const AnimatorGraph::State& state = graph->states[transition->to];
            for (const AnimatorGraph::Event& event : state.events) {
                // Progress is a fraction of the clip, so it is turned into seconds first. An event
                // at 0.4 of a one second clip is due at 0.4 seconds: a fade of 0.25 passes, one of
                // 0.5 does not.
                EXPECT_GT(event.progress * state.clips.front().length, transition->duration)
                    << event.call << " in " << state.name;
            }
        }
    }
}

TEST_F(CharacterArt, AStunCancelsAShotThatIsAboutToLeave) {
    const Ref<KickListener> listener = avatar->Add<KickListener>();
    Trigger("Shoot");
    // The shot is due on frame 6, so five frames in, 0.167 seconds, is just before it would leave.
    RunFor(5 / kClipRate);
    Trigger("Stun");
    RunFor(1);
    EXPECT_THAT(listener->shots, testing::IsEmpty());
}

TEST_F(CharacterArt, ActionsLastAsLongAsTheMatchAssumesAndLeadOn) {
    struct Action {
        const char* trigger;
        float seconds;
        const char* next;
    };
    const Action actions[] = {{"Dash", 0.8f, "Run"},       {"FailDash", 0.867f, "Run"},  {"BlockNormal", 0.9f, "Run"},
                              {"BlockPower", 2.1f, "Run"}, {"Stun", 0.767f, "Dizzy"},    {"DashStun", 2.1f, "Dizzy"},
                              {"Aeroplane", 1.8f, "Win"},  {"KneeSlide", 2.133f, "Win"}, {"Backflip", 2, "Win"},
                              {"Dance", 1.867f, "Win"}};
    // Keeps the stunned rows in Dizzy long enough to be seen; once this is true, Dizzy leads on to
    // Run.
    animator->SetBool("StunEnded", false);
    for (const Action& action : actions) {
        SCOPED_TRACE(action.trigger);
        Trigger(action.trigger);
        ASSERT_TRUE(Reaches(action.trigger));
        EXPECT_NEAR(animator->StateLength(), action.seconds, 1e-3f);
        EXPECT_TRUE(Reaches(action.next));
        // Win and Dizzy are left through this trigger, so that the next row starts from Run like
        // the first.
        Trigger("TriggerIdle");
        EXPECT_TRUE(Reaches("Run"));
    }
}

TEST_F(CharacterArt, AStunOutlastsAnIdleTriggerOfTheSameFrame) {
    // Both triggers are set before a frame runs. If the idle one were still pending after the
    // stun, it would pull the avatar out of Dizzy.
    Trigger("TriggerIdle");
    animator->SetBool("StunEnded", false);
    Trigger("DashStun");
    ASSERT_TRUE(Reaches("Dizzy"));
    animator->SetBool("StunEnded", true);
    EXPECT_TRUE(Reaches("Run"));
}

TEST_F(CharacterArt, JugglingSurvivesDressingAndKeepsTheBallOnTheBoot) {
    animator->SetGraph("characters/menu");
    const Ref<Object> ball = Instantiate("characters/looks/menu_ball");
    // The ball has an animator of its own. Both are triggered before the same frame so that they
    // start in step.
    ball->Get<Animator>()->SetTrigger("LittleKicks");
    Trigger("LittleKicks");
    RunFrames();
    Trigger("ClothChange");
    // These 4.8 seconds give the foot and the ball time to drift apart if the change of clothes
    // had restarted or stopped one of them.
    RunFor(2 * 72 / kClipRate);
    EXPECT_LT(glm::distance(ball->FindChild("JuggledBall")->Position(), animator->Bone("RightFoot")->Position()), 0.4f);
}

TEST_F(CharacterArt, PartsFitTheSkeletonAndOnlyHairTakesTheTint) {
    for (const std::string slot : {"Head", "UpperBody", "LowerBody", "Shoes"}) {
        const Ref<Model> part = Object::Create(slot, avatar)->Add<Model>();
        part->SetModel("characters/parts/Default_" + slot);
        ASSERT_EQ(part->Renderers().size(), 1u) << slot;
        EXPECT_TRUE(part->Renderers().front()->BindToSkeleton(avatar->FindChild("Root"))) << slot;
        // On the head part this colour holds the hair's tint, in spite of its name; the skin's
        // tint goes to the body.
        EXPECT_EQ(part->Renderers().front()->HasColor("_SkinColor"), slot == "Head") << slot;
    }
}

/// A star seen by a camera, with its team's outline, as a match shows it.
class DrawnStar : public WorldTest {
protected:
    DrawnStar() {
        world.host.screenSize = {display.Width(), display.Height()};
        star = Instantiate("characters/looks/star");
        for (const Ref<MeshRenderer>& renderer : star->Get<Model>()->Renderers())
            renderer->SetOutline(Color{1, 0, 0, 1}, 0.03f);
        RunFrames();
    }

    /// Triangles sent to the card, and how many pixels show the skin and the outline.
    struct Seen {
        int triangles = 0, skin = 0, outline = 0;
    };

    Seen Draw(const std::string& camera) {
        const Ref<Object> eye = Spawn(camera);
        // The result is dropped on purpose: taking the counters clears them, so the next reading
        // covers this draw alone.
        gl::TakeCounters();
        DrawCameras();
        Seen seen{.triangles = gl::TakeCounters().triangles};
        const Bitmap picture = display.Capture();
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Pixel pixel = picture.At(x, y);
                seen.outline += pixel.r > 200 && pixel.g < 40 && pixel.b < 40;
                // Skin falls off from red to green to blue, with some blue left. A pixel of 198,
                // 132, 79 counts, while the pure red outline fails on its green.
                seen.skin += pixel.r > pixel.g + 30 && pixel.g > pixel.b + 20 && pixel.b > 60;
            }
        }
        // The camera has to be gone before the next call, or DrawCameras would draw through both.
        eye->Destroy();
        RunFrames();
        return seen;
    }

    Display display{{.width = 240, .height = 320, .offscreen = true}};
    Ref<Object> star;
};

TEST_F(DrawnStar, SendsOnlyTheSidesThatShowAndStillShowsFaceAndOutline) {
    // The yardstick for the bound below. With one whole mesh for the shadow, 2.4 leaves 1.4 for
    // body and outline together.
    int meshTriangles = 0;
    for (const MeshData& mesh : LoadModel("characters/stars/tico_sky")->meshes) {
        meshTriangles += static_cast<int>(mesh.indices.size() / 3);
    }
    const std::string cameras[] = {
        R"({"position": [0, 1, 5], "rotation": [0, 180, 0], "Camera": {"background": "black"}})",
        R"({"position": [3, 2.5, 3], "rotation": [20, 225, 0], "Camera": {"background": "black"}})",
        R"({"position": [0, 1, 5], "rotation": [0, 180, 0], "Camera": {"background": "black",
            "orthographicSize": 1.2}})",
    };
    for (const std::string& camera : cameras) {
        SCOPED_TRACE(camera);
        const Seen seen = Draw(camera);
        // Close by, the shadow is the whole mesh; body and outline would be two more.
        EXPECT_LT(seen.triangles, 2.4 * meshTriangles);
        // The lower bounds on pixels keep the triangle limit from being met by drawing too little.
        EXPECT_GT(seen.skin, 400);
        EXPECT_GT(seen.outline, 150);
    }
    // From behind, the back of the head hides the face.
    EXPECT_LT(Draw(R"({"position": [0, 1, -5], "Camera": {"background": "black"}})").skin, Draw(cameras[0]).skin / 3);
}

}  // namespace
}  // namespace engine
