// A developer's viewer: runs a scene, templates or models made of engine components, and writes what they look like.

#include <CLI/CLI.hpp>
#include <chrono>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/gl.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_screen.h"
#include "engine/ui/widget.h"

namespace {

using namespace engine;

// One step of the virtual clock. Run turns a span of seconds into a whole number of these steps,
// so 0.1 s becomes 6 world frames.
constexpr double kFrameSeconds = 1.0 / 60;
constexpr Vec3 kFramingDirection{-0.35f, -0.3f, -1};  // Things face +z, so they are seen from there.
// Widens the framed radius by 5%, so that the meshes do not touch the picture's edge.
constexpr float kFramingMargin = 1.05f;

using Triple = std::array<float, 3>;

struct Options {
    std::string scene;
    std::vector<std::string> templates;
    std::vector<std::string> models;
    std::vector<std::string> mounts;
    std::string out = "view.png";
    std::array<int, 2> size{1280, 720};
    double seconds = 0.1;
    int frames = 1;
    double interval = 0.1;
    int columns = 0;
    std::optional<Triple> eye;
    std::optional<Triple> target;
    std::optional<float> fieldOfView;
    Triple velocity{};
    float spacing = 0;  // Units along x between one template or model and the next: a contact sheet.
    std::vector<std::string> triggers;
    std::string state;
    std::string antialiasing = "Automatic";
    int timedFrames = 0;
};

Vec3 ToVec3(Triple values) {
    return {values[0], values[1], values[2]};
}

void AddOptions(CLI::App& app, Options& options) {
    app.add_option("-s,--scene", options.scene, "A scene's name");
    app.add_option("-t,--template", options.templates, "Template keys");
    app.add_option("-m,--model", options.models, "Model keys");
    app.add_option("--mount", options.mounts, "More content folders, searched first");
    app.add_option("-o,--out", options.out, "The PNG file to write");
    app.add_option("--size", options.size, "WxH of one frame")->delimiter('x');
    app.add_option("--seconds", options.seconds, "How long to run before the first frame");
    // A count of zero would leave DrawSheet with no columns to divide by.
    app.add_option("--frames", options.frames, "How many frames to set side by side")->check(CLI::PositiveNumber);
    app.add_option("--interval", options.interval, "Seconds between those frames");
    app.add_option("--columns", options.columns, "Frames in a row; all by default");
    app.add_option("--eye", options.eye, "X,Y,Z of a camera to use instead of the content's")->delimiter(',');
    app.add_option("--target", options.target, "X,Y,Z that it looks at; the meshes' centre by default")->delimiter(',');
    app.add_option("--fov", options.fieldOfView, "Its vertical field of view");
    app.add_option("--velocity", options.velocity, "X,Y,Z at which the first template moves")->delimiter(',');
    app.add_option("--spacing", options.spacing, "Units along x between one template or model and the next");
    app.add_option("--trigger", options.triggers, "Triggers to set on every animator at the start");
    app.add_option("--state", options.state, "A state for every animator to start in");
    app.add_option("--antialiasing", options.antialiasing, "Automatic, Off, EdgeFilter or Multisample");
    app.add_option("--time", options.timedFrames, "Draws this many more frames, and prints how long one takes");
}

// Joins the world bounds of the mesh renderers found. With none in the world it falls back to a
// default box around kUp, so that AddCamera still has something to frame.
Bounds BoundsOfMeshes() {
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& renderer : Scenes::FindAll<MeshRenderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        // The first renderer's box seeds the result, so the origin is not drawn in when everything
        // stands far from it. For that first box the two calls below change nothing.
        if (!all) all = bounds;
        all->Encapsulate(bounds.min);
        all->Encapsulate(bounds.max);
    }
    return all.value_or(Bounds::Around(kUp, Vec3(3)));
}

// Loads what the options name, then steps the world on a virtual clock and captures frames. The
// constructor does all the loading, so DrawSheet and TimeFrames can run as soon as it returns,
// each carrying on from the world's present state.
class Viewer {
public:
    explicit Viewer(const Options& options)
        : options_(options), display_({.width = options.size[0], .height = options.size[1], .offscreen = true}) {
        // Set before any content loads, so that content which reads the screen size while it
        // starts finds the real one.
        world_.host.screenSize = Vec2(display_.Width(), display_.Height());
        // A name that does not parse falls back to Automatic and is not reported.
        SetAntialiasing(ParseEnum<Antialiasing>(options.antialiasing).value_or(Antialiasing::Automatic));
        LoadContent();
        // Comes after loading, because it asks whether the content brought a main camera and
        // measures the loaded meshes. When the content has one, --target and --fov count only
        // together with --eye.
        if (options.eye || !Camera::Main()) AddCamera();
    }

    Bitmap DrawSheet() {
        // Zero or less puts all frames in one row.
        const int columns = options_.columns > 0 ? options_.columns : options_.frames;
        // Rounds up, so that a last row that is partly filled still gets its space: 5 frames in 2
        // columns give (5 + 1) / 2 = 3 rows.
        const int rows = (options_.frames + columns - 1) / columns;
        Bitmap sheet(columns * display_.Width(), rows * display_.Height());
        for (int frame = 0; frame < options_.frames; ++frame) {
            // The first picture comes after the warm-up and each later one after the interval, so
            // the world runs on between cells and never restarts.
            Run(frame == 0 ? options_.seconds : options_.interval);
            const gl::Counters counters = Draw();
            // Cells fill from left to right, then downwards. With 2 columns of 1280x720, frame 3
            // lands at x = 1 * 1280 and y = 1 * 720.
            sheet.Paste(display_.Capture(), frame % columns * display_.Width(), frame / columns * display_.Height());
            if (frame > 0) continue;
            fmt::print("{} draw calls, {} triangles, shadows and outlines included\n", counters.drawCalls,
                       counters.triangles);
        }
        return sheet;
    }

