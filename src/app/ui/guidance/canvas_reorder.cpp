#include "app/ui/guidance/canvas_reorder.h"

#include "engine/scene/description.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widget.h"

namespace strivix {
namespace {

/// What the pulse multiplies each colour by at its darkest. The kit draws white pictures in the colour of their
/// graphic, so a graphic tinted plain grey would lose its hue, and a lit button would look locked at the pulse's
/// lowest point; halving its own colour darkens it as a grey tint darkens a picture drawn in its own colours.
constexpr Color kPulseShade{0.5f, 0.5f, 0.5f, 1};
constexpr float kPulseSeconds = 0.7f;

/// The canvases that guidance steps have added, which go once no step lifts them.
std::vector<Ref<Canvas>>& AddedCanvases() {
    static std::vector<Ref<Canvas>> added;
    return added;
}

void RemoveUnusedCanvases() {
    std::erase_if(AddedCanvases(), [](const Ref<Canvas>& canvas) {
        if (canvas && canvas->SortsItself()) return false;
        if (canvas) canvas->Destroy();
        return true;
    });
}

}  // namespace

ENGINE_COMPONENT(CanvasReorder);

void CanvasReorder::Describe(Description& description) {
    ENGINE_FIELDS(description, gameobjectPath, avatarFTUE, clubManagerFTUE, ferrovaMarketFTUE, dashboardFTUE, shopFTUE,
                  message, IsNextByClick, isTranslucent, isLeftAnchored, sortingOrder, alignProperlyWithObject);
}

const std::vector<Ref<CanvasReorder>>& CanvasReorder::Shown() {
    return LiveList<CanvasReorder>::All();
}

void CanvasReorder::OnEnable() {
    LiveList<CanvasReorder>::Add(this);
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

// Both lists are undone last first, in case one lifted object lies within another. A canvas that a step added goes
// at the next frame, unless the next step has lifted its object again meanwhile: destroyed now, it would still be
// there for that step to take, and gone at the end of the frame.
void CanvasReorder::OnDisable() {
    LiveList<CanvasReorder>::Remove(this);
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
    CallAfter(0, RemoveUnusedCanvases);
}

void CanvasReorder::Raise(Ref<Object> target) {
    Ref<Canvas> canvas = target->Get<Canvas>();
    if (!canvas) AddedCanvases().push_back(canvas = target->Add<Canvas>());
    lifts.push_back({canvas, canvas->SortsItself(), canvas->SortOrder()});
    canvas->SetSortsItself(true);
    canvas->SetSortOrder(sortingOrder);
}

void CanvasReorder::Pulse(Ref<Object> target) {
    std::vector<Ref<Graphic>> graphics;
    for (const Ref<Image>& image : target->GetAllInChildren<Image>()) graphics.push_back(image);
    for (const Ref<Label>& label : target->GetAllInChildren<Label>()) graphics.push_back(label);
    for (const Ref<Graphic>& graphic : graphics) {
        const Color own = graphic->GetColor();
        const Color darkest{own.r * kPulseShade.r, own.g * kPulseShade.g, own.b * kPulseShade.b, kPulseShade.a};
        allTweens.push_back(
            Tweens::Tint(graphic, darkest, kPulseSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever, Loop::Yoyo));
    }
}

// The target's own scale counts, as where a shelf is grown to fill a taller screen.
void CanvasReorder::AlignWith(Ref<Object> target) {
    const float drop = target->Get<Widget>()->Size().y / 2 * target->Scale().y;
    Self()->SetPosition(target->Position() - Vec3(0, drop, 0));
}

}  // namespace strivix
