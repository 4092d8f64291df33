/*
 * Runs panels, alerts, guidance and small widgets in a bare world, without the whole game. A test
 * spawns objects from a JSON description or a template, sends touches, keys or wheel turns through
 * the input system, lets time pass with RunFor or RunFrames, and reads the objects back. Many
 * checks sit just before or just after an animation or a delay ends, so the waiting times are part
 * of what is tested. Alerts and tips are reached through static calls, and their overlay or
 * template has to be created before the first one is shown.
 */
#include "app/ui/alert_view.h"
#include "app/ui/countdown.h"
#include "app/ui/currency_counter.h"
#include "app/ui/guidance/narrative_base.h"
#include "app/ui/overlay_view.h"
#include "app/ui/tips_view.h"
#include "app/ui/ui_base_panel.h"
#include "app/ui/widgets/basic_look_input_module.h"
#include "app/ui/widgets/horizontal_skewed_image.h"
#include "app/ui/widgets/text_styles.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/widget.h"
#include "support/world_test.h"

namespace strivix {
namespace {

class TestPanel : public UIBasePanel {
public:
    using UIBasePanel::initializeJumpBackView;
    using UIBasePanel::initializeView;
};

class TestGuidance : public NarrativeBase {
public:
    // Makes shopFTUE the number that FindStep searches by, so FindStep(2) returns the step whose
    // description says "shopFTUE": 2.
    int StepNumber(const CanvasReorder& step) const override { return step.shopFTUE; }
    using NarrativeBase::FindStep;
    using NarrativeBase::ShowStep;
    using NarrativeBase::StopCurrentFTUE;
};

// Registers the type under its name, which is what lets the JSON descriptions below attach it to
// an object.
ENGINE_COMPONENT(TestPanel);
ENGINE_COMPONENT(TestGuidance);

class Screens : public WorldTest {
protected:
    // Search::All takes in inactive objects too, which the tests need for panels that start or end
    // hidden. The result is null if nothing matches, and most callers use it unchecked.
    static Ref<Object> Find(std::string_view path) { return Scenes::FindObject(path, Search::All); }
    static Vec2 CentreOf(std::string_view path) { return Find(path)->Get<Widget>()->ScreenRect().Center(); }
    // The action keeps a reference, so the counter has to outlive whatever holds the action.
    Action Count(int& counter) {
        return {kNoOwner, [&counter] { ++counter; }};
    }

    // The touch goes through the input system instead of calling the button, so a button that is
    // covered or locked does not react. The frames afterwards let the touch be handled.
    void Tap(std::string_view path) {
        const Vec2 point = CentreOf(path);
        Input::Get().FeedTouch(0, TouchPhase::Began, point);
        Input::Get().FeedTouch(0, TouchPhase::Ended, point);
        RunFrames(2);
    }

    // The panel starts inactive, and its inner box has a scale of 0.8 rather than 1, so a test can
    // tell a restored scale from a default one.
    Ref<TestPanel> SpawnPanel() {
        Spawn(R"({"Canvas": {}, "children": [{"name": "Panel", "active": false, "CanvasGroup": {}, "TestPanel": {},
                  "children": [{"name": "Inner", "scale": 0.8, "Widget": {}}]}]})");
        const Ref<TestPanel> panel = Find("Panel")->Get<TestPanel>();
        panel->onPanelActivated.Add(Count(shown));
        panel->onPanelDeactivated.Add(Count(hidden));
        return panel;
    }

    // Raised by the panel's events, or by other callbacks in tests without a panel. Each test gets
    // a fresh fixture, so both start at 0.
    int shown = 0;
    int hidden = 0;
};

TEST_F(Screens, AJumpBackPanelSurvivesDoubleTaps) {
    const Ref<TestPanel> panel = SpawnPanel();
    for (int round = 1; round <= 2; ++round) {
        for (int tap = 0; tap < 2; ++tap) {
            // The second tap sets the panel up again 0.25 seconds after the first, when the box
            // may still be growing. The scale found at that moment must not be taken for the box's
            // own, or the panel would settle at a size other than 0.8.
            panel->initializeJumpBackView(Find("Panel")->Get<CanvasGroup>(), nullptr, Find("Inner")->Get<Widget>());
            panel->ActivateView();
            RunFor(0.25);
        }
        RunFor(0.3);
        // Two taps raise one event, so the count equals the round.
        EXPECT_EQ(shown, round);
        EXPECT_FLOAT_EQ(Find("Inner")->LocalScale().x, 0.8f);

        panel->DeactivateView();
        RunFor(0.1);
        // Comes while the first hiding is still under way, and must not report a second time.
        panel->DeactivateView();
        RunFor(1);
        EXPECT_EQ(hidden, round);
        EXPECT_FALSE(Find("Panel")->IsActive());
    }
}

