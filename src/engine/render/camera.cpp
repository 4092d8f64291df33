/*
 * Turns the pose and lens of camera objects into matrices, gathers what each camera sees and hands
 * it to a shared painter. A frame runs from DrawCameras through Paint, which fills a DrawList from
 * the live drawables; DrawPicture takes the same path into a texture instead. Projection keeps its
 * last matrix, and painting, projecting points and casting rays go through it. Painters, reached
 * through World::Use, holds the GPU objects that the cameras share, so drawing needs a current GL
 * context.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/drawable.h"
#include "engine/render/lighting.h"
#include "engine/render/paint/antialiaser.h"
#include "engine/render/paint/picture_target.h"
#include "engine/render/paint/world_painter.h"
#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

constexpr Color kSky{0.45f, 0.76f, 0.98f};
constexpr Color kNoCamera{0.07f, 0.09f, 0.22f};
constexpr float kNarrowestView = 0.1f;  // degrees
constexpr float kWidestView = 179;

/// What takes the world into the space of a camera on this object.
Mat4 ViewFrom(const Object& object) {
    // The inverse of the object's placement: a point is first moved by the negative position, then
    // turned back. Scale is left out, so a scaled object does not stretch the picture.
    return glm::translate(glm::mat4_cast(glm::inverse(object.Rotation())), -object.Position());
}

// What the cameras share on the GPU. None of it exists until something is drawn.
struct Painters final : System {
    WorldPainter& GetWorldPainter() { return world ? *world : world.emplace(); }
    // The method is read only when the antialiaser is made, so SetAntialiasing has to drop the old
    // one for a change to take effect.
    Antialiaser& GetAntialiaser() { return antialiaser ? *antialiaser : antialiaser.emplace(method); }

    Antialiasing method = Antialiasing::Automatic;
    std::optional<WorldPainter> world;
    std::optional<Antialiaser> antialiaser;
};

Vec2 ScreenSize() {
    // At least one pixel each way, so that Aspect and ScreenToRay do not divide by zero on a
    // screen without a size.
    return glm::max(World::Current().host.screenSize, 1.0f);
}

void BindScreen() {
    const glm::ivec2 size(ScreenSize());
    gl::Framebuffer::BindScreen(size.x, size.y);
}

std::vector<Ref<Camera>> ScreenCameras() {
    std::vector<Ref<Camera>> cameras = LiveList<Camera>::All();
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->DrawsToScreen(); });
    // Stable, so cameras of equal order keep their places from the live list.
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->Order(); });
    return cameras;
}

}  // namespace

ENGINE_COMPONENT(Camera);

Camera::Camera() = default;
Camera::~Camera() = default;

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : LiveList<Camera>::All()) {
        // The tag wins even for a camera that draws to a picture; the fallback below considers
        // screen cameras alone.
        if (camera->Self()->Tag() == "MainCamera") return camera;
    }
    const std::vector<Ref<Camera>> cameras = ScreenCameras();
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::Aspect() const {
    return ScreenSize().x / ScreenSize().y;
}

void Camera::SetBackground(Color top, std::optional<Color> bottom) {
    background_ = top;
    backgroundBottom_ = bottom;
}

Vec3 ScreenProjection::operator()(Vec3 point) const {
    const Vec4 seen = view * Vec4(point, 1);
    const Vec4 clip = projection * seen;
    // Dividing by w gives -1..1 across the view, which the next line turns into pixels: 0.5 on a
    // screen 800 wide gives (0.5 + 1) / 2 * 800 = 600. A point with w of 0 lands mid-screen
    // instead of dividing by zero. Points behind the camera get a place too; a negative z marks
    // them.
    const Vec2 fromCenter = clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w;
    return {(fromCenter + 1.0f) / 2.0f * screen, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return Projector()(point);
}

ScreenProjection Camera::Projector() const {
    return Projector(ScreenSize());
}

ScreenProjection Camera::Projector(Vec2 pixels) const {
    pixels = glm::max(pixels, 1.0f);
    return {ViewFrom(*Self()), Projection(pixels.x / pixels.y), pixels};
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
    const Mat4 projection = Projection(Aspect());
    const Vec2 fromCenter = screenPoint / ScreenSize() * 2.0f - 1.0f;
    // Undoes the projection at distance 1, since its diagonal holds the scales of x and y. With a
    // 90 degree view and aspect 2 these are 0.5 and 1, so the right edge (1, 0) gives 2 sideways
    // for 1 forward. For an orthographic camera the quotient is an offset in world units, which
    // moves the ray's start instead of turning it.
    const Vec3 sideways = Self()->Rotation() * Vec3(fromCenter / Vec2(projection[0][0], projection[1][1]), 0);
    if (orthographicSize_ > 0) return {Self()->Position() + sideways, Self()->Forward()};
    return {Self()->Position(), glm::normalize(Self()->Forward() + sideways)};
}

std::shared_ptr<const gl::Texture> Camera::DrawPicture(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // The target is kept from call to call and replaced only when the size changes.
    if (!picture_ || !picture_->HasSize(width, height)) picture_ = std::make_unique<PictureTarget>(width, height);
    picture_->Begin();
    Paint(World::Use<Painters>().GetWorldPainter(), Vec2(width, height), false);
    auto texture = picture_->Finish();
    BindScreen();
    return texture;
}

void Camera::Describe(Description& description) {
    ENGINE_FIELDS(description, fieldOfView_, orthographicSize_, minAspect_, near_, far_, layers_, background_,
                  backgroundBottom_, order_, overlay_, toPicture_);
}

void Camera::OnEnable() {
    LiveList<Camera>::Add(this);
}

void Camera::OnDisable() {
    LiveList<Camera>::Remove(this);
    picture_.reset();
}

Viewpoint Camera::ViewpointFor(Vec2 pixels) const {
    const Object& object = *Self();
    return {.view = ViewFrom(object),
            .projection = Projection(pixels.x / pixels.y),
            .position = object.Position(),
            .right = object.Right(),
            .up = object.Up(),
            .forward = object.Forward(),
            .height = pixels.y};
}

Mat4 Camera::Projection(float aspect) const {
    const Lens lens{aspect, fieldOfView_, orthographicSize_, minAspect_, near_, far_};
    // A cache of one: a camera asked in turn for two aspects works the matrix out each time.
    if (projection_ && projection_->first == lens) return projection_->second;

    // Below minAspect_ the height grows so that the width stays as it would be at minAspect_. With
    // minAspect_ 1.5 and aspect 1, an orthographic half height of 4 becomes 6, and the half width
    // is 6 too, the same as 4 * 1.5.
    const float widening = std::max(minAspect_ / aspect, 1.0f);
    Mat4 projection;
    if (orthographicSize_ > 0) {
        const float half = orthographicSize_ * widening;
        projection = glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, near_, far_);
    } else {
        // The tangent is widened, not the angle, because the height seen is proportional to the
        // tangent. The clamp keeps it finite and above zero.
        const float slope =
            std::tan(glm::radians(std::clamp(fieldOfView_, kNarrowestView, kWidestView)) / 2) * widening;
        projection = glm::perspectiveLH_NO(2 * std::atan(slope), aspect, near_, far_);
    }
    projection_.emplace(lens, projection);
    return projection;
}

void Camera::Paint(WorldPainter& painter, Vec2 pixels, bool overOthers) const {
    DrawList list(ViewpointFor(pixels));
    for (const Ref<Drawable>& drawable : LiveList<Drawable>::All()) {
        if (layers_.Contains(drawable->Self()->GetLayer())) drawable->AddTo(list);
    }
    const Color top = background_.value_or(toPicture_ ? kClear : kSky);
    const Backdrop backdrop{top, backgroundBottom_.value_or(top)};
    painter.Paint(list, Lighting::For(layers_), overOthers ? std::nullopt : std::optional(backdrop));
}

void DrawCameras() {
    const std::vector<Ref<Camera>> cameras = ScreenCameras();
    if (cameras.empty()) {
        BindScreen();
        // Without this the screen would show whatever its buffer held.
        gl::Clear(kNoCamera);
        return;
    }
    // A camera with a background hides all before it.
    std::size_t first = cameras.size() - 1;
    while (first > 0 && cameras[first]->overlay_) --first;

    Painters& painters = World::Use<Painters>();
    const glm::ivec2 size(ScreenSize());
    painters.GetAntialiaser().Begin(size.x, size.y);
    // The first camera painted gets a backdrop even if it is an overlay itself. Of three cameras
    // with only the last an overlay, first is 1: the second paints its backdrop and the third
    // draws over it.
    for (std::size_t i = first; i < cameras.size(); ++i) cameras[i]->Paint(painters.GetWorldPainter(), size, i > first);
    painters.GetAntialiaser().FinishToScreen();
}

void SetAntialiasing(Antialiasing method) {
    Painters& painters = World::Use<Painters>();
    painters.method = method;
    painters.antialiaser.reset();
}

}  // namespace engine
