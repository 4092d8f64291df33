#include "app/ui/guidance/canvas_reorder.h"

#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"

namespace strivix {
namespace {

constexpr float kPulseBrightness = 0.5f;
constexpr float kPulseSeconds = 0.7f;

}  // namespace

ENGINE_COMPONENT(CanvasReorder);

void CanvasReorder::Describe(Description& description) {
    ENGINE_FIELDS(description, gameobjectPath, avatarFTUE, clubManagerFTUE, ferrovaMarketFTUE, dashboardFTUE, shopFTUE,
                  message, IsNextByClick, isTranslucent, isLeftAnchored, sortingOrder, alignProperlyWithObject);
}

void CanvasReorder::OnEnable() {
    for (const std::string& path : gameobjectPath) {
        const Ref<Object> target = Scenes::FindObject(path);
        if (!target) continue;
        Raise(target);
        Pulse(target);
        if (alignProperlyWithObject) AlignWith(target);
    }
}

std::vector<Ref<Object>> CanvasReorder::Lifted() const {
    std::vector<Ref<Object>> lifted;
    for (const Lift& lift : lifts) {
        if (lift.canvas) lifted.push_back(lift.canvas->Self());
    }
    return lifted;
}

// Both lists are undone last first, in case one lifted object lies within another.
void CanvasReorder::OnDisable() {
    for (; !lifts.empty(); lifts.pop_back()) {
        const Lift& lift = lifts.back();
        if (!lift.canvas) continue;
        lift.canvas->SetSortsItself(lift.sortedItself);
        lift.canvas->SetSortOrder(lift.sortOrder);
    }
    for (; !allTweens.empty(); allTweens.pop_back()) {
        allTweens.back().Rewind();
        allTweens.back().Kill();
    }
}

/// The canvas stays on the object afterwards, where it has no effect, so the next step can lift it in the same frame.
void CanvasReorder::Raise(Ref<Object> target) {
    const Ref<Canvas> canvas = target->GetOrAdd<Canvas>();
    lifts.push_back({canvas, canvas->SortsItself(), canvas->SortOrder()});
    canvas->SetSortsItself(true);
    canvas->SetSortOrder(sortingOrder);
}

/// Colours dim by the same share rather than to one grey, so that a caption can still be told from its button.
void CanvasReorder::Pulse(Ref<Object> target) {
    for (const Ref<Graphic>& graphic : target->GetAllInChildren<Graphic>()) {
        const Color color = graphic->GetColor();
        const Color dimmed{color.r * kPulseBrightness, color.g * kPulseBrightness, color.b * kPulseBrightness, color.a};
        allTweens.push_back(
            Tweens::Tint(graphic, dimmed, kPulseSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever, Loop::Yoyo));
    }
}

void CanvasReorder::AlignWith(Ref<Object> target) {
    const float drop = target->Get<Widget>()->Size().y / 2 * Canvas::ScaleFactor();
    Self()->SetPosition(target->Position() - Vec3(0, drop, 0));
}

}  // namespace strivix
