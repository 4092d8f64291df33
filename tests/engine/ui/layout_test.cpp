/*
 * Lays out widgets described in JSON and compares the resulting rectangles with ones worked out by
 * hand. Show builds the objects under a canvas whose reference area is 1920 by 1080, with the
 * origin at the bottom left and y upwards. Some expectations follow a RunFrames, since a group
 * reflows its children in the frame after a change; others are read straight after a setter and so
 * also check that the value is current without a frame.
 */
#include "engine/ui/layout.h"

#include <string>
#include <tuple>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "ui_test.h"

namespace engine {
namespace {

using Layout = UiTest;

TEST_F(Layout, AnchorsPlaceAWidgetInItsParent) {
    // Four margins count from the left, top, right and bottom. In the last case the anchors span x
    // 960 to 1920 and y 0 to 540, so the margins 1, 2, 3, 4 give 961 to 1917 and 4 to 538. Along
    // an axis that an anchor stretches the size is ignored, as the 999 shows.
    const std::pair<std::string, Rect> cases[] = {
        {R"({})", {{0, 0}, {1920, 1080}}},
        {R"({"size": [200, 100]})", {{860, 490}, {1060, 590}}},
        {R"({"anchor": "top-left", "position": [10, -20], "size": [200, 100]})", {{10, 960}, {210, 1060}}},
        {R"({"anchor": "bottom-right", "margin": [1, 2, 30, 40], "size": 100})", {{1790, 40}, {1890, 140}}},
        {R"({"anchor": "top-edge", "margin": [10, 20], "size": [999, 100]})", {{10, 960}, {1910, 1060}}},
        {R"({"anchor": [0.5, 0, 1, 0.5], "margin": [1, 2, 3, 4], "pivot": "left"})", {{961, 4}, {1917, 538}}},
    };
    for (const auto& [widget, expected] : cases) {
        Show(R"({"name": "Box", "Widget": )" + widget + "}");
        EXPECT_EQ(RectOf("Box"), expected) << widget;
    }
}

TEST_F(Layout, TheReferenceAreaFitsEveryScreenAndTheSafeAreaAvoidsNotches) {
    Show(R"({"name": "Safe", "Widget": {"safeArea": true}, "children": [
             {"name": "Corner", "Widget": {"anchor": "top-left", "size": 300}}]})");
    // The scale is the smaller of 1280 / 1920 and 960 / 1080, which is two thirds. So 300 units
    // become 200 pixels, and the canvas grows to 960 / (2 / 3) = 1440 units in height.
    world.host.screenSize = {1280, 960};
    world.host.unsafeMargins = {40, 0, 0, 10};
    RunFrames();
    EXPECT_EQ(RectOf("Corner"), (Rect{{40, 750}, {240, 950}}));
    EXPECT_NEAR(canvas->Get<Widget>()->Size().y, 1440, 0.01);
}

TEST_F(Layout, MovingTheObjectMovesTheWidgetForGood) {
    Show(R"({"name": "Left", "Widget": {"anchor": "left-edge", "size": 400}},
            {"name": "Coin", "Widget": {"anchor": "top-right", "pivot": "center", "size": 100}})");
    const Ref<Widget> coin = The<Widget>("Coin");
    // Placing the object rewrites the widget's offset from its anchor. Without that, the next
    // layout would put the coin back in its corner.
    coin->Self()->SetPosition({500, 400, 0});
    EXPECT_EQ(coin->AnchoredPosition(), Vec2(500 - 1920, 400 - 1080));

    coin->Self()->SetParent(The<Widget>("Left")->Self());
    RunFrames();
    EXPECT_EQ(CentreOf("Coin"), Vec2(500, 400));
    // The coin hangs on the top right corner of its new parent. That edge moves from 400 to 500
    // and takes the coin from 500 to 600.
    The<Widget>("Left")->SetSize({500, 1080});
    EXPECT_EQ(coin->Self()->Position(), Vec3(600, 400, 0));
}

