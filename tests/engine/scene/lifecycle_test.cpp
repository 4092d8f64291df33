/*
 * Pins down when components are created, started, updated and destroyed, how poses and version
 * counters follow the object tree, how scenes replace each other, and when service answers arrive.
 * Many tests let Probe components write their steps into one shared trace and compare it as a
 * string, so both the order and the absence of steps count. TakeTrace empties the trace, and tests
 * call it to drop the steps of their setup.
 */
#include <map>

#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "engine/scene/service_channel.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "support/world_test.h"

namespace engine {

ENGINE_COMPONENT(Probe);
ENGINE_COMPONENT(EarlyProbe);

namespace {

class Lifecycles : public WorldTest {
protected:
    // The trace is static and outlives a test, so what an earlier one left must go first.
    Lifecycles() { Probe::TakeTrace(); }
};

// The parameters are taken by value because the coroutine reads them after it has been suspended.
// References to the caller's temporaries would dangle by then.
Routine NoteAfter(Ref<Probe> probe, Wait wait, std::string step) {
    co_await wait;
    probe->Note(step);
}

// The work is handed in out of order, "end" before "routine" and the tween before the answer, so
// the trace shows the order of the frame and not of registration.
TEST_F(Lifecycles, AFrameRunsItsStepsInOrder) {
    ServiceChannel service;
    const auto old = Spawn(R"({"name": "a", "Probe": {}})")->Get<Probe>();
    // One frame first lets "a" start, which keeps "a.start" out of the trace below.
    RunFrames();
    old->notesFrames = true;
    old->StartRoutine(NoteAfter(old, EndOfFrame(), "end"));
    old->StartRoutine(NoteAfter(old, NextFrame(), "routine"));
    Tweens::Delay(0, {old, [&] { old->Note("tween"); }});
    service.Answer({old, [&] { old->Note("answer"); }});
    // The object is destroyed in the middle of its update, yet its tween, routine, late and end
    // steps still run; the disable and destroy steps close the frame.
    old->reactions["update"] = [&] { old->Self()->Destroy(); };
    Spawn(R"({"name": "b", "Probe": {}})");
    Probe::TakeTrace();
    RunFrames();

    EXPECT_EQ(Probe::TakeTrace(),
              "a.fixed a.answer b.start a.update a.tween a.routine a.late a.end a.disable a.destroy ");
}

TEST_F(Lifecycles, CreatesAtOnceWithFieldsWiredAndStartsOnlyOnceEnabled) {
    const auto root = Spawn(R"({"name": "a", "Probe": {"partner": "b"}, "children": [
        {"name": "b", "Probe": {"enabled": false}}, {"name": "c", "active": false, "Probe": {}}]})");
    // "a" already sees its partner in its create step, although "b" has its own create step later.
    // "b" is disabled, so it is created without being enabled, and the inactive "c" does nothing
    // at all.
    EXPECT_EQ(Probe::TakeTrace(), "a.create-wired a.enable b.create ");

    // The root is active already, so this must not cause a second "a.enable".
    root->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(Probe::TakeTrace(), "a.start ");

    // Start comes once in a component's life: "a" is switched off and on here but does not start
    // again, while "b" starts on the first frame after being enabled.
    root->Get<Probe>()->partner->SetEnabled(true);
    root->SetActive(false);
    root->SetActive(true);
    RunFrames();
    world.SetFocus(false);
    EXPECT_EQ(Probe::TakeTrace(), "b.enable a.disable b.disable a.enable b.enable b.start a.blur b.blur ");
}