TEST_F(Screens, AJumpBackPanelWithoutItsBoxStaysUsableWhenAskedToHide) {
    const Ref<TestPanel> panel = SpawnPanel();
    const Ref<CanvasGroup> group = Find("Panel")->Get<CanvasGroup>();
    panel->initializeJumpBackView(group, nullptr, nullptr);
    Find("Panel")->SetActive(true);
    // Without a box there is nothing to animate, so the panel stays active. It must then go on
    // blocking touches, which means they may not be switched off before it is known that the panel
    // can hide.
    panel->DeactivateView();
    RunFor(1);
    EXPECT_TRUE(Find("Panel")->IsActive());
    EXPECT_TRUE(group->BlocksTouches()) << "a panel that cannot hide takes no more touches";
}

TEST_F(Screens, TheLastRequestDecidesWhetherAFadingPanelShows) {
    const Ref<TestPanel> panel = SpawnPanel();
    panel->initializeView(Find("Panel")->Get<CanvasGroup>(), nullptr);
    panel->ActivateView();
    // Called before any frame has run, so showing has hardly begun. Both events are still raised
    // once each, and the panel ends inactive.
    panel->DeactivateView();
    RunFor(0.5);
    EXPECT_EQ(std::pair(shown, hidden), std::pair(1, 1));
    EXPECT_FALSE(Find("Panel")->IsActive());

    // The same in reverse, starting from a hidden panel: the later call wins again.
    panel->DeactivateView();
    panel->ActivateView();
    RunFor(0.5);
    EXPECT_TRUE(IsOnScreen(Find("Panel")));
}

TEST_F(Screens, AnInstantFadeReportsAtOnceAndActivatesNothing) {
    const Ref<TestPanel> panel = SpawnPanel();
    // The final 0 is the fade's duration; the two unset eases only fill the places before it.
    panel->initializeView(Find("Panel")->Get<CanvasGroup>(), nullptr, AnimationType::FADE, Ease::Unset, Ease::Unset, 0);
    panel->ActivateView();
    EXPECT_EQ(shown, 1);
    // With no time to fade, the event is raised inside ActivateView, yet the object itself is left
    // inactive.
    EXPECT_FALSE(Find("Panel")->IsActive());
}

TEST_F(Screens, AnyTwoTapsOnAnAlertRunOnlyTheFirstActionEvenWhilePaused) {
    AlertView::ActivateOverlay();
    // Game time stands still from here on, so an alert can open, close and run its action only on
    // a clock that ignores the scale.
    Time::SetScale(0);
    std::vector<std::string> ran;
    // The list is captured by reference and the name by value, because the name is gone when the
    // button is tapped later.
    const auto note = [&](std::string name) { return Action(kNoOwner, [&ran, name] { ran.push_back(name); }); };
    const struct {
        std::string panel;
        std::vector<std::string> buttons;
        std::function<void()> show;
    } alerts[] = {
        {"OneOption", {"Ok"}, [&] { AlertView::ShowPopupWithOneOption("H", "M", note("Ok")); }},
        {"TwoOptions",
         {"Ok", "Cancel"},
         [&] { AlertView::ShowPopupWithTwoOptions("H", "M", note("Ok"), note("Cancel")); }},
        {"AdOption", {"Ok", "Cancel"}, [&] { AlertView::ShowPopupWithAdOption("H", "M", note("Ok"), note("Cancel")); }},
        {"DeleteData", {"Ok", "Cancel"}, [&] { AlertView::ShowDeletePopup("H", "M", note("Ok"), note("Cancel")); }},
        {"ThreeOptions",
         {"First", "Second", "Third"},
         [&] {
             AlertView::ShowPopupWithThreeOptions("H", "M",
                                                  {{"a", note("First")}, {"b", note("Second")}, {"c", note("Third")}});
         }},
    };
    // Tries each ordered pair of buttons, the same one twice included: 1 + 4 + 4 + 4 + 9 = 22 runs
    // over the five alerts.
    for (const auto& [panel, buttons, show] : alerts) {
        for (const std::string& first : buttons) {
            for (const std::string& second : buttons) {
                show();
                RunFor(0.3);
                Tap(panel + "/Box/Buttons/" + first);
                Tap(panel + "/Box/Buttons/" + second);
                // A tap only starts the closing; the chosen action waits until the alert is gone.
                EXPECT_TRUE(ran.empty()) << "before it had closed";
                RunFor(0.5);
                // The exchange empties the list while comparing it, so the next pair starts
                // afresh.
                EXPECT_EQ(std::exchange(ran, {}), std::vector{first}) << panel << ", then " << second;
                EXPECT_FALSE(Find(panel)->IsActive());
            }
        }
    }
}

