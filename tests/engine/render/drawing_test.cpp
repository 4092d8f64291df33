/*
 * Draws small scenes offscreen and checks single pixels. The fixture registers a flag model and a
 * camera that looks at the origin from z = 6 against black, so black means that nothing was drawn
 * there. Tests spawn or change objects and then call SeenAt with a point in the world, which draws
 * a new frame and reads the pixel where the camera sees that point.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/paint/full_screen_pass.h"
#include "engine/scene/content.h"
#include "model_fixture.h"
#include "support/world_test.h"

namespace engine {
namespace {

constexpr Pixel kBlackPixel{0, 0, 0, 255};
constexpr Pixel kWhitePixel{255, 255, 255, 255};
constexpr Pixel kRedPixel{255, 0, 0, 255};

class Drawing : public WorldTest {
protected:
    // The display is a member, so it exists before this body spawns anything. The host gets its
    // size, so that the game's screen matches the picture that SeenAt reads.
    Drawing() {
        world.host.screenSize = {display_.Width(), display_.Height()};
        Content::AddFile("models/flag.glb", test::FlagGlb());
        camera_ = Spawn(R"({"position": [0, 1, 6], "rotation": [0, 180, 0], "Camera": {"background": "black"}})")
                      ->Get<Camera>();
    }

    Pixel SeenAt(Vec3 point) {
        DrawCameras();
        const Vec3 place = camera_->WorldToScreen(point);
        // Screen positions count up from the bottom and the capture's rows count down from the
        // top: in a picture 240 high, y = 0 is row 239.
        return display_.Capture().At(FloorToInt(place.x), display_.Height() - 1 - FloorToInt(place.y));
    }

    Display display_{{.width = 320, .height = 240, .offscreen = true}};
    Ref<Camera> camera_;
};

TEST_F(Drawing, ShowsTheFrontOfAModelWithEveryKindOfAntialiasing) {
    const Ref<Object> flag = Spawn(R"({"Model": {"model": "flag"}})");
    for (const Antialiasing method : EnumValues<Antialiasing>()) {
        SCOPED_TRACE(EnumName(method));
        SetAntialiasing(method);
        // The last pass left the flag turned away, so each method starts by turning it back.
        flag->SetRotation(kNoRotation);
        EXPECT_EQ(SeenAt({0, 1, 0}).b, 255);
        EXPECT_EQ(SeenAt({1.2f, 1, 0}), kBlackPixel);
        flag->SetRotation(AngleAxis(180, kUp));
        // From behind the flag is not drawn at all, so the background shows.
        EXPECT_EQ(SeenAt({0, 1, 0}), kBlackPixel);
    }
}

TEST_F(Drawing, EachRigidMeshOfAFileKeepsItsOwnVertices) {
    std::string json = test::kFlagJson;
    // Replaces the first match, so the text must occur in the JSON.
    const auto replace = [&](std::string_view from, std::string_view to) {
        json.replace(json.find(from), from.size(), to);
    };
    // The skinned node becomes a rigid one moved by 2, and a second node shows mesh 1. The next
    // edit puts a new mesh without colours in front, which makes the flag's own mesh number 1.
    // Loading mirrors x, so the plain white mesh appears at x = -2 and the flag at the origin.
    replace(R"("skin": 0})", R"("translation": [2, 0, 0]}, {"mesh": 1})");
    replace(R"("meshes": [)", R"("meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}, )");
    Content::AddFile("models/pair.glb", test::FlagGlb(json));
    Spawn(R"({"Model": {"model": "pair"}})");

    EXPECT_EQ(SeenAt({-2, 0.1f, 0}), kWhitePixel);
    EXPECT_LT(SeenAt({0, 0.1f, 0}).r, 30);
}

TEST_F(Drawing, TintsOnlyTheMaskedVerticesOfOneRenderer) {
    Spawn(R"({"position": [2, 0, 0], "Model": {"model": "flag"}})");
    const auto renderer = Spawn(R"({"Model": {"model": "flag"}})")->GetInChildren<MeshRenderer>();
    EXPECT_FALSE(renderer->HasColor("_HairColor"));
    renderer->SetColor("_SkinColor", {1, 0, 0});

    // The upper part is masked and turns red, losing its green; the lower part keeps its blue, and
    // the other flag keeps its green.
    EXPECT_GT(SeenAt({0, 1.9f, 0}).r, 230);
    EXPECT_LT(SeenAt({0, 1.9f, 0}).g, 10);
    EXPECT_GT(SeenAt({0, 0.1f, 0}).b, 230);
    EXPECT_GT(SeenAt({2, 1.9f, 0}).g, 230);
}

TEST_F(Drawing, APartFollowsTheSkeletonThatItIsBoundTo) {
    const Ref<Object> body = Spawn(R"({"position": [-2, 0, 0], "Model": {"model": "flag"}})");
    // With the body's own flag hidden, whatever shows at x = -2 must be the part.
    body->GetInChildren<MeshRenderer>()->SetEnabled(false);
    const auto part = Spawn(R"({"Model": {"model": "flag"}})")->GetInChildren<MeshRenderer>();
    ASSERT_TRUE(part->BindToSkeleton(body));
    // Raises the bone from its resting height of 2 to 3, so the cloth now reaches the point at
    // 2.8, above the flag's usual top.
    body->FindDescendant("Top")->SetLocalPosition({-1, 3, 0});

    EXPECT_EQ(SeenAt({0, 1, 0}), kBlackPixel);
    EXPECT_EQ(SeenAt({-2, 2.8f, 0}).b, 255);
    // A skeleton without the part's bones leaves it where its old ones hold it.
    EXPECT_FALSE(part->BindToSkeleton(Spawn("{}")));
    EXPECT_EQ(SeenAt({-2, 2.8f, 0}).b, 255);
    EXPECT_EQ(SeenAt({0, 1, 0}), kBlackPixel);
}

TEST_F(Drawing, OverlappingShadowsDoNotDarkenTwice) {
    camera_->SetBackground(kWhite);
    Spawn(R"({"Lighting": {"sunDirection": [0, -1, 1], "shadowColor": "#00000080"}})");
    Spawn(R"({"Model": {"model": "flag"}})");
    Spawn(R"({"position": [1, 0, 0], "Model": {"model": "flag"}})");

    // One shadow falls here and two fall on the next point. An alpha of 0x80 takes white from 255
    // to 127; darkening twice would give about 63. The sun slants at 45 degrees, so a flag 2 high
    // casts its shadow as far as z = 2, and the point at 2.5 stays white.
    EXPECT_NEAR(SeenAt({-0.5f, 0, 1}).r, 127, 2);
    EXPECT_NEAR(SeenAt({0.5f, 0, 1}).r, 127, 2);
    EXPECT_EQ(SeenAt({0.5f, 0, 2.5f}), kWhitePixel);
}

TEST_F(Drawing, SpritesSortByOrderThenDistanceAndObeyLayers) {
    const Ref<Object> near = Spawn(R"({"position": [0, 1, 1], "layer": "Near", "SpriteRenderer": {"color": "red"}})");
    Spawn(R"({"position": [0, 1, 0], "SpriteRenderer": {}})");
    EXPECT_EQ(SeenAt({0, 1, 0}), kRedPixel);
    // The red sprite is still the nearer one, but a lower order puts it behind the white one, so
    // order counts before distance.
    near->Get<Drawable>()->SetOrder(-1);
    EXPECT_EQ(SeenAt({0, 1, 0}), kWhitePixel);
    camera_->SetLayers(LayerMask::Only({Layer("Near")}));
    EXPECT_EQ(SeenAt({0, 1, 0}), kRedPixel);
}

TEST_F(Drawing, APictureCameraLeavesTheScreenAloneAndItsBackgroundClear) {
    std::string untinted = test::kFlagJson;  // Its vertices' alpha must not reach the picture.
    untinted.replace(untinted.find("tint"), 4, "note");
    Content::AddFile("models/untinted.glb", test::FlagGlb(untinted));
    Spawn(R"({"position": [0, 50, 0], "rotation": [0, 180, 0], "Model": {"model": "untinted", "castsShadow": false}})");
    // This camera faces the other way from the main one, which is why the model is turned round.
    // It stands at y = 50, out of the main camera's sight.
    const auto camera = Spawn(R"({"position": [0, 50, -2], "Camera": {"toPicture": true, "order": 5}})")->Get<Camera>();
    EXPECT_EQ(Camera::Main(), camera_);
    EXPECT_EQ(SeenAt({0, 2, 0}), kBlackPixel);

    // Spreads the picture over the whole screen, turning positions from -1 to 1 into texture
    // coordinates from 0 to 1.
    FullScreenPass show(
        {"layout(location = 0) in vec2 p; out vec2 uv; void main() { gl_Position = vec4(uv = p, 0, 1); }",
         "uniform sampler2D t; in vec2 uv; out vec4 c; void main() { c = texture(t, uv * .5 + .5); }"});
    camera->DrawPicture(32, 32)->Bind();
    // On white, a clear background leaves white behind. The model stands in the upper half of the
    // picture, so row 100 shows it and row 200 shows the background.
    gl::Clear(kWhite);
    show.Use();
    show.Draw({.blend = gl::Blend::Premultiplied});
    EXPECT_LT(display_.Capture().At(160, 100).r, 40);
    EXPECT_EQ(display_.Capture().At(160, 200), kWhitePixel);
}

TEST_F(Drawing, ALoneFrameShowsWhereEffectsHaveBeenAndLeavesTheGameAlone) {
    const Ref<Object> comet = Spawn(R"({"position": [-3, 0, 0], "TrailRenderer": {"lifetime": 0.5, "width": 0.3},
        "children": [{"position": [0, 2, 0],
                      "ParticleEmitter": {"color": "red", "looping": true, "rateOverDistance": 5, "size": 0.3}}]})");
    // A copy of the random source. Both must give the same next bits at the end, so the particles
    // may not draw from the game's source.
    RandomSource untouched = Random();
    for (int step = 0; step < 6; ++step) {
        comet->SetPosition(comet->Position() + kRight);
        RunFrames(1, 0.125);
    }
    // The comet ends at x = 3 after six steps of 1. A lifetime of 0.5 covers the last four steps
    // of 0.125, so the trail reaches back to x = -1, between this point and the next.
    EXPECT_EQ(SeenAt({-0.8f, 0, 0}), kWhitePixel);
    EXPECT_EQ(SeenAt({-1.2f, 0, 0}), kBlackPixel);
    EXPECT_EQ(SeenAt({0.5f, 2, 0}), kRedPixel);
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(Drawing, MissingAndBrokenFilesAreLoggedOnceAndShowNothing) {
    Content::AddFile("models/torn.glb", "glTF");
    int lines = 0;
    const ScopedLogSink sink([&](LogLevel, std::string_view) { ++lines; });
    const Ref<Model> model = Spawn(R"({"Model": {"model": "flag"}})")->Get<Model>();
    Spawn(R"({"position": [0, 1, 0], "SpriteRenderer": {}})")->Get<PictureDrawable>()->SetPicture("absent");
    for (const char* key : {"absent", "torn", "absent", "torn"}) {
        model->SetModel(key);
        EXPECT_EQ(SeenAt({0, 1, 0}), kBlackPixel);
    }
    EXPECT_EQ(model->Self()->ChildCount(), 0);
    // One line each for the missing picture, the missing model and the torn model; the second
    // round of the loop adds none.
    EXPECT_EQ(lines, 3);
}

}  // namespace
}  // namespace engine
