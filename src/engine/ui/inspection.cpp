/*
 * Answers what can be seen or touched on screen from layers that are looked up anew on each call.
 * Labels are measured by their letters and controls by their visible rectangle, both cut to what
 * their layer shows. Nothing is kept between calls, so an answer describes only the moment it was
 * asked for.
 */
#include "engine/ui/inspection.h"

#include "engine/core/text.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/plane.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/screen_layers.h"

namespace engine {
namespace {

constexpr float kFaintestVisible = 0.02f;

// Less than a pixel either way counts as unseen, which also drops what clipping has reduced to
// nothing.
bool IsVisible(const Rect& pixels) {
    return pixels.Size().x >= 1 && pixels.Size().y >= 1;
}

std::vector<ScreenItem> LabelsOf(const std::vector<ScreenLayer>& layers) {
    std::vector<ScreenItem> items;
    for (const ScreenLayer& layer : layers) {
        for (const Graphic* graphic : layer.node->graphics) {
            const auto* label = dynamic_cast<const Label*>(graphic);
            // The two opacities multiply: 0.1 of a label in a layer at 0.1 makes 0.01, too faint
            // to count.
            if (!label || layer.alpha * label->GetColor().a < kFaintestVisible) continue;
            const Rect rect =
                ProjectBounds(layer.node->object->LocalToWorld(), label->TextRect()).Intersection(layer.clip);
            std::string text = label->VisibleText();
            if (IsVisible(rect) && !IsBlank(text))
                items.push_back({label->Self(), std::move(text), rect, label->IsClipped()});
        }
    }
    return items;
}

}  // namespace

std::vector<ScreenItem> VisibleLabels() {
    return LabelsOf(CollectScreenLayers());
}

std::vector<ScreenItem> ReachableControls() {
    const std::vector<ScreenLayer> layers = CollectScreenLayers();
    const std::vector<ScreenItem> labels = LabelsOf(layers);
    std::vector<ScreenItem> items;
    for (const ScreenLayer& layer : layers) {
        const Ref<Object> object = layer.node->object;
        const Rect rect = layer.VisibleRect();
        if (!layer.node->listens || layer.lockedBy == layer.node || !IsVisible(rect)) continue;
        // Tries the centre of the visible part, not of the whole widget. A control covered there
        // is left out, even if its edges could still be touched.
        if (NearestListening<PointerListener>(HitTest(layers, rect.Center())) != object) continue;

        const auto label =
            std::ranges::find_if(labels, [&](const ScreenItem& item) { return item.object->IsWithin(object); });
        items.push_back({object, label == labels.end() ? "" : label->text, rect});
    }
    return items;
}

bool IsOnScreen(Ref<Object> object) {
    if (!object || !object->IsActiveInScene()) return false;
    const std::optional<ScreenLayer> layer = FindScreenLayer(*object);
    return layer && layer->alpha >= kFaintestVisible && IsVisible(layer->VisibleRect());
}

}  // namespace engine