TEST_F(Screens, AnAlertReplacesOneOfItsKindAndDismissingRunsNothing) {
    AlertView::ActivateOverlay();
    int first = 0;
    int second = 0;
    AlertView::ShowPopupWithOneOption("H", "M", Count(first));
    RunFor(0.3);
    Tap("OneOption/Box/Buttons/Ok");
    // The first alert was tapped but has not finished closing, so its action is still waiting.
    // Being replaced drops that action, and first stays at 0.
    AlertView::ShowPopupWithOneOption("H", "M", Count(second));
    RunFor(0.3);
    Tap("OneOption/Box/Buttons/Ok");
    RunFor(0.3);
    AlertView::ShowPopupWithOneOption("H", "M", Count(second));
    // Dismissing closes the alert without running its action, so second keeps the 1 from the tap
    // above.
    AlertView::DismissPopups();
    RunFor(0.3);
    EXPECT_EQ(std::pair(first, second), std::pair(0, 1));
    EXPECT_FALSE(Find("OneOption")->IsActive());
}

TEST_F(Screens, AnAlertWithTooFewActionsStaysHiddenAndALockedCancelDoesNothing) {
    AlertView::ActivateOverlay();
    int ran = 0;
    // Three buttons need three actions; given two, the alert does not open at all.
    AlertView::ShowPopupWithThreeOptions("H", "M", {{"a", Count(ran)}, {"b", Count(ran)}});
    RunFor(0.3);
    EXPECT_FALSE(Find("ThreeOptions")->IsActive());

    // One that is open when too few actions come stays as it was, and its buttons still answer it.
    int second = 0;
    AlertView::ShowPopupWithThreeOptions("H", "M", {{"a", {}}, {"b", Count(second)}, {"c", {}}});
    RunFor(0.3);
    AlertView::ShowPopupWithThreeOptions("New", "M", {{"a", Count(ran)}, {"b", Count(ran)}});
    RunFor(0.3);
    // The refused call must not have changed even the title, so the actions are counted before
    // anything is filled in.
    EXPECT_EQ(Find("ThreeOptions/Box/Header/Title")->Get<Label>()->Text(), "H");
    Tap("ThreeOptions/Box/Buttons/Second");
    RunFor(0.5);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Find("ThreeOptions")->IsActive());

    AlertView::ShowPopupWithTwoOptions("H", "M", Count(ran), Count(ran));
    // Locks Cancel on the alert just shown. The tap that follows reaches a button that ignores it,
    // and the box stays on screen.
    AlertView::UpdateCancelButtonStatus(false);
    RunFor(0.3);
    Tap("TwoOptions/Box/Buttons/Cancel");
    RunFor(0.3);
    EXPECT_TRUE(IsOnScreen(Find("TwoOptions/Box")));
    AlertView::UpdateCancelButtonStatus(true);
    Tap("TwoOptions/Box/Buttons/Cancel");
    RunFor(0.3);
    // The refused alerts were given this same counter, so a total of 1 also shows that none of
    // their actions ran.
    EXPECT_EQ(ran, 1);
}

TEST_F(Screens, WithoutALocalisationAnAlertsCaptionsKeepTheirTexts) {
    AlertView::ActivateOverlay();
    // Each caption is set to its own path, a text that nothing else would write, so a caption that
    // was blanked or replaced shows up below.
    for (const char* button :
         {"TwoOptions/Box/Buttons/Ok", "TwoOptions/Box/Buttons/Cancel", "ThreeOptions/Box/Buttons/First"})
        Find(button)->GetInChildren<Label>(Search::All)->SetText(button);
    AlertView::ShowPopupWithTwoOptions("H", "M", {}, {});
    AlertView::ShowPopupWithThreeOptions("H", "M", {{"a", {}}, {"b", {}}, {"c", {}}});
    RunFor(0.3);
    for (const char* button :
         {"TwoOptions/Box/Buttons/Ok", "TwoOptions/Box/Buttons/Cancel", "ThreeOptions/Box/Buttons/First"})
        EXPECT_EQ(Find(button)->GetInChildren<Label>(Search::All)->Text(), button);
}