TEST_F(Lifecycles, DestructionWaitsForTheEndOfTheFrame) {
    const auto root = Spawn(R"({"children": [{"name": "a", "Probe": {}, "children": [{"name": "b", "Probe": {}}]}]})");
    const Ref<Object> child = root->Child(0);
    child->Destroy();
    child->Destroy();
    // The parent's destruction covers this probe too, and the child was destroyed twice above.
    // Even so, each step must appear once in the trace.
    child->Child(0)->Get<Probe>()->Destroy();
    EXPECT_EQ(root->ChildCount(), 1);

    Probe::TakeTrace();
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "b.disable b.destroy a.disable a.destroy ");
    // A Ref to a destroyed object turns false, so holders can test it.
    EXPECT_FALSE(child);
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(Lifecycles, NothingPendingOutlivesItsComponent) {
    ServiceChannel service;
    Event<> event;
    // A raw pointer is used on purpose: a Ref would turn empty on destruction, while this callback
    // would touch the dead probe if anything still ran it.
    Probe* probe = Spawn(R"({"name": "a", "Probe": {}})")->Get<Probe>().Pointer();
    const auto touch = [probe] { probe->Note("dangling"); };
    Tweens::Move(probe->Self(), kUp, 0.1f).OnComplete({probe, touch});
    Tweens::Delay(0.1f, {probe, touch});
    probe->CallAfter(0.1f, touch);
    probe->StartRoutine(NoteAfter(probe, Seconds(0.1f), "dangling"));
    event.Add(probe, touch);
    // Runs while the probe is being taken down, so the answer is handed in at the last moment and
    // must be dropped as well.
    probe->reactions["disable"] = [&] { service.Answer({probe, touch}); };
    probe->Self()->Destroy();
    RunFrames();
    Probe::TakeTrace();

    event.Raise();
    // One second is well past the 0.1 that the tweens, the delayed call and the routine wait for.
    RunFor(1);
    EXPECT_EQ(Probe::TakeTrace(), "");
}

TEST_F(Lifecycles, AStepThatThrowsIsAbandonedAlone) {
    const auto root = Spawn(R"({"name": "a", "Probe": {"notesFrames": true}})");
    // Following an empty Ref throws. Note has written "a.update" by then, and "a.late" must still
    // come.
    root->Get<Probe>()->reactions["update"] = [] { Ref<Object>()->Destroy(); };
    // The frame is so short that no fixed step falls into it, hence no "a.fixed" in the trace.
    RunFrames(1, 0.001);

    EXPECT_EQ(Probe::TakeTrace(), "a.create a.enable a.start a.update a.late ");
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(Lifecycles, ReparentingKeepsTheWorldPoseAndRefusesALoop) {
    const auto parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2, "active": false})");
    const auto child = Spawn(R"({"position": [5, 2, 3]})");
    child->SetParent(parent);
    // The child is already below the parent, so this would close a loop and must change nothing.
    parent->SetParent(child);

    EXPECT_FALSE(child->IsActiveInScene());
    EXPECT_FALSE(parent->Parent());
    // The child lies 4 along +x from the parent. Undoing the quarter turn about y makes that 4
    // along +z, and undoing the scale of 2 leaves (0, 0, 2).
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_EQ(Angle(child->Rotation(), kNoRotation), 0);
    parent->SetPosition({NAN, 0, 0});
    // Setting the origin after NaN must leave no trace of it: the local (0, 0, 2), scaled by 2 and
    // turned, gives (4, 0, 0) again.
    parent->SetPosition({});
    EXPECT_LT(glm::distance(child->Position(), Vec3(4, 0, 0)), 1e-5f);
}

