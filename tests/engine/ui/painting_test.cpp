/*
 * Draws the interface into an offscreen display of 320 by 180 pixels, then reads back single
 * pixels or the renderer's counters. One pixel is six canvas units, so a widget of 600 units
 * reaches 50 pixels to either side of the middle, and the sample points sit just inside or outside
 * an expected edge. Two tests need no canvas: one checks the mesh that repeats a picture, the
 * other the atlas that holds pictures between frames.
 */
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/draw_screen.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/ui_mesh.h"
#include "ui_test.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBackground{0, 0, 0, 255};

class Painting : public UiTest {
protected:
    /// A canvas unit is a sixth of a pixel.
    Painting() { world.host.screenSize = {320, 180}; }

    // The frame comes first so that changes made by the test are laid out. The counters taken
    // before drawing are thrown away, and the result covers DrawScreen alone.
    gl::Counters Draw() {
        RunFrames();
        gl::TakeCounters();
        DrawScreen();
        return gl::TakeCounters();
    }

    /// In pixels from the middle, y up.
    Pixel At(int x, int y) const { return display_.Capture().At(160 + x, 89 - y); }

private:
    Display display_{{.width = 320, .height = 180, .offscreen = true}};
};

TEST_F(Painting, TheGalleryFitsEveryScreenInAFewDrawCalls) {
    Scenes::Load("Gallery");
    RunFrames(3);
    for (const Vec2 size : {Vec2(1280, 720), Vec2(2400, 1080), Vec2(1024, 768)}) {
        world.host.screenSize = size;
        EXPECT_LE(Draw().drawCalls, 10);
        // Guards the loop below, which would pass without checking anything if no label were
        // visible.
        EXPECT_GT(VisibleLabels().size(), 30u);
        for (const ScreenItem& label : VisibleLabels()) EXPECT_FALSE(label.clipped) << label.text;
    }
}

TEST_F(Painting, FillsAndMasksShowTheRightPart) {
    struct Case {
        std::string mask;
        std::string image;
        glm::ivec2 shown;
        glm::ivec2 hidden;
    };
    // Without a mask the picture spans -50 to 50, and a quarter filled from the left ends at -25:
    // red at -30, background at -20. Radial filling runs clockwise from the top. A plain mask cuts
    // at 25; its radius of 150 units is half its size and makes it a circle, which leaves out the
    // point 22, 22 at a distance of 31.
    const Case cases[] = {
        {"null", R"("fillMethod": "Horizontal", "fillAmount": 0.25)", {-30, 0}, {-20, 0}},
        {"null", R"("fillMethod": "Vertical", "fillAmount": 0.25, "fillReversed": true)", {0, 30}, {0, 20}},
        {"null", R"("fillMethod": "Radial", "fillAmount": 0.25)", {20, 20}, {20, -20}},
        {"null", R"("fillMethod": "Radial", "fillAmount": 0.75)", {-20, -20}, {-20, 20}},
        {"null", R"("picture": "kit/circle", "tiled": true)", {-29, -29}, {-49, -49}},
        {"{}", R"("takesTouches": false)", {24, 24}, {26, 0}},
        {R"({"radius": 150})", R"("takesTouches": false)", {0, 22}, {22, 22}},
        {R"({"picture": "kit/ring_thick"})", R"("takesTouches": false)", {0, 21}, {0, 0}},
    };
    for (const auto& [mask, image, shown, hidden] : cases) {
        Show(R"({"Image": {"color": "#000"}}, {"Widget": {"size": 300}, "Mask": )" + mask +
             R"(, "children": [{"Widget": {"size": 600}, "Image": {"color": "#F00", )" + image + "}}]}");
        Draw();
        EXPECT_EQ(At(shown.x, shown.y), kRed) << mask << image;
        EXPECT_EQ(At(hidden.x, hidden.y), kBackground) << mask << image;
        // Takes this case off the screen, so that the next one is not drawn together with it.
        canvas->Destroy();
    }
}

// A leaning shape over two and a half pictures: each piece shows the part of one picture that lies under it.
TEST(UiMeshTest, CoordinatesBeyondThePictureRepeatIt) {
    UiMesh mesh;
    const Color white{1, 1, 1, 1};
    mesh.AddVertex({0, 0}, white, {0, 0});
    mesh.AddVertex({50, 100}, white, {0.5f, 1});
    mesh.AddVertex({300, 100}, white, {3, 1});
    mesh.AddVertex({250, 0}, white, {2.5f, 0});
    mesh.AddTriangle(0, 1, 2);
    mesh.AddTriangle(2, 3, 0);
    // Cuts the triangles wherever the picture starts anew. The corners were given one picture per
    // 100 units, so a vertex's x tells which u it should have afterwards.
    mesh.Repeat();

    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const UiVertex& a = mesh.vertices[mesh.indices[i]];
        const UiVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const UiVertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec2 ab = b.position - a.position, ac = c.position - a.position;
        // Half the cross product is the triangle's area, and the absolute value makes it
        // independent of the winding.
        area += std::abs(ab.x * ac.y - ab.y * ac.x) / 2;
        for (const UiVertex* vertex : {&a, &b, &c}) {
            const float along = vertex->position.x / 100;  // Where it lies in pictures.
            const float inPicture = along - std::floor(along);
            const bool onAnEdge = inPicture < 1e-3f || inPicture > 1 - 1e-3f;
            // A vertex on a cut ends one picture or starts the next, depending on its triangle, so
            // both 0 and 1 are right there.
            if (onAnEdge) {
                EXPECT_TRUE(vertex->uv.x < 1e-3f || vertex->uv.x > 1 - 1e-3f) << along << ": " << vertex->uv.x;
            } else {
                EXPECT_NEAR(vertex->uv.x, inPicture, 1e-3f) << along;
            }
            EXPECT_NEAR(vertex->uv.y, vertex->position.y / 100, 1e-3f);
        }
    }
    // The shape is 250 wide and 100 high. A lost piece would make the sum smaller, an overlapping
    // one larger.
    EXPECT_NEAR(area, 250 * 100, 1);
    EXPECT_GT(mesh.indices.size(), 6u * 3);
}