    // Measures world step and drawing together, as averages over the count, which must be above
    // zero because both times are divided by it.
    void TimeFrames(int count) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t processorStart = std::clock();
        for (int frame = 0; frame < count; ++frame) {
            Run(kFrameSeconds);
            Draw();
            gl::ReadPixels(1, 1);  // Waits for the drawing to end.
        }
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        // std::clock counts the processor time of the whole process, so with several busy threads
        // this figure can exceed the elapsed time.
        const double processor = 1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
        fmt::print("{:.1f} ms a frame, {:.1f} ms of processor time, on {}\n", taken.count() / count, processor / count,
                   gl::RendererName());
    }

private:
    // The order matters: mounts come first because the later lookups search them, and animators
    // come last so that those of the scene, the templates and the models are all reached.
    void LoadContent() {
        for (const std::string& folder : options_.mounts) Content::Mount(folder);
        // A scene may take several frames to load, so the world is run until it is there. The loop
        // does not advance the virtual clock.
        if (!options_.scene.empty()) Scenes::Load(options_.scene);
        while (Scenes::IsLoading()) world_.RunFrame();
        float x = 0;
        for (const std::string& key : options_.templates) {
            const Ref<Object> instance = Instantiate(key);
            // Templates keep their own position and are shifted from it, while models below are
            // put at x itself. The offset runs on from one list to the other: with a spacing of 2,
            // two templates and a model get 0, 2 and 4.
            instance->SetPosition(instance->Position() + Vec3{x, 0, 0});
            x += options_.spacing;
            // Widgets that bring no canvas of their own are given one here.
            if (instance->GetInChildren<Widget>() && !instance->GetInChildren<Canvas>()) PutOnCanvas(instance);
            // Only the first template follows --velocity. Without templates this stays null and
            // Run moves nothing.
            if (!mover_) mover_ = instance;
        }
        for (const std::string& key : options_.models) {
            const Ref<Object> object = Object::Create(key);
            object->Add<Model>()->SetModel(key);
            object->SetPosition({x, 0, 0});
            x += options_.spacing;
        }
        for (const Ref<Animator>& animator : Scenes::FindAll<Animator>()) {
            if (!options_.state.empty()) animator->Play(options_.state);
            for (const std::string& trigger : options_.triggers) animator->SetTrigger(trigger);
        }
    }

    // Keeping the local pose makes the position set so far, spacing included, count relative to
    // the new canvas.
    static void PutOnCanvas(Ref<Object> object) {
        object->SetParent(Object::Create("Canvas")->Add<Canvas>()->Self(), Keep::LocalPose);
    }

    void AddCamera() const {
        const Ref<Object> object = Object::Create("Viewer");
        const Ref<Camera> camera = object->Add<Camera>();
        // No camera in the content can have a higher order than this.
        camera->SetOrder(INT_MAX);
        camera->SetFieldOfView(options_.fieldOfView.value_or(30));
        const Bounds bounds = BoundsOfMeshes();
        const Vec3 target = options_.target ? ToVec3(*options_.target) : bounds.Center();
        // Half the box's diagonal is the radius of a sphere that holds the box from whatever side
        // it is seen.
        const float radius = glm::length(bounds.Size()) / 2 * kFramingMargin;
        // Distance at which that radius fills half the vertical field of view. A 3x3x3 box has a
        // radius of 2.6 * 1.05 = 2.73, and at 30 degrees 2.73 / tan(15) gives about 10.2 units.
        const float distance = radius / std::tan(glm::radians(camera->FieldOfView() / 2));
        // Stepping back against the viewing direction puts the camera on the +z side, a little
        // above the target and towards +x.
        object->SetPosition(options_.eye ? ToVec3(*options_.eye) : target - Normalized(kFramingDirection) * distance);
        object->LookAt(target);
    }

    void Run(double seconds) {
        // Rounds to the nearest step, so a span under half a frame, such as 0.005 s, runs nothing
        // at all.
        for (int frame = RoundToInt(seconds / kFrameSeconds); frame > 0; --frame) {
            const Vec3 step = ToVec3(options_.velocity) * static_cast<float>(kFrameSeconds);
            // Moved before the world's frame, so that this frame already works with the new
            // position. A zero step is skipped and leaves the position to the content.
            if (mover_ && step != Vec3(0)) mover_->SetPosition(mover_->Position() + step);
            // Time passes only here, by a fixed amount, so the pictures do not depend on how fast
            // the machine runs.
            clock_.Advance(kFrameSeconds);
            world_.RunFrame();
        }
    }

    static gl::Counters Draw() {
        DrawScreen();
        return gl::TakeCounters();
    }

    // Held by reference: the options must outlive the viewer.
    const Options& options_;
    Display display_;
    // Must stay declared before world_, which takes it on construction.
    VirtualClock clock_;
    World world_{clock_, {.deterministic = true}};
    Ref<Object> mover_;
};

void View(const Options& options) {
    Viewer viewer(options);
    if (!viewer.DrawSheet().SavePng(options.out)) throw std::runtime_error("Cannot write " + options.out);
    // Timing follows the saving, so the extra frames cannot change the picture.
    if (options.timedFrames > 0) viewer.TimeFrames(options.timedFrames);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws a scene, templates or models to a PNG file.");
    AddOptions(app, options);
    // Leaves main at once on a bad argument or on --help, before a display is opened.
    CLI11_PARSE(app, argc, argv);
    Guarded("viewing", [&] { View(options); });
    // The exit code follows the count of faults, so one that was recorded without ending the run
    // still makes it fail.
    return FaultCount() == 0 ? 0 : 1;
}