TEST_F(Layout, AWidgetFollowsEachChangeOfTheCanvasesAboveIt) {
    Show(R"({"name": "Box", "Widget": {"anchor": "bottom-left", "size": 400}, "children": [
             {"name": "Inner", "Canvas": {}, "children": [{"name": "Dot", "Widget": {"anchor": "top-right", "size": 10}}]}]})");
    const Ref<Widget> dot = The<Widget>("Dot");
    const auto dotRect = [&] { return Rect{glm::round(dot->ScreenRect().min), glm::round(dot->ScreenRect().max)}; };
    EXPECT_EQ(dotRect(), (Rect{{390, 390}, {400, 400}}));

    // With the outer canvas gone, the inner one no longer fills the box but the whole screen, so
    // its top right corner moves from 400, 400 to 1920, 1080.
    canvas->Get<Canvas>()->Destroy();
    RunFrames();
    EXPECT_EQ(dotRect(), (Rect{{1910, 1070}, {1920, 1080}})) << "the inner canvas is outermost now";
    const Ref<Object> strip =
        Spawn(R"({"Canvas": {}, "children": [{"name": "Strip", "Widget": {"anchor": "left-edge", "size": 100}}]})");
    dot->Self()->Parent()->SetParent(strip->FindChild("Strip"));
    EXPECT_EQ(dotRect(), (Rect{{90, 1070}, {100, 1080}})) << "and nested again in another";
}

TEST_F(Layout, ARowSharesOutItsRoomAndReflowsWhenAChildHides) {
    // Padding takes 40, two gaps 20 and the fixed child 100, which leaves 840 to share. A child
    // without a layout item counts as one part, so the shares are 280 and 560. The ignored child
    // takes neither a cell nor a gap and fills its parent.
    Show(R"({"Widget": {"anchor": "bottom-left", "size": [1000, 200]}, "RowLayout": {"spacing": 10, "padding": 20},
             "children": [{"name": "Fixed", "Widget": {"size": 100}}, {"name": "Rest"},
                          {"name": "Double", "LayoutItem": {"flexible": 2}},
                          {"name": "Free", "LayoutItem": {"ignore": true}}]})");
    EXPECT_EQ(RectOf("Fixed"), (Rect{{20, 50}, {120, 150}}));
    EXPECT_EQ(RectOf("Rest"), (Rect{{130, 20}, {410, 180}}));
    EXPECT_EQ(RectOf("Double"), (Rect{{420, 20}, {980, 180}}));
    EXPECT_EQ(RectOf("Free"), (Rect{{0, 0}, {1000, 200}}));

    canvas->FindDescendant("Fixed")->SetActive(false);
    canvas->FindDescendant("Double")->SetActive(false);
    RunFrames();
    EXPECT_EQ(RectOf("Rest"), (Rect{{20, 20}, {980, 180}}));
}

TEST_F(Layout, ACappedCellStopsGrowingAndTheRowCentresWhatItHolds) {
    // The cap holds the flexible cell at 300, so the row contains 400 of its 1000 and starts at
    // 300. A cap of 0 leaves that axis unlimited, and the cell is the full 200 high.
    Show(R"({"name": "Row", "Widget": {"anchor": "bottom-left", "size": [1000, 200]}, "RowLayout": {"align": "center"},
             "children": [{"name": "Fixed", "Widget": {"size": 100}},
                          {"name": "Capped", "Widget": {"size": [600, 0]}, "LayoutItem": {"flexible": 1, "maxSize": [300, 0]}}]})");
    EXPECT_EQ(RectOf("Fixed"), (Rect{{300, 50}, {400, 150}}));
    EXPECT_EQ(RectOf("Capped"), (Rect{{400, 0}, {700, 200}}));

    The<Widget>("Row")->SetSize({350, 200});
    RunFrames();
    EXPECT_EQ(RectOf("Capped"), (Rect{{100, 0}, {350, 200}})) << "below its cap it still takes what is left";
}