TEST_F(Painting, OnlyAnOpaqueCoverSparesWhatIsBehindIt) {
    Show(R"({"Image": {"color": "#F00"}}, {"name": "Cover", "Image": {"color": "#000"}})");
    // Two triangles are one rectangle: the cover is drawn and the red image behind it is skipped.
    // At half alpha both are needed, and the red comes through at 255 / 2.
    EXPECT_EQ(Draw().triangles, 2);
    The<Image>("Cover")->SetAlpha(0.5f);
    Draw();
    EXPECT_NEAR(At(0, 0).r, 127, 1);
}

TEST_F(Painting, AnImageShowsItsCameraAfreshInEveryFrameAndTheRightWayUp) {
    // The background runs from red at the top to blue at the bottom, so a picture drawn upside
    // down would swap the two samples.
    const Ref<Camera> camera =
        Spawn(R"({"Camera": {"toPicture": true, "background": "#F00", "backgroundBottom": "#00F"}})")->Get<Camera>();
    Show(R"({"Image": {"color": "#000"}}, {"name": "View", "Widget": {"size": 600}, "Image": {}})");
    The<Image>("View")->SetCamera(camera);
    Draw();
    EXPECT_GT(At(0, 48).r, 230);
    EXPECT_GT(At(0, -48).b, 230);
    // A camera that is off gives the image nothing to show, not its last picture, and the black
    // behind it appears.
    camera->SetEnabled(false);
    Draw();
    EXPECT_EQ(At(0, 0), kBackground);
}

TEST_F(Painting, ADrawnSizeCentresTheFaceAndTheWholeRectangleStillTakesTouches) {
    struct Case {
        std::string drawnSize;
        glm::ivec2 shown;
        glm::ivec2 hidden;
    };
    // The rectangle is 100 pixels across; 0 along an axis, or more than the rectangle, draws all of it.
    const Case cases[] = {
        {"[300, 120]", {24, 9}, {26, 0}}, {"[300, 120]", {0, 9}, {0, 11}},  {"[0, 0]", {48, 48}, {52, 0}},
        {"[0, 120]", {48, 0}, {0, 11}},   {"[900, 120]", {48, 0}, {0, 11}},
    };
    for (const auto& [drawnSize, shown, hidden] : cases) {
        Show(R"({"Image": {"color": "#000"}}, {"name": "Face", "Widget": {"size": 600}, "Button": {},
                 "Image": {"color": "#F00", "drawnSize": )" +
             drawnSize + "}}");
        Draw();
        EXPECT_EQ(At(shown.x, shown.y), kRed) << drawnSize;
        EXPECT_EQ(At(hidden.x, hidden.y), kBackground) << drawnSize;

        int clicks = 0;
        The<Button>("Face")->onClick.Add(canvas, [&clicks] { ++clicks; });
        const Rect rect = RectOf("Face");
        // A twentieth in from the corner is 30 units, inside the rectangle but outside the smaller
        // faces.
        const Vec2 nearCorner = rect.min + rect.Size() * 0.05f;
        Finger(TouchPhase::Began, nearCorner);
        Finger(TouchPhase::Ended, nearCorner);
        EXPECT_EQ(clicks, 1) << drawnSize;
        // The listener holds a reference to clicks, which lives for one pass, so the canvas has to
        // go before the pass ends.
        canvas->Destroy();
    }
}

TEST_F(Painting, AFullAtlasStartsAfreshAndResizingDoesNotFillIt) {
    const auto file = LoadPicture("kit/square");
    Atlas atlas;
    const int first = atlas.Generation();
    // Asks for the same name at 400 sizes. If each size kept its room, the atlas would fill up and
    // begin a new generation.
    for (float side = 100; side < 500; ++side) atlas.Picture("growing", *file, Vec2(side));
    atlas.BeginFrame(1);
    EXPECT_EQ(atlas.Generation(), first);

    // More than the atlas can hold. Within the frame each request still gets a texture; the fresh
    // start waits for the next BeginFrame, so what was handed out earlier in the frame stays
    // valid.
    for (int i = 0; i < 70; ++i) EXPECT_TRUE(atlas.Picture(std::to_string(i), *file, Vec2(500)).texture);
    atlas.BeginFrame(1);
    EXPECT_NE(atlas.Generation(), first);
    EXPECT_EQ(atlas.Picture("new", *file, Vec2(500)).texture, atlas.White().texture);
}

}  // namespace
}  // namespace engine
