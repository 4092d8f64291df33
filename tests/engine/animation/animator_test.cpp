/*
 * Runs an animator on a two-bone model and checks its poses, events, transitions and error
 * messages against values worked out by hand. The clips and the graph are text in this code,
 * registered as content before the object is spawned. A test sets parameters, lets a stated time
 * pass, then reads the position of the bone "Root" and the letters that events have written into a
 * notebook. Tests that need another graph lay a patch over the common one.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/animator_graph.h"
#include "engine/core/log.h"
#include "engine/render/model.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// One second in which the bone "Root" goes from the origin to z = 2 ("Far") or to y = 1 ("High").
constexpr std::string_view kClips = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"name": "Root", "children": [1]}, {"name": "Head"}],
    "buffers": [{"byteLength": 56, "uri":
"data:application/octet-stream;base64,AAAAAAAAgD8AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAEAAAAAAAAAAAAAAAAAAAAAAAACAPwAAAAA="}],
    "bufferViews": [{"buffer": 0, "byteLength": 56}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 2, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 32, "componentType": 5126, "count": 2, "type": "VEC3"}],
    "animations": [
        {"name": "Far", "samplers": [{"input": 0, "output": 1}],
         "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]},
        {"name": "High", "samplers": [{"input": 0, "output": 2}],
         "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}]})";

// Events count 30 frames to a second of the clip, so frame 15 is at 0.5 seconds. They are listed
// out of order in "Move" on purpose of the checks: "a" must still come before "b". "High" names no
// clip and plays the one of its own name; "Kick" plays that clip at double speed, in 0.5 seconds.
constexpr std::string_view kGraph = R"({"clips": "clips", "start": "Move",
    "parameters": {"Pace": "Float", "Ready": "Bool", "Kick": "Trigger", "Jump": "Trigger"},
    "states": {
        "Move": {"loop": true, "blendBy": "Pace",
                 "blend": [{"at": 0, "clip": "Far"}, {"at": 2, "clip": "High", "speed": 2}],
                 "events": [{"frame": 15, "call": "Note", "argument": "b"}, {"frame": 0, "call": "Note", "argument": "a"}],
                 "transitions": [{"to": "High", "when": ["Jump", "Ready", "Pace <= 0.5"], "duration": 0.5}]},
        "High": {"events": [{"frame": 6, "call": "Note", "argument": "h"}]},
        "Kick": {"clip": "High", "speed": 2, "events": [{"frame": 30, "call": "Note", "argument": "k"}],
                 "transitions": [{"to": "Move", "exitTime": 1, "duration": 0}]}},
    "anyState": [{"to": "Kick", "when": ["Kick"], "duration": 0}]})";

// Receives the events: the graph calls Note by its name, which Describe makes known. The order of
// the letters is the order of the calls.
struct Notebook final : Component {
    void Describe(Description& description) override { ENGINE_METHOD(description, Note); }
    void Note(const std::string& text) { notes += text; }

    std::string notes;
};

class AnimatorTest : public WorldTest {
protected:
    AnimatorTest() {
        Content::AddFile("models/clips.glb", std::string(kClips));
        Content::AddFile("animators/test.json", std::string(kGraph));
        animator = Spawn(R"({"Model": {"model": "clips"}, "Animator": {"graph": "test"}})")->Get<Animator>();
        notebook = animator->Self()->Add<Notebook>();
        // Disabled throughout, so every expected letter also shows that events reach a component
        // that is switched off.
        notebook->SetEnabled(false);
    }

    void ExpectRootAt(Vec3 position) {
        EXPECT_LT(glm::distance(animator->Bone("Root")->LocalPosition(), position), 1e-3f);
    }

    // Starts from a fresh parse of the common graph, so patches do not add up. Each call replaces
    // the previous variant under the same name.
    static void AddVariant(std::string_view patch) {
        Json graph = *Json::Parse(kGraph);
        graph.Merge(*Json::Parse(patch));
        Content::AddFile("animators/variant.json", graph.Dump());
    }

    Ref<Animator> animator;
    Ref<Notebook> notebook;
};

// In 2.2 seconds of a one-second loop, "a" falls at 0, 1 and 2 and "b" at 0.5 and 1.5. The steps
// range from about 0.24 seconds down to 0.007, so none may skip an event or raise it twice.
TEST_F(AnimatorTest, RaisesEachEventOncePerPassAtAnyFrameRate) {
    for (const int frames : {9, 64, 301}) {
        animator->Rebind();
        RunFrames(frames, 2.2 / frames);
        EXPECT_EQ(std::exchange(notebook->notes, ""), "ababa") << frames;
    }
}

// "Jump" waits until "Ready" holds too, and is used up when the fade begins. Halfway through, Move
// is at 0.5 seconds (z = 1) and High at 0.25 (y = 0.25); half of each gives the expected place.
// "h" comes at 0.45 seconds, before "b" at 0.5.
TEST_F(AnimatorTest, ATriggerLatchesAndBothSidesOfAFadeRaiseTheirEvents) {
    animator->SetTrigger("Jump");
    RunFor(0.25);
    EXPECT_FALSE(animator->IsInTransition());
    animator->SetBool("Ready", true);
    RunFor(0.25);
    EXPECT_FALSE(animator->GetBool("Jump"));
    EXPECT_EQ(animator->StateName(), "Move");
    ExpectRootAt({0, 0.125f, 0.5f});

    RunFor(3);
    EXPECT_EQ(animator->StateName(), "High");
    ExpectRootAt({0, 1, 0});
    EXPECT_EQ(notebook->notes, "ahb");
}

TEST_F(AnimatorTest, AnyStateRestartsByATriggerAndLeavesAtItsExitTime) {
    animator->SetTrigger("Kick");
    animator->ResetTrigger("Kick");
    RunFrames();
    for (int i = 0; i < 2; ++i) {
        animator->SetTrigger("Kick");
        RunFor(0.4);
        EXPECT_EQ(animator->StateName(), "Kick");
        EXPECT_FLOAT_EQ(animator->StateLength(), 0.5f);
    }
    RunFor(0.2);
    EXPECT_EQ(animator->StateName(), "Move");
    EXPECT_EQ(notebook->notes, "aka");
}

// Pace 1 lies halfway between the clips, so their lengths of 1 and 0.5 seconds blend to 0.75.
// After 0.3 seconds both stand at 0.4 of their way: z = 0.8 and y = 0.4, halved.
TEST_F(AnimatorTest, BlendsPoseAndLengthAndKeepsToItsClock) {
    animator->SetFloat("Pace", 1);
    EXPECT_FLOAT_EQ(animator->StateLength(), 0.75f);
    RunFor(0.3);
    ExpectRootAt({0, 0.2f, 0.4f});
    Time::SetScale(0);
    RunFor(1);
    ExpectRootAt({0, 0.2f, 0.4f});
    animator->SetUnscaledTime(true);
    RunFor(0.3);
    ExpectRootAt({0, 0.4f, 0.8f});

    animator->Self()->Get<Model>()->SetModel("clips");
    // Exactly one loop, so the same pose shows that the new model carries on from the old one's
    // time.
    RunFor(0.75);
    ExpectRootAt({0, 0.4f, 0.8f});
}

// A model replaced is posed in the next frame, while the old one's bones still live beside it.
TEST_F(AnimatorTest, PosesAReplacedModelAtOnce) {
    animator->SetFloat("Pace", 1);
    RunFor(0.3);
    // With time stopped, the single frame below can only repeat the pose, not advance it.
    Time::SetScale(0);
    animator->Self()->Get<Model>()->SetModel("clips");
    RunFrames(1);
    ExpectRootAt({0, 0.2f, 0.4f});
}

// A clip that a blend holds at two places is sampled once there, and blends with its neighbours as before.
TEST_F(AnimatorTest, ABlendMayHoldOneClipTwice) {
    AddVariant(R"({"states": {"Move": {"blend": [{"at": 0, "clip": "Far"}, {"at": 1, "clip": "Far"},
                                                {"at": 2, "clip": "High"}]}}})");
    animator->SetGraph("variant");
    // At 0.25 seconds Far is at z = 0.5 and High at y = 0.25. Pace 0.5 lies between the two Fars
    // and gives Far whole; 1.5 mixes half of each; 1 falls exactly on the second Far.
    const std::pair<float, Vec3> cases[] = {{0.5f, {0, 0, 0.5f}}, {1.5f, {0, 0.125f, 0.25f}}, {1, {0, 0, 0.5f}}};
    for (const auto& [pace, root] : cases) {
        animator->Rebind();
        animator->SetFloat("Pace", pace);
        RunFor(0.25);
        ExpectRootAt(root);
    }
}

// The turn of 90 degrees makes the bone's way along z the object's way along x. The first half
// second must not move it; the next two seconds are two loops of 2 units, hence 4, with nothing
// lost where the loop wraps. The bone itself stays at the origin.
TEST_F(AnimatorTest, RootMotionMovesTheObjectOnlyWhileItIsOn) {
    AddVariant(R"({"root": "Root"})");
    animator->SetGraph("variant");
    animator->Self()->SetRotation(FromEuler({0, 90, 0}));
    RunFor(0.5);
    animator->SetRootMotion(true);
    RunFor(2);
    ExpectRootAt({});
    EXPECT_LT(glm::distance(animator->Self()->Position(), Vec3(4, 0, 0)), 1e-3f);
}

TEST_F(AnimatorTest, TheHeadLooksByItsWeightWithoutDrifting) {
    // The target is 45 degrees to the side, and half the weight gives 22.5. It is so far off that
    // the head's own position hardly matters.
    animator->SetLookAt({1e4f, 0, 1e4f}, 0.5f);
    // No clip moves the head, so nothing else resets it between frames; a turn added to the last
    // one would grow over these ten.
    RunFrames(10);
    EXPECT_NEAR(ToEuler(animator->HeadBone()->Rotation()).y, 22.5f, 0.1f);
    animator->SetLookAt({}, 0);
    RunFrames();
    EXPECT_EQ(animator->HeadBone()->LocalRotation(), kNoRotation);
}

TEST_F(AnimatorTest, NamesWhatIsWrongWithAFile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": {"High": {"clip": "Low"}}})", "states.High: there is no clip \"Low\""},
        {R"({"anyState": [{"to": "Kick", "when": ["Pase > 1"]}]})", "anyState[0]: there is no parameter \"Pase\""},
        {R"({"anyState": [{"to": "Kick", "when": ["Pace > one"]}]})", "not a number"},
        {R"({"states": {"High": {"events": [{"frame": 40}]}}})", "no frame 40"},
        {R"({"start": "Stand"})", "no state \"Stand\""}};
    for (const auto& [patch, complaint] : cases) {
        AddVariant(patch);
        std::vector<std::string> errors;
        EXPECT_FALSE(AnimatorGraph::Load("variant", errors));
        // Exactly one complaint per file: a mistake must not bring further messages after it.
        EXPECT_THAT(errors, ElementsAre(HasSubstr(complaint)));
    }
    int lines = 0;
    const ScopedLogSink sink([&](LogLevel, std::string_view) { ++lines; });
    for (int i = 0; i < 3; ++i) animator->SetTrigger("Missing");
    // Three uses of the same unknown name are logged once.
    EXPECT_EQ(lines, 1);
    // The variant is still the last case, with the unknown start state, so spawning it must report
    // a fault.
    Spawn(R"({"Animator": {"graph": "variant"}})");
    EXPECT_EQ(TakeFaults(), 1);
}

}  // namespace
}  // namespace engine
