/*
 * Spawns views, a view manager, tweeners and sequencers from JSON, lets game time pass with RunFor
 * and RunFrames, and compares states, positions and scales with what should hold at that moment.
 * The fixture appends the state changes of its views to one shared list as "name:state", so a test
 * can read their order across several views. The later tests leave views out and drive tweeners
 * and a sequencer directly.
 */
#include "legacy/zy/zy_view.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/world_test.h"

namespace strivix {
namespace {

using ViewState = ZyView::ViewState;

/// A view that hides by sliding up by 2 over a second.
std::string ViewJson(std::string_view name, bool hideOnInit = true, bool active = true) {
    // fmt turns the doubled braces into single ones and fills the three plain pairs with the name,
    // the active flag and the hide flag, an order that differs from the parameters'.
    return fmt::format(R"({{"name": "{}", "active": {},
        "ZyView": {{"m_HideOnInit": {}, "m_DisplayTweens": ["."], "m_HideTweens": ["."]}},
        "ZyMoveTween": {{"m_TargetPosition": [0, 2, 0], "m_Duration": 1}}}})",
                       name, active, hideOnInit);
}

class ZyViewTest : public WorldTest {
protected:
    // Spawns the view inactive, attaches the listener and only then switches it on, so that the
    // list also holds the changes raised by the view's start. A view spawned active would raise
    // them before anyone listened.
    Ref<ZyView> SpawnView(std::string_view name, bool hideOnInit = true) {
        const Ref<ZyView> view = Spawn(ViewJson(name, hideOnInit, false))->Get<ZyView>();
        // The listener keeps its own copy of the name, since it runs long after this call and a
        // string_view would not keep the characters alive.
        view->StateChanged.Add(kNoOwner, [this, name = std::string(name)](ViewState state) {
            changes.push_back(name + ":" + std::string(EnumName(state)));
        });
        view->Self()->SetActive(true);
        return view;
    }

    // 0 is the displayed place and 2 the hidden one, from the move tween in ViewJson; a value
    // between them means that a transition is under way.
    float Height(const Ref<ZyView>& view) const { return view->Self()->LocalPosition().y; }

    std::vector<std::string> changes;
};

TEST_F(ZyViewTest, AViewStartsAsItsFlagSays) {
    const Ref<ZyView> shown = SpawnView("Shown", false);
    const Ref<ZyView> hidden = SpawnView("Hidden");
    EXPECT_TRUE(shown->IsDisplayed());
    EXPECT_EQ(hidden->State(), ViewState::Hidden);
    EXPECT_EQ(changes,
              (std::vector<std::string>{"Shown:Displaying", "Shown:Displayed", "Hidden:Hiding", "Hidden:Hidden"}));
}

TEST_F(ZyViewTest, TransitionsRaiseTheirStatesAsTheyRun) {
    const Ref<ZyView> view = SpawnView("View");
    changes.clear();

    const Tween display = view->GetDisplayTween(0);
    EXPECT_EQ(view->State(), ViewState::Displaying) << "the state changes at once";
    EXPECT_TRUE(changes.empty()) << "the event waits for the tween to start";
    EXPECT_FLOAT_EQ(Height(view), 2) << "a display starts from the hidden look";
    RunFrames();
    EXPECT_EQ(changes, std::vector<std::string>{"View:Displaying"});
    EXPECT_FALSE(view->IsInteractionEnabled());
    RunFor(1.1);
    EXPECT_TRUE(view->IsDisplayed());
    EXPECT_TRUE(view->IsInteractionEnabled());
    EXPECT_NEAR(Height(view), 0, 1e-4);

    changes.clear();
    const Tween again = view->GetDisplayTween(0);
    EXPECT_EQ(view->LastTween().Elapsed(), 0);
    RunFrames();
    EXPECT_TRUE(changes.empty()) << "a displayed view cannot be displayed again";
    EXPECT_EQ(view->State(), ViewState::Displayed);
    // m_HideTweens has a single entry, so index 5 asks for a transition that is not there.
    view->GetHideTween(5);
    EXPECT_EQ(view->State(), ViewState::Displayed) << "no such transition";

    view->GetHideTween(0);
    RunFor(1.1);
    EXPECT_EQ(changes, (std::vector<std::string>{"View:Hiding", "View:Hidden"}));
    EXPECT_FALSE(view->IsInteractionEnabled()) << "interaction stays off after a hide";
    EXPECT_NEAR(Height(view), 2, 1e-4);

    view->Display();
    EXPECT_FLOAT_EQ(Height(view), 0) << "an instant display puts back the defaults";
}