// A world pose is kept until a change above it: each part of a pose counts, and a pose set again as it is changes
// nothing. Moving and turning at once is the same, to the bit, as moving and then turning.
TEST_F(Lifecycles, AWorldPoseFollowsEveryChangeAboveIt) {
    const auto top = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 1, 1]})");
    const auto mid = Spawn(R"({"position": [0, 1, 0], "rotation": [30, 0, 0]})", top);
    // The offset from mid is not zero, so turning or scaling mid moves low as well. At mid's own
    // origin low would stay put and the check for a changed position would fail.
    const auto low = Spawn(R"({"position": [0.5, 0, 2], "rotation": [0, 0, 45]})", mid);
    const struct {
        const char* change;
        std::function<void()> make;
    } cases[] = {
        {"the same pose", [&] { mid->SetLocalPose(mid->LocalPosition(), mid->LocalRotation(), mid->LocalScale()); }},
        {"a position", [&] { mid->SetLocalPosition({0, 1, 0.25f}); }},
        {"a rotation", [&] { mid->SetLocalRotation(AngleAxis(10, kRight)); }},
        {"a scale", [&] { mid->SetLocalScale({1, 1, 3}); }},
        {"a place in the world", [&] { mid->SetPosition(Vec3(4, 0, 1)); }},
        {"a place and a turn", [&] { mid->SetPositionAndRotation(Vec3(4, 0, 2), AngleAxis(-20, kUp)); }},
        {"a turn above", [&] { top->SetRotation(AngleAxis(60, kUp)); }},
    };
    // The same chain built afresh, with nothing kept.
    const auto copy = [&] {
        // Starts empty, so the copy of top has no parent; each later copy hangs below the one
        // before.
        Ref<Object> above;
        for (const Ref<Object>& each : {top, mid, low}) {
            above = Object::Create("copy", above);
            above->SetLocalPose(each->LocalPosition(), each->LocalRotation(), each->LocalScale());
        }
        return above;
    };
    for (const auto& [change, make] : cases) {
        // Reading the position here lets low keep a world pose before the change, which must then
        // not be returned afterwards.
        const Vec3 before = low->Position();
        make();
        const Ref<Object> fresh = copy();
        // Exact equality is meant: equal local poses along the chain must give the same bits, kept
        // or worked out anew.
        EXPECT_EQ(low->Position(), fresh->Position()) << change;
        EXPECT_EQ(low->Rotation(), fresh->Rotation()) << change;
        EXPECT_EQ(low->Scale(), fresh->Scale()) << change;
        if (std::string_view(change) != "the same pose") EXPECT_NE(low->Position(), before) << change;
    }

    // Has the same parent and local pose as low, so one combined call can be compared with two
    // separate ones.
    const auto twin = Spawn(R"({"position": [0.5, 0, 2], "rotation": [0, 0, 45]})", mid);
    const Vec3 place(3, -1, 2);
    const Quat turn = AngleAxis(33, Normalized(Vec3(1, 2, 3)));
    low->SetPositionAndRotation(place, turn);
    twin->SetPosition(place);
    twin->SetRotation(turn);
    EXPECT_EQ(low->LocalPosition(), twin->LocalPosition());
    EXPECT_EQ(low->LocalRotation(), twin->LocalRotation());
    const Vec3 kept = low->LocalPosition();
    // No position is given, so only the rotation may change.
    low->SetPositionAndRotation(std::nullopt, kNoRotation);
    EXPECT_EQ(low->LocalPosition(), kept);  // Not taken through the world and back.
}

TEST_F(Lifecycles, VersionsChangeWithTheirSubtreeOrTheirLineAlone) {
    // top holds mid, which holds low and its sibling; other is another tree.
    Ref<Object> top, mid, low, sibling, other;
    // The lists hold addresses of the variables above, so they stay usable while each round puts
    // new objects into them. Subtree changes travel up to the root: an object added under low
    // touches low, mid and top. Line changes travel down: a component added to mid touches mid,
    // low and sibling.
    const struct {
        const char* change;
        std::function<void()> make;
        std::vector<Ref<Object>*> newSubtree;
        std::vector<Ref<Object>*> newLine;
    } cases[] = {
        {"an object added", [&] { Object::Create("new", low); }, {&top, &mid, &low}, {}},
        {"a component added", [&] { mid->Add<Probe>(); }, {&top, &mid}, {&mid, &low, &sibling}},
        {"a component disabled", [&] { low->Get<Probe>()->SetEnabled(false); }, {&top, &mid, &low}, {&low}},
        {"a component destroyed", [&] { low->Get<Probe>()->Destroy(), RunFrames(); }, {&top, &mid, &low}, {&low}},
        {"an object switched off",
         [&] { mid->SetActive(false); },
         {&top, &mid, &low, &sibling},
         {&mid, &low, &sibling}},
        {"an object destroyed", [&] { sibling->Destroy(), RunFrames(); }, {&top, &mid}, {}},
        {"the order of siblings", [&] { sibling->SetSiblingIndex(0); }, {&top, &mid, &sibling}, {&sibling}},
        {"an object moved into another tree", [&] { low->SetParent(other); }, {&top, &mid, &low, &other}, {&low}},
        {"one moved to the top", [&] { mid->SetParent({}); }, {&top, &mid}, {&mid, &low, &sibling}},
    };
    for (const auto& each : cases) {
        top = Spawn(
            R"({"children": [{"name": "mid", "children": [{"name": "low", "Probe": {}}, {"name": "sibling"}]}]})");
        mid = top->FindChild("mid");
        low = mid->FindChild("low");
        sibling = mid->FindChild("sibling");
        other = Spawn("{}");
        const std::vector<Ref<Object>*> all{&top, &mid, &low, &sibling, &other};
        std::map<Ref<Object>*, std::pair<uint64_t, uint64_t>> before;
        for (Ref<Object>* object : all) before[object] = {(*object)->SubtreeVersion(), (*object)->LineVersion()};

        each.make();
        for (Ref<Object>* object : all) {
            // The case that destroys sibling leaves its Ref empty.
            if (!*object) continue;
            const auto [subtree, line] = before[object];
            // Compares in both directions: a listed object must have a new version, and one that
            // is not listed must have kept its old one.
            EXPECT_EQ((*object)->SubtreeVersion() != subtree, std::ranges::count(each.newSubtree, object) == 1)
                << each.change << ": the subtree of " << (*object)->Name();
            EXPECT_EQ((*object)->LineVersion() != line, std::ranges::count(each.newLine, object) == 1)
                << each.change << ": the line of " << (*object)->Name();
        }
        // mid is named as well because the last case makes it a root of its own; otherwise it goes
        // with top. low is below mid or other in every case.
        for (const Ref<Object>& object : {top, mid, other}) {
            if (object) object->Destroy();
        }
        RunFrames();
    }
}