TEST_F(Layout, FittersFollowWrappedTextThroughNestedGroupsAtOnce) {
    Show(R"({"name": "Card", "Widget": {"size": [300, 0]}, "SizeFitter": {"height": true},
             "ColumnLayout": {"padding": 10}, "children": [
               {"ColumnLayout": {}, "children": [{"name": "Text", "Label": {"literal": "One", "size": 40}}]}]})");
    EXPECT_EQ(The<Widget>("Card")->Size(), Vec2(300, 70));

    The<Label>("Text")->SetText("Something considerably lengthier");
    // A single rebuild must carry the new height from the label through the inner column to the
    // card. Three lines of 50 and two paddings of 10 make 170, where one line made 70.
    The<Widget>("Card")->RebuildLayout();
    EXPECT_EQ(The<Widget>("Card")->Size(), Vec2(300, 170));
    EXPECT_FALSE(The<Label>("Text")->IsClipped());
}

TEST_F(Layout, ContentThatFillsAtLeastItsParentCentresAShortRowAndGrowsPastALongOne) {
    // Two cards need 210, less than the viewport, so the content stays 1000 wide and the row
    // starts at (1000 - 210) / 2 = 395. Twelve need 1200 plus eleven gaps of 10, and the content
    // grows to 1310.
    for (const auto& [cards, width, firstLeft] : {std::tuple{2, 1000.0f, 395.0f}, std::tuple{12, 1310.0f, 0.0f}}) {
        Show(R"({"name": "Viewport", "Widget": {"anchor": "bottom-left", "size": [1000, 200]}, "children": [
                 {"name": "Content", "Widget": {"anchor": "left-edge"},
                  "SizeFitter": {"width": true, "atLeastParent": true},
                  "RowLayout": {"spacing": 10, "align": "center"},
                  "children": [{"name": "Card{i}", "repeat": )" +
             std::to_string(cards) + R"(, "Widget": {"size": [100, 100]}}]}]})");
        EXPECT_EQ(The<Widget>("Content")->Size().x, width) << cards;
        EXPECT_EQ(RectOf("Card0").min.x, firstLeft) << cards;
    }
}

TEST_F(Layout, AGridTakesAsManyColumnsAsFit) {
    // Three columns of 100 with two gaps of 10 fill the 320 exactly. Seven cells then take three
    // rows, 150 plus 20 high, and the fifth cell is the second of the second row.
    Show(R"({"name": "Grid", "Widget": {"anchor": "top-left", "size": [320, 0]}, "SizeFitter": {"height": true},
             "GridLayout": {"cell": [100, 50], "spacing": 10}, "children": [{"name": "Cell{i}", "repeat": 7}]})");
    EXPECT_EQ(The<Widget>("Grid")->Size().y, 170);
    EXPECT_EQ(RectOf("Cell4"), (Rect{{110, 970}, {210, 1020}}));
}

TEST_F(Layout, AChildThatTheGameAnimatesIsLeftAloneUntilItsSlotChanges) {
    Show(R"({"name": "Clock", "Label": {}},
            {"RowLayout": {"align": "left"}, "children": [{"name": "Card{i}", "repeat": 2, "Widget": {"size": 100}}]})");
    The<Widget>("Card1")->SetAnchoredPosition({700, -540});
    // A change elsewhere on the canvas runs a layout, but the slot of Card1 is the same as before,
    // so the position set by hand has to stay.
    The<Label>("Clock")->SetText("0:59");
    RunFrames();
    EXPECT_EQ(CentreOf("Card1").x, 700);

    canvas->FindDescendant("Card0")->SetActive(false);
    RunFrames();
    EXPECT_EQ(CentreOf("Card1").x, 50);
}

}  // namespace
}  // namespace engine