TEST_F(ZyViewTest, ASerialSwitchDisplaysTheNewViewOnceTheOldOneHasGone) {
    Spawn(R"({"name": "Manager", "ZyViewManager": {}})");
    const Ref<ZyView> a = SpawnView("A", false);
    const Ref<ZyView> b = SpawnView("B");
    const Ref<ZyViewManager> manager = ZyViewManager::Instance();
    manager->SetCurrentView(a);

    std::vector<std::string> lines;
    {
        // The sink lives for this block alone: both lines are logged by the request itself,
        // although B's display is still a second away.
        const ScopedLogSink sink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
        manager->GetSwitchSequence(b, false);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Hiding: A", "Displaying: B"}));
    EXPECT_EQ(manager->PreviousView(), a);
    EXPECT_EQ(manager->CurrentView(), b);
    // A hides from 0 to 1 s and B displays from 1 to 2 s. The checks fall at 0.5, 1.5 and 2.5 s,
    // far from those borders, so a frame more or less does not change the outcome.
    RunFor(0.5);
    EXPECT_EQ(b->State(), ViewState::Displaying);
    EXPECT_FLOAT_EQ(Height(b), 2) << "B waits for A";
    RunFor(1.0);
    EXPECT_EQ(a->State(), ViewState::Hidden);
    EXPECT_LT(Height(b), 2);
    RunFor(1.0);
    EXPECT_TRUE(b->IsDisplayed());
}

TEST_F(ZyViewTest, StaggeredAndUnanimatedSwitchesPlaceTheDisplay) {
    Spawn(R"({"name": "Manager", "ZyViewManager": {}})");
    const Ref<ZyViewManager> manager = ZyViewManager::Instance();
    const Ref<ZyView> a = SpawnView("A", false);
    const Ref<ZyView> b = SpawnView("B");
    manager->SetCurrentView(a);
    manager->GetSwitchSequence(b, CompositionType::Stagger, 0.1f, false);
    RunFor(0.05);
    EXPECT_FLOAT_EQ(Height(b), 2);
    RunFor(0.1);
    EXPECT_LT(Height(b), 2) << "B starts 0.1 s in, whatever the length of A's hide";
    EXPECT_EQ(a->State(), ViewState::Hiding);

    RunFor(2);
    changes.clear();
    // B's hide tween is left out of this switch. B stays displayed for the second that A's display
    // takes, then changes state in one step, so its height remains 0 instead of going to 2.
    manager->GetSwitchSequence(a, CompositionType::Stagger, /*ignoreTimeScale=*/false,
                               /*ignorePreviousAnimation=*/true);
    RunFrames(2);
    EXPECT_LT(Height(a), 2) << "no hide to wait for: the display starts at once";
    EXPECT_EQ(b->State(), ViewState::Displayed) << "B is left as it is until the end";
    RunFor(1.1);
    EXPECT_EQ(b->State(), ViewState::Hidden);
    EXPECT_FLOAT_EQ(Height(b), 0) << "hidden at once, without its transition";
}

// ---- Transitions

TEST_F(ZyViewTest, TargetsAreOffsetsForMovesAndAbsoluteForScales) {
    const Ref<Object> box = Spawn(R"({"name": "Box", "position": [1, 0, 0],
        "ZyMoveTween": {"m_TargetPosition": [0, 2, 0]}, "ZyScaleTween": {"m_TargetScale": [0, 0, 0]}})");
    // The move target is added to the start, (1, 0, 0) + (0, 2, 0) = (1, 2, 0), while the scale
    // target replaces the scale, with 0.0001 standing in for 0.
    box->Get<ZyMoveTween>()->Apply();
    EXPECT_EQ(box->LocalPosition(), Vec3(1, 2, 0));
    box->Get<ZyScaleTween>()->Apply();
    EXPECT_EQ(box->LocalScale(), Vec3(0.0001f)) << "never exactly zero";
    box->Get<ZyMoveTween>()->Unapply();
    box->Get<ZyScaleTween>()->Unapply();
    EXPECT_EQ(box->LocalPosition(), Vec3(1, 0, 0));
    EXPECT_EQ(box->LocalScale(), Vec3(1));
}

