/*
 * Holds a group's settings; SetAlpha clamps to 0..1, so 1.5 is stored as 1.
 */
#include "engine/ui/canvas_group.h"

#include "engine/scene/description.h"

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Description& description) {
    ENGINE_FIELDS(description, alpha_, blocksTouches_, interactable_);
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = Clamp01(alpha);
}

}  // namespace engine