TEST_F(Screens, TheCoverAndTheBusyIndicatorComeAndGo) {
    AlertView::ActivateOverlay();
    // After 0.4 seconds the cover is fully in and only the first callback has run. By 0.75 seconds
    // it has faded out, run the second and become inactive.
    AlertView::ShowFadeInOut(0.25f, Count(shown), Count(hidden));
    RunFor(0.4);
    EXPECT_EQ(std::tuple(shown, hidden, AlertView::FadeInStatus()), std::tuple(1, 0, true));
    RunFor(0.35);
    EXPECT_EQ(std::tuple(hidden, Find("Cover")->IsActive()), std::tuple(1, false));

    // All three calls fall within one frame, and the last one decides.
    AlertView::ShowActivityIndicator();
    AlertView::HideActivityIndicator();
    AlertView::ShowActivityIndicator();
    RunFor(0.5);
    EXPECT_TRUE(IsOnScreen(Find("Spinner")));
    AlertView::HideActivityIndicator();
    RunFor(0.3);
    EXPECT_FALSE(Find("Busy")->IsActive());
}

TEST_F(Screens, TheOverlayStaysUntilItsLastViewEnds) {
    const Ref<OverlayView> overlay = Instantiate<OverlayView>("overlay");
    std::vector<Action> ends;
    for (const char* view : {"First", "Second"}) {
        // Each hosted view is handed an action that ends it. The test collects these and calls
        // them later, in order.
        overlay->Host(Object::Create(view), OverlayView::Clock::Game,
                      {kNoOwner, [&](Action end) { ends.push_back(end); }}, Count(hidden));
    }
    RunFor(0.3);
    ASSERT_EQ(ends.size(), 2u);
    for (const int ended : {1, 2}) {
        ends[ended - 1]();
        // Ending a view is not reported at once: its callback comes within the 0.3 seconds that
        // follow.
        EXPECT_EQ(hidden, ended - 1);
        RunFor(0.3);
        EXPECT_EQ(hidden, ended);
        // Ending the first view leaves the overlay up for the second; only after both have ended
        // does it go.
        EXPECT_EQ(IsOnScreen(overlay->SceneParent()->Self()), ended == 1);
    }
}

TEST_F(Screens, GuidanceLiftsItsTargetAndRestoresItEvenIfItWasHiddenMeanwhile) {
    Spawn(R"({"Canvas": {}, "children": [
        {"name": "Target", "template": "kit/button"},
        {"name": "Guidance", "template": "widgets/guidance", "TestGuidance": {"style": "guidance"}, "children": [
            {"active": false, "CanvasReorder": {"shopFTUE": 2, "gameobjectPath": ["Target"], "message": "ok"}},
            {"active": false, "CanvasReorder": {"shopFTUE": 3}}]}]})");
    const Ref<TestGuidance> guidance = Find("Guidance")->Get<TestGuidance>();
    const Ref<Object> target = Find("Target");
    // Colours are noted before the step begins, because the pulse changes them from then on.
    const Color color = target->Get<Image>()->GetColor();
    const std::vector<Ref<Graphic>> parts{target->Get<Image>(), target->GetInChildren<Label>()};
    std::vector<Color> own;
    for (const Ref<Graphic>& part : parts) own.push_back(part->GetColor());

    guidance->ShowStep(guidance->FindStep(2));
    // At this moment the pulse is near its darkest, which the comparison with half the colour
    // below depends on. Another wait would meet another shade.
    RunFor(0.7);
    EXPECT_EQ(ObjectUnder(CentreOf("Target")), target);
    // Its picture and its caption pulse towards half their own colour, which keeps a lit button's hue: grey is how a
    // locked one looks.
    for (size_t index = 0; index < parts.size(); ++index) {
        const Color pulse = parts[index]->GetColor();
        EXPECT_NEAR(pulse.r, own[index].r / 2, 0.03f) << index;
        EXPECT_NEAR(pulse.g, own[index].g / 2, 0.03f) << index;
        EXPECT_NEAR(pulse.b, own[index].b / 2, 0.03f) << index;
        EXPECT_EQ(pulse.a, 1);
    }
    EXPECT_EQ(Find("RightSpeech/Bubble/Text")->Get<Label>()->Text(), "ok");

    // The target is inactive when the next step comes, so restoring it must not pass over inactive
    // objects. Step 3 names no target, and so the backdrop covers the button once it is back.
    target->SetActive(false);
    guidance->ShowStep(guidance->FindStep(3));
    target->SetActive(true);
    RunFor(0.5);
    EXPECT_EQ(ObjectUnder(CentreOf("Target")), Find("GuidanceBackdrop"));
    EXPECT_EQ(target->Get<Image>()->GetColor(), color);

    guidance->StopCurrentFTUE();
    // The added canvas is not gone within the call; these frames give its removal time to take
    // effect.
    RunFrames(2);
    EXPECT_EQ(ObjectUnder(CentreOf("Target")), target);
    EXPECT_FALSE(target->Get<Canvas>()) << "the canvas that the guidance added stays";
}

