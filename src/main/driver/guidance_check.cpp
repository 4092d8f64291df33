#include "main/driver/guidance_check.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/ui/guidance/canvas_reorder.h"
#include "app/ui/guidance/narrative_base.h"
#include "engine/ui/inspection.h"
#include "main/driver/driver.h"
#include "main/driver/screen_report.h"

namespace strivix {

using namespace engine;

namespace {

/// How often the screen is looked at while a step is on show, in frames: a look gathers all that is on screen.
constexpr int kFramesBetweenLooks = 15;
/// How long a step may leave no way on, in frames: one that points at something, long enough for that, or a panel in
/// front of it, to fade or slide in; one that points at nothing, long enough for what it waits for, such as a signing
/// that plays out. Both are far longer than the guidance itself allows.
constexpr int kLongestStuck = 4 * 60;
constexpr int kLongestWaitForTheScreen = 12 * 60;

/// The object of the guidance that shows the step, or the step's own if it stands alone.
Ref<Object> OverlayOf(const CanvasReorder& step) {
    const Ref<NarrativeBase> narrative = step.Self()->GetInParent<NarrativeBase>();
    return narrative ? narrative->Self() : step.Self();
}

/// A step that waits for what it points at, if anything, to be pressed, of which nothing can be pressed, and nothing
/// opened in front of it either.
bool IsStuck(const CanvasReorder& step, const std::vector<ScreenItem>& reachable) {
    std::vector<Ref<Object>> target = step.Lifted();
    target.push_back(step.Self());
    const Ref<Object> overlay = OverlayOf(step);
    return std::ranges::none_of(reachable, [&](const ScreenItem& control) {
        const bool onTarget =
            std::ranges::any_of(target, [&](const Ref<Object>& part) { return control.object->IsWithin(part); });
        return onTarget || !control.object->IsWithin(overlay);
    });
}

/// Where the step points, for the failure's message.
std::string Describe(const CanvasReorder& step) {
    if (step.gameobjectPath.empty()) return fmt::format("{}, which points at nothing", step.Self()->Path());
    return fmt::format("{} at {}", step.Self()->Path(), fmt::join(step.gameobjectPath, ", "));
}

}  // namespace

void GuidanceCheck::AfterFrame() {
    std::vector<Ref<CanvasReorder>> waiting;
    for (const Ref<CanvasReorder>& step : CanvasReorder::Shown()) {
        if (step && step->IsLive() && !step->IsNextByClick) waiting.push_back(step);
    }
    if (waiting.empty()) {
        framesStuck_ = framesToNextLook_ = 0;
        return;
    }
    if (framesStuck_ > 0) framesStuck_ += 1;
    if (--framesToNextLook_ > 0) return;
    framesToNextLook_ = kFramesBetweenLooks;

    const std::vector<ScreenItem> reachable = ReachableControls();
    const auto stuck =
        std::ranges::find_if(waiting, [&](const Ref<CanvasReorder>& step) { return IsStuck(*step, reachable); });
    if (stuck == waiting.end()) {
        framesStuck_ = 0;
        return;
    }
    if (framesStuck_ == 0) framesStuck_ = 1;
    if (framesStuck_ > ((*stuck)->gameobjectPath.empty() ? kLongestWaitForTheScreen : kLongestStuck)) {
        const std::string step = Describe(**stuck);
        framesStuck_ = 0;
        throw CommandFailure(
            fmt::format("a guidance step holds the screen over what cannot be pressed: {}; {}", step, ScreenSummary()));
    }
}

}  // namespace strivix
