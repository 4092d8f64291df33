/*
 * Feeds touches, wheel turns and text edits to controls on a canvas and checks what they do. Watch
 * shows the objects and makes buttons and toggles add their names to one list, which Heard returns
 * and empties, so an expectation covers what happened since the last one. Other tests ask directly
 * which controls a touch can reach, what lies under a point, or whether an object is on screen,
 * and compare that before and after a change. Several run a table of cases and destroy the screen
 * after each.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/screen_layers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "ui_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public UiTest {
protected:
    /// Shows the objects, and notes their buttons' clicks and their toggles' changes.
    void Watch(const std::string& objects) {
        Show(objects);
        // Listeners go to the controls that exist now. A button spawned later is not heard unless
        // the test adds a listener itself.
        for (const Ref<Button>& button : canvas->GetAllInChildren<Button>()) {
            button->onClick.Add(button, [this, button] { heard.push_back(button->Self()->Name()); });
        }
        for (const Ref<Toggle>& toggle : canvas->GetAllInChildren<Toggle>()) {
            toggle->onValueChanged.Add(
                toggle, [this, toggle](bool on) { heard.push_back(toggle->Self()->Name() + (on ? " on" : " off")); });
        }
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    /// A change to the screen, and the names of the controls that a touch reaches after it.
    struct Change {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> reachable;
    };

    // Keeps the order in which the controls are reported, so the expected lists check the order as
    // well as the names.
    static std::vector<std::string> ReachableNames() {
        std::vector<std::string> names;
        for (const ScreenItem& item : ReachableControls()) names.push_back(item.object->Name());
        return names;
    }

    // A column 400 high over ten rows and a sideways list, each 100 high and without gaps. The
    // content is 1100 high, which leaves 700 to scroll and shows four rows at a time.
    void WatchList() {
        Watch(
            R"({"name": "List", "template": "kit/scroll_column", "with": {"spacing": 0}, "Widget": {"size": [600, 400]},
                  "overrides": {"Content": {"children": [
                    {"name": "Row{i}", "repeat": 10, "Widget": {"size": [0, 100]}, "Button": {}},
                    {"name": "Shelf", "Widget": {"size": [0, 100]}, "template": "kit/scroll_row",
                     "overrides": {"Content": {"children": [{"Widget": {"size": [2000, 100]}}]}}}]}}})");
    }

    std::vector<std::string> heard;
};

TEST_F(Touches, AClickNeedsTheReleaseOverThePressedControl) {
    Watch(R"({"name": "Play", "template": "kit/button"},
             {"name": "Quit", "template": "kit/button", "Widget": {"anchor": "left"}})");
    // Pressed on one button and let go over the other: neither may click.
    Swipe(CentreOf("Play"), CentreOf("Quit") - CentreOf("Play"));
    Finger(TouchPhase::Began, CentreOf("Play"));
    EXPECT_EQ(The<Image>("Play")->ShownPicture(), Picture("kit/button_pressed"));
    // A cancelled touch puts the picture back as a release does, but must not count as a click.
    Finger(TouchPhase::Cancelled, CentreOf("Play"));
    EXPECT_EQ(The<Image>("Play")->ShownPicture(), Picture("kit/button"));
    EXPECT_THAT(Heard(), IsEmpty());

    // The finger moves but is still over the button when it lifts, so this is a click.
    Swipe(CentreOf("Play"), {60, 0});
    EXPECT_THAT(Heard(), ElementsAre("Play"));
}

TEST_F(Touches, EachWayOfSwitchingAButtonOffDiffers) {
    struct Case {
        std::string fields;
        std::vector<std::string> clicked;
    };
    // A back button fills the screen behind the front one, which tells a touch that is swallowed
    // from one that passes through. Nothing clicked means that the front still took the touch: a
    // disabled button does, through its image. A group at alpha 0 is invisible and still works,
    // while a scale of 0 leaves nothing to hit.
    const Case cases[] = {
        {R"("Button": {"interactable": false})", {}},
        {R"("Button": {"enabled": false})", {}},
        {R"("Image": {"enabled": false})", {"Back"}},
        {R"("CanvasGroup": {"interactable": false})", {}},
        {R"("CanvasGroup": {"blocksTouches": false})", {"Back"}},
        {R"("CanvasGroup": {"alpha": 0})", {"Front"}},
        {R"("scale": 0)", {"Back"}},
    };
    for (const auto& [fields, clicked] : cases) {
        Watch(R"({"name": "Back", "Button": {}}, {"name": "Front", "template": "kit/button", )" + fields + "}");
        Tap("Back");
        EXPECT_EQ(Heard(), clicked) << fields;
    }
}

TEST_F(Touches, ANestedCanvasLiftsAControlAboveACoverUntilItIsRemoved) {
    Watch(
        R"({"name": "Play", "template": "kit/button", "with": {"literal": "<b>Play"}}, {"name": "Cover", "Button": {}})");
    const Ref<Canvas> lift = canvas->FindChild("Play")->Add<Canvas>();
    // The cover comes later in the tree and would take the tap. Sorting by its own order lifts the
    // button above it, and then the cover is no longer reachable at its middle.
    lift->SetSortsItself(true);
    lift->SetSortOrder(16);
    Tap("Play");
    ASSERT_EQ(ReachableControls().size(), 1u);
    // The tags of the label are left out of the reported text.
    EXPECT_EQ(ReachableControls().front().text, "Play");

    lift->Destroy();
    RunFrames();
    // Without its canvas the button falls back to its place in the tree, under the cover.
    Tap("Play");
    EXPECT_THAT(Heard(), ElementsAre("Play", "Cover"));
}

TEST_F(Touches, WhatIsReachableFollowsEveryChangeToATreeThatHoldsACanvas) {
    Ref<Object> other, pitch;
    // Doubled braces are how the format string writes the braces of the JSON.
    const auto button = [](const char* name, const char* anchor) {
        return fmt::format(R"({{"name": "{}", "template": "kit/button", "Widget": {{"anchor": "{}"}}}})", name, anchor);
    };
    // The steps capture by reference, because the objects they work on are created anew in each
    // pass below. Controls are expected in tree order, canvas by canvas: a button added to the
    // first canvas comes before "Quit", one added to the second comes after it.
    const Change cases[] = {
        {"none", [] {}, {"Play", "Quit"}},
        {"a change in a tree without a canvas",
         [&] { Object::Create("Dust", pitch)->SetActive(false); },
         {"Play", "Quit"}},
        {"a button added", [&] { Spawn(button("Late", "right"), canvas); }, {"Play", "Late", "Quit"}},
        {"a button added to the other canvas",
         [&] { Spawn(button("Late", "right"), other); },
         {"Play", "Quit", "Late"}},
        {"a button switched off on the other", [&] { other->FindChild("Quit")->SetActive(false); }, {"Play"}},
        {"a button switched off", [&] { canvas->FindChild("Play")->SetActive(false); }, {"Quit"}},
        {"a button moved to the other canvas", [&] { canvas->FindChild("Play")->SetParent(other); }, {"Quit", "Play"}},
        {"a canvas moved into the other", [&] { other->SetParent(canvas); }, {"Play", "Quit"}},
        {"a canvas destroyed", [&] { other->Destroy(); }, {"Play"}},
        {"a canvas added in a tree that had none",
         [&] { Spawn(R"({"Canvas": {}, "children": [)" + button("Kick", "right") + "]}", pitch); },
         {"Play", "Quit", "Kick"}},
    };
    for (const auto& each : cases) {
        Show(button("Play", "center"));
        other = Spawn(R"({"Canvas": {}, "children": [)" + button("Quit", "left") + "]}");
        pitch = Spawn(R"({"children": [{}]})");
        RunFrames();
        // Asking before the change makes sure that there is an earlier answer which the change has
        // to replace.
        EXPECT_EQ(ReachableControls().size(), 2u);

        each.make();
        RunFrames();
        EXPECT_EQ(ReachableNames(), each.reachable) << each.change;
        for (const Ref<Object>& object : {canvas, other, pitch}) {
            // One case has already destroyed the other canvas, so the reference may be empty.
            if (object) object->Destroy();
        }
        RunFrames();
    }
}

// Deep in a tree, where gathering it again keeps what did not change.
TEST_F(Touches, WhatIsReachableFollowsEveryChangeDeepInATree) {
    // The order follows the tree here too. A button added to the row comes after its siblings but
    // before the next panel, and a row moved under "Side" comes after the button that was there
    // first.
    const Change cases[] = {
        {"none", [] {}, {"A", "B", "C"}},
        {"a button in a row switched off", [this] { canvas->FindDescendant("B")->SetActive(false); }, {"A", "C"}},
        {"a button's listener switched off",
         [this] { canvas->FindDescendant("B")->Get<Button>()->SetEnabled(false); },
         {"A", "C"}},
        {"a button added to a row",
         [this] {
             Spawn(R"({"name": "D", "template": "kit/button", "Widget": {"anchor": "bottom"}})",
                   canvas->FindDescendant("Row"));
         },
         {"A", "B", "D", "C"}},
        {"a row moved aside",
         [this] { canvas->FindDescendant("Row")->SetParent(canvas->FindChild("Side")); },
         {"C", "A", "B"}},
    };
    for (const auto& each : cases) {
        Show(R"({"name": "Panel", "children": [{"name": "Row", "children": [
                  {"name": "A", "template": "kit/button", "Widget": {"anchor": "left"}},
                  {"name": "B", "template": "kit/button", "Widget": {"anchor": "right"}}]}]},
                {"name": "Side", "children": [{"name": "C", "template": "kit/button", "Widget": {"anchor": "top"}}]})");
        // Gathers the tree once before the change, so that the answer below would be wrong if a
        // part of it were kept that should not be.
        ASSERT_EQ(ReachableControls().size(), 3u);
        each.make();
        RunFrames();
        EXPECT_EQ(ReachableNames(), each.reachable) << each.change;
        canvas->Destroy();
        RunFrames();
    }
}

TEST_F(Touches, TwoFingersWorkTwoControlsAtOnce) {
    Watch(R"({"name": "Aim", "template": "kit/slider"},
             {"name": "Shoot", "template": "kit/button", "Widget": {"anchor": "right"}})");
    Finger(TouchPhase::Began, CentreOf("Aim"), 0);
    Finger(TouchPhase::Began, CentreOf("Shoot"), 1);
    EXPECT_EQ(The<Slider>("Aim")->Value(), 0.5f);
    // The first finger is now over the button but still belongs to the slider, which follows it to
    // its end at 1.
    Finger(TouchPhase::Moved, CentreOf("Shoot"), 0);
    Finger(TouchPhase::Ended, CentreOf("Shoot"), 1);
    EXPECT_EQ(The<Slider>("Aim")->Value(), 1);
    // Lifting the slider's finger over the button is no click; the one that is heard comes from
    // the second finger.
    Finger(TouchPhase::Ended, CentreOf("Shoot"), 0);
    EXPECT_THAT(Heard(), ElementsAre("Shoot"));
}

// A finger put down while a cover holds the screen, as during a fade, lands on what lies beneath once the cover goes,
// held still or moving; one put down on a panel that stays presses nothing that it slides onto.
TEST_F(Touches, AFingerHeldWhileACoverLiftsLandsOnWhatItCovered) {
    Watch(
        R"({"name": "Aim", "template": "kit/slider"}, {"name": "Cover", "Image": {"takesTouches": true}, "Widget": {"size": [4000, 4000]}})");
    // Lands to the right of the slider's middle, so that the value has to rise when the slider
    // gets the touch. The value read next is still the untouched one, as the cover holds the
    // finger.
    Finger(TouchPhase::Began, CentreOf("Aim") + Vec2(40, 0));
    const float before = The<Slider>("Aim")->Value();
    canvas->FindChild("Cover")->SetActive(false);
    // No further touch event is sent; the frame alone has to notice that the cover has gone.
    RunFrames();
    EXPECT_GT(The<Slider>("Aim")->Value(), before) << "the held finger took the slider once the cover went";
    // The slider keeps the finger far beyond its end, and the value stops at 1.
    Finger(TouchPhase::Moved, CentreOf("Aim") + Vec2(1000, 0));
    EXPECT_EQ(The<Slider>("Aim")->Value(), 1);
    Finger(TouchPhase::Ended, CentreOf("Aim") + Vec2(1000, 0));

    Watch(R"({"name": "Panel", "Image": {"takesTouches": true}, "Widget": {"size": [400, 400], "anchor": "left"}},
             {"name": "Play", "template": "kit/button"})");
    const Vec2 onPanel = CentreOf("Panel");
    Finger(TouchPhase::Began, onPanel);
    // The panel is still there, so it keeps the finger, and the button neither gets the press nor
    // clicks on the release.
    Finger(TouchPhase::Moved, CentreOf("Play"));
    Finger(TouchPhase::Ended, CentreOf("Play"));
    EXPECT_THAT(Heard(), IsEmpty());

    // A tap that came down on a cover over a button, and is let go once the cover has gone, buys nothing.
    Watch(R"({"name": "Buy", "template": "kit/button"},
             {"name": "Cover", "Image": {"takesTouches": true}, "Widget": {"size": [4000, 4000]}})");
    Finger(TouchPhase::Began, CentreOf("Buy"));
    canvas->FindChild("Cover")->SetActive(false);
    RunFrames();
    // Unlike the slider above, which may be taken up late, a button needs the press itself to have
    // landed on it.
    Finger(TouchPhase::Ended, CentreOf("Buy"));
    EXPECT_THAT(Heard(), IsEmpty()) << "a tap that the cover took clicked what it hid";
}

TEST_F(Touches, AHandlerMayRemoveItsOwnScreen) {
    Watch(R"({"name": "Close", "template": "kit/button"})");
    // A second finger keeps holding the button while the tap destroys the canvas. Its release then
    // arrives for a control that no longer exists and must do nothing.
    Finger(TouchPhase::Began, CentreOf("Close"), 1);
    The<Button>("Close")->SetOnClick({canvas, [this] { canvas->Destroy(); }});
    Tap("Close");
    Finger(TouchPhase::Ended, {960, 540}, 1);
    EXPECT_FALSE(canvas);
}

TEST_F(Touches, OneObjectsLayerIsTheOneTheWholeScreenGives) {
    // The tree has something for each field to inherit: alpha and touch blocking from the group, a
    // clip from the mask, and a sort order from the canvas below the mask. The second branch hangs
    // under a canvas that is switched off.
    Show(R"({"name": "Faded", "CanvasGroup": {"alpha": 0.5, "blocksTouches": false}, "children": [
              {"name": "Clip", "Widget": {"size": 200}, "Mask": {}, "children": [
                {"name": "Pic", "Widget": {"size": 400}, "Image": {}},
                {"name": "Front", "Canvas": {"sortOrder": 17, "sortsItself": true}, "children": [
                  {"name": "Badge", "Widget": {"size": 50}, "Image": {}}]}]}]},
            {"name": "Off", "Canvas": {}, "children": [{"name": "Hidden", "Image": {}}]})");
    canvas->FindDescendant("Off")->Get<Canvas>()->SetEnabled(false);
    const std::vector<ScreenLayer> layers = CollectScreenLayers();
    // Without layers the loop would compare nothing and pass.
    ASSERT_GE(layers.size(), 2u);
    for (const ScreenLayer& layer : layers) {
        // Works out the layer from one object alone. It must agree field by field with the walk
        // over the whole screen.
        const std::optional<ScreenLayer> found = FindScreenLayer(*layer.node->object);
        ASSERT_TRUE(found) << layer.node->object->Name();
        EXPECT_EQ(found->node, layer.node);
        EXPECT_EQ(found->sortOrder, layer.sortOrder);
        EXPECT_EQ(found->alpha, layer.alpha);
        EXPECT_EQ(found->blocksTouches, layer.blocksTouches);
        EXPECT_EQ(found->clip, layer.clip) << layer.node->object->Name();
        EXPECT_EQ(found->shapedMask, layer.shapedMask);
    }
    // The alpha comes from two levels up, and the sort order of the badge from the canvas directly
    // above it.
    EXPECT_EQ(FindScreenLayer(*canvas->FindDescendant("Pic"))->alpha, 0.5f);
    EXPECT_EQ(FindScreenLayer(*canvas->FindDescendant("Badge"))->sortOrder, 17);
    // There is no layer for an object under a disabled canvas, nor for one that has no canvas
    // above it.
    EXPECT_FALSE(FindScreenLayer(*canvas->FindDescendant("Hidden")));
    EXPECT_FALSE(FindScreenLayer(*Spawn(R"({"name": "Loose"})")));
}

TEST_F(Touches, WhatATouchHitsIsTheFrontmostOfAllTheLayers) {
    // The back image covers x 560 to 1360 and y 140 to 940. "Low" sorts below it and lies wholly
    // behind it, "Veil" lets touches pass, and "Wide" is 700 across but can be hit only within the
    // 200 of its mask.
    Show(R"({"name": "Back", "Widget": {"size": 800}, "Image": {"takesTouches": true}, "children": [
              {"name": "Raised", "Canvas": {"sortOrder": 5, "sortsItself": true}, "children": [
                {"name": "High", "Widget": {"size": 300, "position": [-200, 0]}, "Image": {"takesTouches": true}}]},
              {"name": "Sunk", "Canvas": {"sortOrder": -5, "sortsItself": true}, "children": [
                {"name": "Low", "Widget": {"size": 300, "position": [200, 0]}, "Image": {"takesTouches": true}}]},
              {"name": "Clip", "Widget": {"size": 200, "position": [0, 250]}, "Mask": {}, "children": [
                {"name": "Wide", "Widget": {"size": [700, 100]}, "Button": {}}]},
              {"name": "Ghost", "CanvasGroup": {"blocksTouches": false}, "children": [
                {"name": "Veil", "Widget": {"size": 400}, "Image": {"takesTouches": true}}]},
              {"name": "Later", "Widget": {"size": 300, "position": [-100, -250]}, "Button": {}}]})");
    Spawn(R"({"Canvas": {"sortOrder": 1}, "children": [
               {"name": "Over", "Widget": {"size": 200, "position": [150, -150]}, "Button": {}},
               {"name": "Off", "Canvas": {}, "children": [{"Widget": {"size": 1000}, "Image": {"takesTouches": true}}]}]})")
        ->FindDescendant("Off")
        ->Get<Canvas>()
        ->SetEnabled(false);
    RunFrames();
    std::set<std::string> hits;
    // The grid of 47 by 47 points reaches 60 units past the back image on every side, so that it
    // also covers places where nothing is hit.
    for (float x = 500; x <= 1420; x += 20) {
        for (float y = 80; y <= 1000; y += 20) {
            Object* const hit = HitTest({x, y});
            // The direct question and the one over the collected layers must name the same object
            // at each point.
            ASSERT_EQ(hit, HitTest(CollectScreenLayers(), {x, y})) << x << ", " << y;
            hits.insert(hit ? hit->Name() : "");
        }
    }
    // "Low", "Veil" and anything under the disabled canvas are missing, since no point may hit
    // them.
    EXPECT_EQ(hits, (std::set<std::string>{"", "Back", "High", "Wide", "Later", "Over"}));
}

// Asked again within the frame, as a game's update asks after its own change.
TEST_F(Touches, WhetherAnObjectIsOnScreenFollowsEveryChangeAboveIt) {
    const struct {
        const char* change;
        std::function<void()> make;
        bool shown;
    } cases[] = {
        {"none", [] {}, true},
        {"its group faded out", [this] { The<CanvasGroup>("Panel")->SetAlpha(0); }, false},
        {"its panel moved off screen", [this] { canvas->FindChild("Panel")->SetLocalPosition({-2000, 0, 0}); }, false},
        {"its panel switched off", [this] { canvas->FindChild("Panel")->SetActive(false); }, false},
        {"its canvas switched off", [this] { canvas->Get<Canvas>()->SetEnabled(false); }, false},
        {"moved into a small mask", [this] { canvas->FindDescendant("Badge")->SetParent(canvas->FindChild("Slot")); },
         false},
        {"moved to another canvas",
         [this] { canvas->FindDescendant("Badge")->SetParent(Spawn(R"({"Canvas": {}})"), Keep::LocalPose); }, true},
    };
    for (const auto& each : cases) {
        Show(
            R"({"name": "Panel", "CanvasGroup": {}, "children": [{"name": "Badge", "Widget": {"size": 50}, "Image": {}}]},
                {"name": "Slot", "Widget": {"size": 10, "position": [500, 0]}, "Mask": {}})");
        const Ref<Object> badge = canvas->FindDescendant("Badge");
        // An answer is given before the change, in the same frame, so one that was merely
        // remembered would fail the next check.
        ASSERT_TRUE(IsOnScreen(badge));
        each.make();
        EXPECT_EQ(IsOnScreen(badge), each.shown) << each.change;
        RunFrames();
        EXPECT_EQ(IsOnScreen(badge), each.shown) << each.change;
        // The last case has moved the badge to another canvas, where destroying this one would not
        // reach it.
        badge->Destroy();
        canvas->Destroy();
        RunFrames();
    }
}

TEST_F(Touches, ADragScrollsAListWithoutClickingItsRowsAndItCoastsToItsEnd) {
    WatchList();
    const Ref<ScrollView> list = The<ScrollView>("List");
    EXPECT_EQ(list->NormalizedPosition().y, 1);
    EXPECT_FALSE(IsOnScreen(canvas->FindDescendant("Row4")));
    // The row is below the four that show, and a tap on its hidden place must not click it.
    Tap("Row4");
    // The drag starts on a button, but once it scrolls the list the row gives up its click. 300 of
    // the 700 that can scroll leaves the position near 1 - 0.43 = 0.57.
    Swipe(CentreOf("Row3"), {0, 300});
    EXPECT_NEAR(list->NormalizedPosition().y, 0.55, 0.05);
    EXPECT_THAT(Heard(), IsEmpty());

    // The list keeps moving after the release and must stop exactly at its end, with no speed left
    // over.
    RunFor(3);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001);
    EXPECT_EQ(list->Velocity(), Vec2(0));
    Tap("Row9");
    EXPECT_THAT(Heard(), ElementsAre("Row9"));

    list->SetVerticalPosition(list->PositionCentering(The<Widget>("Row5")).y);
    EXPECT_EQ(CentreOf("Row5"), CentreOf("List"));
    // Far more than the list has left to scroll. The position stops at 1, the top.
    Input::Get().FeedWheel(10, CentreOf("List"));
    RunFrames();
    EXPECT_EQ(list->NormalizedPosition().y, 1);
}

TEST_F(Touches, AListOfWholeItemsLandsOnEachWithNoItemCutAtAnyHeight) {
    struct Case {
        int height;
        std::string padding;
    };
    // The heights, with their paddings, leave different remainders after whole rows, so the list
    // has to trim its view by different amounts.
    const Case cases[] = {{700, "[0, 12]"}, {757, "[0, 12]"}, {640, "[0, 12]"},
                          {700, "0"},       {731, "[0, 20]"}, {690, "[0, 4]"}};
    for (const auto& [height, padding] : cases) {
        // The doubled braces around i leave {i} in the JSON, which the repeat fills with the row's
        // number.
        Show(fmt::format(
            R"({{"name": "List", "template": "kit/scroll_column", "with": {{"spacing": 10, "padding": {}}},
                 "ScrollView": {{"wholeItems": true}}, "Widget": {{"size": [600, {}]}},
                 "overrides": {{"Content": {{"children": [
                   {{"name": "Row{{i}}", "repeat": 15, "Widget": {{"size": [0, 88]}}, "Image": {{}}}}]}}}}}})",
            padding, height));
        const Ref<ScrollView> list = The<ScrollView>("List");
        const Rect view = list->Viewport()->ScreenRect();
        EXPECT_LE(view.Size().y, height) << height;
        // A row and its gap are 88 + 10 = 98. Trimming that much or more would mean that another
        // whole row had fitted.
        EXPECT_GT(view.Size().y, height - 98) << height;
        const auto expectNoneCut = [&](const std::string& landing) {
            int whole = 0;
            for (int row = 0; row < 15; ++row) {
                const Rect rect = The<Widget>(fmt::format("Row{}", row))->ScreenRect();
                // A row has to lie completely inside the view or completely outside it. The
                // hundredth allows for rounding where a row touches the edge.
                const bool inside = rect.min.y >= view.min.y - 0.01f && rect.max.y <= view.max.y + 0.01f;
                const bool outside = rect.max.y <= view.min.y + 0.01f || rect.min.y >= view.max.y - 0.01f;
                EXPECT_TRUE(inside || outside) << height << " " << padding << " " << landing << ": row " << row;
                whole += inside;
            }
            // Rules out a view so small that no row is cut because hardly any row shows.
            EXPECT_GE(whole, 5) << height << " " << padding << " " << landing;
        };
        expectNoneCut("at the top");
        // Includes the first and the last row, which cannot be brought to the middle. The list
        // then has to land at its end with the row still in view.
        for (const int row : {0, 3, 7, 12, 14}) {
            list->SetVerticalPosition(list->PositionCentering(The<Widget>(fmt::format("Row{}", row))).y);
            RunFrames();
            expectNoneCut(fmt::format("row {}", row));
            EXPECT_TRUE(view.Contains(The<Widget>(fmt::format("Row{}", row))->ScreenRect().Center()));
        }
        // Let go anywhere, or flung, it comes to rest on a landing.
        for (const float by : {37.0f, -70.0f, 130.0f, -420.0f}) {
            // Short and long drags in both directions. Two seconds are enough for the list to
            // coast and settle on a landing.
            Swipe(view.Center(), {0, by});
            RunFor(2);
            expectNoneCut(fmt::format("let go after {}", by));
        }
        // The bottom counts as a landing too, although the distance to it need not be a whole
        // number of rows.
        list->SetVerticalPosition(0);
        RunFor(1);
        expectNoneCut("at the bottom");
    }
}

TEST_F(Touches, ListsInsideListsShareDragsByDirection) {
    WatchList();
    const Ref<ScrollView> list = The<ScrollView>("List");
    // Brings the sideways list, which comes after the ten rows, into view.
    list->SetVerticalPosition(0);
    // Ten times as far sideways as down, so the inner list takes the drag and the outer one must
    // not move at all.
    Swipe(CentreOf("Shelf"), {-200, -20});
    EXPECT_GT(The<ScrollView>("Shelf")->NormalizedPosition().x, 0.1);
    EXPECT_EQ(list->NormalizedPosition().y, 0);
    // The same start but mostly downwards: now the outer list takes it and moves about 200 of its
    // 700.
    Swipe(CentreOf("Shelf"), {-20, -200});
    EXPECT_GT(list->NormalizedPosition().y, 0.2);
}

TEST_F(Touches, AGroupTurnsTheOldToggleOffFirstAndKeepsOneOnUnlessAllowed) {
    Watch(R"({"name": "Tabs", "template": "kit/tabs", "children": [
              {"name": "A", "template": "kit/tab", "with": {"on": true}}, {"name": "B", "template": "kit/tab"}]})");
    Tap("B");
    // Tapping the tab that is on would turn everything off, so the group refuses. That and setting
    // it on again change nothing, and neither is heard.
    Tap("B");
    The<Toggle>("B")->SetOn(true);
    EXPECT_THAT(Heard(), ElementsAre("A off", "B on"));

    // With this allowed the same tap switches the tab off, and the group has no current toggle.
    The<ToggleGroup>("Tabs")->SetAllowAllOff(true);
    Tap("B");
    EXPECT_THAT(Heard(), ElementsAre("B off"));
    EXPECT_FALSE(The<ToggleGroup>("Tabs")->Current());
}

TEST_F(Touches, AFieldEditsByCharacterWithinItsLimitUntilSomethingElseIsTouched) {
    Watch(R"({"name": "Name", "template": "kit/text_field", "with": {"maxLength": 6}},
             {"name": "Done", "template": "kit/button", "Widget": {"anchor": "bottom"}})");
    const Ref<TextField> field = The<TextField>("Name");
    field->onEndEdit.Add(field, [this](const std::string& text) { heard.push_back(text); });
    Tap("Name");
    EXPECT_TRUE(Input::Get().WantsText());
    using enum TextEdit::Kind;
    // The line break is dropped and the emoji counts as two towards the limit, so "Cœur😀" makes
    // six and the "!" is refused. Left steps over the whole emoji, Backspace removes the "r", and
    // at the start there is room for "<" alone.
    for (const TextEdit& edit : {TextEdit{Insert, "Cœur\n😀!"}, {Left}, {Backspace}, {Home}, {Insert, "<b>"}}) {
        Input::Get().FeedText(edit);
    }
    RunFrames();
    // Touching another control ends the edit before that control clicks, so the text is heard
    // first.
    Tap("Done");
    EXPECT_THAT(Heard(), ElementsAre("<Cœu😀", "Done"));
    EXPECT_FALSE(Input::Get().WantsText());
}

}  // namespace
}  // namespace engine