// The next step comes within a frame, as after a tap, and the canvas that the last one added must stay for it.
TEST_F(Screens, AGuidanceStepThatLiftsWhatTheLastOneDidKeepsItAboveTheBackdrop) {
    Spawn(R"({"Canvas": {}, "children": [
        {"name": "Target", "template": "kit/button"},
        {"name": "Guidance", "template": "widgets/guidance", "TestGuidance": {"style": "guidance"}, "children": [
            {"active": false, "CanvasReorder": {"shopFTUE": 2, "gameobjectPath": ["Target"]}},
            {"active": false, "CanvasReorder": {"shopFTUE": 3, "gameobjectPath": ["Target"]}}]}]})");
    const Ref<TestGuidance> guidance = Find("Guidance")->Get<TestGuidance>();
    guidance->ShowStep(guidance->FindStep(2));
    RunFor(0.2);
    EXPECT_EQ(ObjectUnder(CentreOf("Target")), Find("Target"));
    // Delayed by zero seconds, the step runs from inside a frame, while the previous step's
    // clean-up may still be pending.
    guidance->CallAfter(0, [guidance] { guidance->ShowStep(guidance->FindStep(3)); });
    RunFor(0.2);
    EXPECT_EQ(ObjectUnder(CentreOf("Target")), Find("Target"));

    guidance->StopCurrentFTUE();
    RunFrames(2);
    // The second step found a canvas on the target already. If it took that for the target's own,
    // stopping would leave it behind.
    EXPECT_FALSE(Find("Target")->Get<Canvas>());
}

// A step must not hold the screen over what can no longer be pressed, as a star already signed, nor wait for ever
// for a screen that offers nothing; one that something in front of it leaves a way on stays.
TEST_F(Screens, AGuidanceStepThatLeavesNoWayOnGivesTheScreenBack) {
    Spawn(R"({"Canvas": {}, "children": [
        {"name": "Target", "template": "kit/button"},
        {"name": "Guidance", "template": "widgets/guidance", "TestGuidance": {"style": "guidance"}, "children": [
            {"active": false, "CanvasReorder": {"shopFTUE": 2, "gameobjectPath": ["Target"]}},
            {"active": false, "CanvasReorder": {"shopFTUE": 3}}]},
        {"name": "InFront", "template": "kit/button", "active": false,
         "Canvas": {"sortOrder": 30, "sortsItself": true}}]})");
    const Ref<TestGuidance> guidance = Find("Guidance")->Get<TestGuidance>();
    const Ref<Object> target = Find("Target");
    const Ref<Object> backdrop = Find("GuidanceBackdrop");
    // The y axis points up, so this is the upper left corner. While the backdrop stands, it is
    // what a touch here meets.
    const Vec2 corner{20, world.host.screenSize.y - 20};  // Where no speech stands.

    guidance->ShowStep(guidance->FindStep(2));
    RunFor(2);
    EXPECT_EQ(ObjectUnder(CentreOf("Target")), target) << "a step that can be done stays";
    // The target can no longer be pressed. The backdrop is still there after 0.5 seconds and gone
    // by 1.5.
    target->Get<Button>()->SetInteractable(false);
    RunFor(0.5);
    EXPECT_EQ(ObjectUnder(corner), backdrop) << "it is given a moment";
    RunFor(1);
    EXPECT_NE(ObjectUnder(corner), backdrop);

    // Undoes the lock, so what follows tests only a step without a target. That one waits longer:
    // it stands after 4 seconds and is gone by 7.
    target->Get<Button>()->SetInteractable(true);
    guidance->ShowStep(guidance->FindStep(3));
    RunFor(4);
    EXPECT_EQ(ObjectUnder(corner), backdrop) << "one that points at nothing waits for the screen a while";
    RunFor(3);
    EXPECT_NE(ObjectUnder(corner), backdrop);

    // This button's canvas sorts itself at 30, in front of the guidance, and gives the player
    // something to press. The step therefore outlasts the 7 seconds by which it left before.
    Find("InFront")->SetActive(true);
    guidance->ShowStep(guidance->FindStep(3));
    RunFor(8);
    EXPECT_EQ(ObjectUnder(corner), backdrop) << "what was opened in front of it leaves a way on";
}