// The trace shows the old scene ending before the new one is created, and "b" ahead of "a" because
// "createFirst" names its component. "Two" is reported before its objects start, and "Extra" ends
// after that.
TEST_F(Lifecycles, SceneLoadsQueueAndEndOnLaterFrames) {
    Content::AddFile("scenes/One.json", R"({"objects": [{"name": "old", "Probe": {}}, {"name": "kept"}]})");
    Content::AddFile("scenes/Two.json", R"({"createFirst": ["EarlyProbe"], "objects": [
        {"name": "a", "Probe": {}}, {"name": "b", "EarlyProbe": {}}]})");
    Content::AddFile("scenes/Extra.json", R"({"objects": [{"name": "extra", "active": false, "Probe": {}}]})");
    Scenes::Load("One");
    RunFrames();
    Scenes::FindObject("kept")->KeepAcrossScenes();
    Scenes::OnLoaded().Add([](const std::string& name, LoadMode) { Probe::trace += name + " "; });
    Probe::TakeTrace();

    Scenes::Load("Two");
    Scenes::Load("Extra", LoadMode::Additive);
    // Load only queues, so the first scene is still the active one.
    EXPECT_EQ(Scenes::ActiveName(), "One");
    EXPECT_TRUE(RunUntil([] { return !Scenes::IsLoading(); }));

    EXPECT_EQ(Probe::TakeTrace(),
              "old.disable old.destroy b.create b.enable a.create a.enable Two b.start a.start Extra ");
    // The additive scene does not take over as the active one.
    EXPECT_EQ(Scenes::ActiveName(), "Two");
    EXPECT_TRUE(Scenes::FindObject("/kept"));
    // An EarlyProbe counts as a Probe, so "a" and "b" make 2. The inactive "extra" is found only
    // by the wider search, which makes 3.
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 2u);
    EXPECT_EQ(Scenes::FindAll<Probe>(Search::All).size(), 3u);
}

TEST_F(Lifecycles, AnUnreadableSceneLeavesTheOldOneInPlace) {
    const auto old = Spawn("{}");
    Content::AddFile("scenes/Broken.json", "{");
    Scenes::Load("Broken");
    RunFrames();

    EXPECT_TRUE(old);
    EXPECT_FALSE(Scenes::IsLoading());
    EXPECT_EQ(TakeFaults(), 1);
}

TEST(ServiceChannel, AnswersOnALaterFrameInOrderAndFinishesItsWorkBeforeItEnds) {
    VirtualClock clock;
    World world(clock, {});
    std::string answers;
    bool saved = false;
    {
        ServiceChannel service;
        const Callback<char> note(kNoOwner, [&](char letter) { answers += letter; });
        // usleep waits in real time, which the virtual clock does not shorten. The second answer
        // is ready at once but must still come after "a".
        service.Request([] { return usleep(20'000), 'a'; }, note);
        service.Answer({kNoOwner, [&] { answers += 'b'; }});
        // Neither call runs a callback on the spot; that takes a frame.
        EXPECT_EQ(answers, "");
        while (!service.IsIdle()) world.RunFrame();
        // The block ends while this work may still be sleeping. The channel must wait for it, so
        // saved becomes true, but the answer "c" is not delivered even when another frame runs.
        service.Request([&] { return usleep(20'000), saved = true, 'c'; }, note);
    }
    world.RunFrame();
    EXPECT_EQ(answers, "ab");
    EXPECT_TRUE(saved);
}

}  // namespace
}  // namespace engine
