/*
 * Turns pinches and wheel turns into a smoothly approached scale. Enabling starts a routine that
 * waits for the layout to settle, records the unzoomed width and lets OnUpdate work. From then on
 * each frame takes zoom input, or fits the bounds once the input has rested, and then moves the
 * object's scale towards the target.
 */
#include "app/ui/widgets/zoom_controller.h"

#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace strivix {
namespace {

constexpr float kSettleSeconds = 0.2f;
constexpr float kZoomPerNotch = 0.1f;

/// How much two fingers moved apart this frame, in shares of the screen.
float Spread(const Touch& a, const Touch& b) {
    const Vec2 screen = World::Current().host.screenSize;
    // Dividing by the screen size makes the result independent of resolution. Taking each finger's
    // delta back out of the gap gives the gap of the frame before.
    const Vec2 gap = a.position - b.position;
    return glm::length(gap / screen) - glm::length((gap - a.delta + b.delta) / screen);
}

}  // namespace

ENGINE_COMPONENT(ZoomController);

void ZoomController::Describe(Description& description) {
    ENGINE_FIELDS(description, minZoom, maxZoom, zoomSmoothness, scrollCooldownTime);
}

void ZoomController::OnCreate() {
    rectTransform = Self()->Get<Widget>();
    scrollRect = Self()->Get<ScrollView>();
    if (const Ref<SizeFitter> fitter = scrollRect->Content()->Self()->Get<SizeFitter>()) fitter->SetEnabled(false);
}

void ZoomController::OnEnable() {
    if (!isReady) StartRoutine(InitializeOnceLaidOut());
}

Routine ZoomController::InitializeOnceLaidOut() {
    co_await Seconds(kSettleSeconds);
    mWidth = rectTransform->Size().x;
    currentScale = 1;
    targetScale = Vec3(1);
    scrollRect->Content()->SetAnchors({0.5f, 0}, {0.5f, 1});
    isReady = isInitialized = true;
}

void ZoomController::OnUpdate() {
    if (!isInitialized) return;
    const Input& input = Input::Get();
    if (input.Touches().size() == 2) {
        ZoomBy(Spread(input.Touches()[0], input.Touches()[1]));
    } else if (input.Wheel() != 0) {
        ZoomBy(input.Wheel() * kZoomPerNotch);
    } else if (adjustBounds && Time::Now() - currScrollEndTime > scrollCooldownTime) {
        FitBounds();
    }
    // The cap stops a long frame from overshooting. At a smoothness of 10, a frame of 0.02 s
    // covers a fifth of what remains, and one of 0.1 s or more covers it all.
    const float step = std::min(Time::Delta() * zoomSmoothness, 1.0f);
    Self()->SetLocalScale(glm::mix(Self()->LocalScale(), targetScale, step));
}

void ZoomController::ZoomBy(float change) {
    // Changes add to the scale asked for, not the one shown, so quick notches add up: three from 1
    // ask for 1.3.
    currentScale = std::clamp(currentScale + change, minZoom, maxZoom);
    targetScale = Vec3(currentScale);
    currScrollEndTime = Time::Now();
    adjustBounds = true;
    scrollRect->SetEnabled(false);
}

void ZoomController::FitBounds() {
    // Dividing by the scale cancels it on screen: a width of 1000 at scale 2 becomes 500, which
    // again covers 1000.
    rectTransform->SetSize({mWidth / Self()->LocalScale().x, rectTransform->Size().y});
    adjustBounds = false;
    scrollRect->SetEnabled(true);
}

}  // namespace strivix