TEST_F(Screens, AnOutlineThatIsSwitchedOffLosesItsWidthAndKeepsItsColour) {
    const Ref<Object> caption = Spawn(R"({"Canvas": {}, "Label": {"literal": "Go", "outline": {"color": "#00FF00",
        "width": 4}}, "TextScript": {"isOutline": false}})");
    // Lets the style script start and apply its setting before the outline is read.
    RunFrames();
    const Ref<Label> label = caption->Get<Label>();
    EXPECT_EQ(label->Outline().width, 0);
    // With the outline off, asking for red changes neither the width of 0 nor the green from the
    // description.
    caption->Get<TextScript>()->ChangeBorderColor(Color(1, 0, 0, 1));
    EXPECT_EQ(label->Outline().width, 0);
    EXPECT_EQ(label->Outline().color, Color(0, 1, 0, 1));
}

TEST_F(Screens, AnOutlinesIdleAndSelectedColoursAreTheOrangeAndBlueThatTheyName) {
    const Ref<Object> caption = Spawn(R"({"Canvas": {}, "Label": {"literal": "Go", "outline": {"color": "#00FF00",
        "width": 4}}, "TextScript": {"isOutline": true}})");
    RunFrames();
    const Ref<TextScript> style = caption->Get<TextScript>();
    style->SetIdleTextColor();
    // The comparison is exact, so the expected channels are written as a byte over 255; a rounded
    // decimal such as 0.51 would fail.
    EXPECT_EQ(caption->Get<Label>()->Outline().color, Color(130 / 255.0f, 30 / 255.0f, 0, 1));
    style->SetSelectedTextColor();
    EXPECT_EQ(caption->Get<Label>()->Outline().color, Color(0, 46 / 255.0f, 1, 1));
    EXPECT_EQ(caption->Get<Label>()->Outline().width, 4);
}

// Keys work the screen from its middle: one selects what lies there, and the horizontal axis moves it while it is held.
TEST_F(Screens, TheLookInputMovesWhatItSelectedWhileTheAxisIsHeld) {
    Spawn(R"({"Canvas": {}, "BasicLookInputModule": {}, "children": [
        {"name": "Volume", "template": "kit/slider"}]})");
    const Ref<Slider> volume = Find("Volume")->Get<Slider>();
    world.host.developer = true;  // Keys reach a developer's game only.
    // Holds a key for the given number of frames, then lets the release be seen, so that one key's
    // hold does not run into the next.
    const auto hold = [&](std::string key, int frames) {
        Input::Get().FeedKey(key, true);
        RunFrames(frames);
        Input::Get().FeedKey(key, false);
        RunFrames();
    };
    hold("Right", 2);
    EXPECT_EQ(volume->Value(), 0) << "nothing is selected yet";
    hold("Left Ctrl", 1);
    hold("Right", 3);
    // Each held frame moves the slider by 0.1, so three give 0.3 and the frame after the release
    // adds nothing. "A" is the axis's other direction: one frame takes it back to 0.2.
    EXPECT_NEAR(volume->Value(), 0.3f, 1e-5f);
    hold("A", 1);
    EXPECT_NEAR(volume->Value(), 0.2f, 1e-5f);
}