TEST_F(ZyViewTest, ASequencerStaggersForwardsFromTheFirstAndBackFromTheLast) {
    const Ref<Object> root = Spawn(R"({"name": "Root",
        "ZySequencer": {"m_CompositionType": "Stagger", "m_Tweeners": ["One", "Two", "Three"]},
        "children": [
          {"name": "One", "ZyMoveTween": {"m_TargetPosition": [0, 1, 0], "m_Duration": 1}},
          {"name": "Two", "ZyMoveTween": {"m_TargetPosition": [0, 1, 0], "m_Duration": 1}},
          {"name": "Three", "ZyMoveTween": {"m_TargetPosition": [0, 1, 0], "m_Duration": 1}}]})");
    const auto moved = [&] {
        std::vector<bool> result;
        for (const Ref<Object>& child : root->Children()) result.push_back(child->LocalPosition().y > 0);
        return result;
    };
    bool done = false;
    const Ref<ZySequencer> sequencer = root->Get<ZySequencer>();
    sequencer->OnComplete = {kNoOwner, [&done] { done = true; }};
    // The JSON sets no stagger time, so the default applies. At 0.15 s the second child has
    // started and the third has not, which holds for a step between 0.075 and 0.15 s.
    sequencer->Play(false);
    RunFor(0.15);
    EXPECT_EQ(moved(), (std::vector<bool>{true, true, false}));
    RunFor(1.2);
    EXPECT_TRUE(done);

    // The children now stand at 1, so a height below 1 marks one that is already on its way back;
    // the last child leads.
    sequencer->Play(true);
    RunFor(0.15);
    const auto back = [&] {
        std::vector<bool> result;
        for (const Ref<Object>& child : root->Children()) result.push_back(child->LocalPosition().y < 1);
        return result;
    };
    EXPECT_EQ(back(), (std::vector<bool>{false, true, true}));
}

TEST_F(ZyViewTest, ASequencerDelayHoldsBackItsFirstChild) {
    const Ref<Object> root = Spawn(R"({"name": "Root",
        "ZySequencer": {"m_CompositionType": "Serial", "m_Delay": 0.5, "m_Tweeners": ["One"]},
        "children": [{"name": "One", "ZyMoveTween": {"m_TargetPosition": [0, 1, 0], "m_Duration": 1}}]})");
    root->Get<ZySequencer>()->Play(false);
    RunFor(0.45);
    EXPECT_EQ(root->Children()[0]->LocalPosition().y, 0);
    RunFor(0.1);
    EXPECT_GT(root->Children()[0]->LocalPosition().y, 0);
}

TEST_F(ZyViewTest, TweensCarryTheirIdAndOnlyThePlayedOneIsKilled) {
    const Ref<ZyMoveTween> move =
        Spawn(R"({"name": "Box", "ZyMoveTween": {"m_TargetPosition": [0, 1, 0], "m_Duration": 1}})")
            ->Get<ZyMoveTween>();
    // GetTween hands out a tween that the component does not keep, whereas Play keeps its own, and
    // Kill ends the kept one. The loose tween goes on under the id "Tween", which the JSON does
    // not set, so a kill by id still reaches it.
    const Tween loose = move->GetTween(false);
    move->Play(true);
    move->Kill();
    EXPECT_TRUE(loose.IsAlive());
    EXPECT_FALSE(move->CurrentTween());
    EXPECT_TRUE(Tweens::IsRunning("Tween"));
    Tweens::Kill("Tween");
    EXPECT_FALSE(loose.IsAlive());
}

}  // namespace
}  // namespace strivix