// A short message leaves the bubble no larger than its one line, beside the coach; a long one has the whole box, and
// the next short one shrinks it again.
TEST_F(Screens, ASpeechBubbleIsNoLargerThanItsWordsNeed) {
    Spawn(R"({"Canvas": {}, "children": [
        {"name": "Guidance", "template": "widgets/guidance", "TestGuidance": {"style": "guidance"}, "children": [
            {"active": false, "CanvasReorder": {"shopFTUE": 1, "message": "Tap it!"}},
            {"active": false, "CanvasReorder": {"shopFTUE": 2, "message":
                "Every word of this long message is here to fill the bubble to its brim, and then some more words follow, so that its lines take all the room that the bubble was made with and the words shrink to fit."}}]}]})");
    const Ref<TestGuidance> guidance = Find("Guidance")->Get<TestGuidance>();
    const Ref<Widget> box = Find("RightSpeech")->Get<Widget>();
    const Ref<Widget> bubble = Find("RightSpeech/Bubble")->Get<Widget>();
    // The sizes are read before any step is shown, since a message resizes both the bubble and the
    // box around it.
    const Vec2 madeBox = box->Size();
    const Vec2 madeBubble = bubble->Size();
    const float coach = Find("RightSpeech/Coach")->Get<Widget>()->Size().y;
    const Ref<Label> text = Find("RightSpeech/Bubble/Text")->Get<Label>();

    // Short, long, short: the third showing proves that the bubble shrinks again after having been
    // full size.
    for (const int step : {1, 2, 1}) {
        guidance->ShowStep(guidance->FindStep(step));
        RunFor(3);
        EXPECT_FALSE(text->IsClipped()) << step;
        if (step == 1) {
            EXPECT_LT(bubble->Size().x, madeBubble.x / 2);
            EXPECT_LT(bubble->Size().y, madeBubble.y / 2);
            // What stands beside the bubble keeps its width, so the box narrows by as much as the
            // bubble does. Say the box is 600 wide and the bubble goes from 400 to 150: the box
            // becomes 350. Its height falls to the coach's.
            EXPECT_EQ(box->Size(), Vec2(madeBox.x - madeBubble.x + bubble->Size().x, coach));
        } else {
            EXPECT_EQ(bubble->Size(), madeBubble);
            EXPECT_EQ(box->Size(), madeBox);
        }
    }
}

// Gone, the banner leaves nothing of itself above the screen's top edge: not a strip of its card, nor its close.
TEST_F(Screens, ATipLeavesByItselfOrWhenClosed) {
    Instantiate("widgets/tips");
    RunFrames();
    const auto whollyAbove = [] {
        const float top = World::Current().host.screenSize.y;
        // Compares the banner's lower edge with the top of the screen, with half a unit allowed
        // for rounding.
        return Find("Banner")->Get<Widget>()->ScreenRect().min.y >= top - 0.5f;
    };
    // The banner has to be parked out of sight before the first tip as well.
    EXPECT_TRUE(whollyAbove());
    for (const bool close : {false, true}) {
        TipsView::ShowTip("Shoot!");
        RunFor(1);
        EXPECT_TRUE(TipsView::IsTipsVisible());
        EXPECT_FALSE(whollyAbove());
        if (close) Tap("Banner/Close");
        // A closed tip is gone 0.5 seconds after the tap. One left alone, shown without a
        // duration, stands after 1 second and is gone by 3.5.
        RunFor(close ? 0.5 : 2.5);
        EXPECT_FALSE(TipsView::IsTipsVisible());
        EXPECT_TRUE(whollyAbove()) << (close ? "closed" : "left by itself");
    }
}

// The first tip's leaving must not take the second away with it.
TEST_F(Screens, ATipShownOverAnotherStaysItsOwnTime) {
    Instantiate("widgets/tips");
    RunFrames();
    TipsView::ShowTip("Shoot!");
    RunFor(2);
    TipsView::ShowTip("Pass!", {}, 3);
    // The first tip's time runs out during this wait, 5 seconds after it was shown. The second,
    // given 3 seconds at the 2-second mark, is still up at 5 and gone at 6.
    RunFor(3);
    EXPECT_TRUE(TipsView::IsTipsVisible());
    RunFor(1);
    EXPECT_FALSE(TipsView::IsTipsVisible());
}

TEST_F(Screens, AHiddenCurrencyBarStillFollowsTheBalances) {
    // Switched off before a frame has run, so the bar's link to the balances cannot depend on its
    // being active.
    Instantiate("widgets/currency_bar", Instantiate("kit/canvas"))->SetActive(false);
    CurrencyCounter::onCurrencyUpdate.Raise(1250, 40);
    EXPECT_EQ(Find("Coins/Amount")->Get<Label>()->Text(), "1250");
    EXPECT_EQ(Find("Tokens/Amount")->Get<Label>()->Text(), "40");
}

TEST_F(Screens, AZoomedViewIsNarrowedToCoverItsOldWidthAndScrollsAgain) {
    Spawn(R"({"Canvas": {}, "children": [{"name": "View", "template": "kit/scroll_row",
              "Widget": {"anchor": "center", "size": [1000, 400]}, "ZoomController": {"maxZoom": 2}}]})");
    RunFor(0.3);
    // Far more wheel than needed, so the zoom ends at its maximum of 2.
    Input::Get().FeedWheel(50, CentreOf("View"));
    RunFrames();
    // Scrolling is off while the zoom is still moving, and is back once it has settled.
    EXPECT_FALSE(Find("View")->Get<ScrollView>()->IsEnabled());
    RunFor(2);
    EXPECT_NEAR(Find("View")->LocalScale().x, 2, 0.01f);
    // At a scale of 2, a width of 1000 / 2 = 500 covers the same 1000 on screen as before.
    EXPECT_NEAR(Find("View")->Get<Widget>()->Size().x, 500, 30);
    EXPECT_TRUE(Find("View")->Get<ScrollView>()->IsEnabled());
}

TEST_F(Screens, WhatIsToBeShownLaterStaysHiddenUntilThen) {
    Spawn(R"({"DelayAction": {"actionList": [{"action": "Activate", "delayTime": 2, "target": "Late"},
                                             {"action": "Destroy", "target": "Gone"}]},
              "children": [{"name": "Late"}, {"name": "Gone"}]})");
    RunFor(1.9);
    EXPECT_FALSE(Find("Late")->IsActive());
    EXPECT_FALSE(Find("Gone"));
    RunFor(0.2);
    EXPECT_TRUE(Find("Late")->IsActive());
}

TEST_F(Screens, ASkewedImageLeansAboutItsAnchorAndFitsItsSoftEdges) {
    HorizontalSkewedImage image;
    image.SetPicture("kit/square");
    image.SetSkew(45);
    // At 45 degrees a point moves sideways by its distance from the anchor, since tan 45 is 1. The
    // top edge stays at 0 and 100, and the bottom edge, 40 below, moves to -40 and 60.
    image.m_SkewAnchorOrigin = HorizontalSkewAnchorOrigin::Top;
    image.m_UseSoftEdge = true;
    // The edges ask for 50 + 150 = 200 in a picture 100 wide, so both are halved, to 25 and 75.
    // Measured inwards from the slanted sides, they meet at -15 at the bottom and 25 at the top.
    image.m_LeftSoftEdgeThickness = 50;
    image.m_RightSoftEdgeThickness = 150;
    UiMesh mesh;
    image.BuildMesh(mesh, {.area = {{0, 0}, {100, 40}}});

    // The outer corners come first, bottom left, top left, top right and bottom right, and are
    // fully transparent. The inner four follow in the same order and are opaque.
    const float expectedX[] = {-40, 0, 100, 60, -15, 25, 25, -15};
    ASSERT_EQ(mesh.vertices.size(), std::size(expectedX));
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        EXPECT_NEAR(mesh.vertices[i].position.x, expectedX[i], 0.001f) << i;
        EXPECT_EQ(mesh.vertices[i].color.a, i < 4 ? 0 : 1) << i;
    }
}

// Days are cut, not rounded, so 1 day 23 hours reads "1 day" in the singular. HoursMinutesSeconds
// drops the day instead of turning it into hours: 02, not 26. A negative span shows as zeros, and
// 90 seconds become 01:30.
TEST(Countdown, ShowsDaysOnlyWhereAskedAndNeverANegativeTime) {
    EXPECT_EQ(Countdown::Full(TimeSpan(1, 2, 3, 4)), "1d02h03m04s");
    EXPECT_EQ(Countdown::DaysOrClock(TimeSpan(3, 2, 3, 4), "days", "day"), "3 days");
    EXPECT_EQ(Countdown::DaysOrClock(TimeSpan(1, 23, 0, 0), "days", "day"), "1 day");
    EXPECT_EQ(Countdown::HoursMinutesSeconds(TimeSpan(1, 2, 3, 4)), "02:03:04");
    EXPECT_EQ(Countdown::Full(-TimeSpan(2, 3, 4)), "00:00:00");
    EXPECT_EQ(Countdown::MinutesSeconds(90), "01:30");
}

}  // namespace
}  // namespace strivix
