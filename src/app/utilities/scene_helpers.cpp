#include "app/utilities/scene_helpers.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget.h"

namespace strivix {

void GeneralUtilities::AddCanvasGroupToItem(Ref<Widget> item) {
    item->Self()->GetOrAdd<CanvasGroup>();
}

void GeneralUtilities::FixAdaptiveLayout(Ref<Component> group) {
    group->Self()->Get<Widget>()->RebuildLayout();
}

Vec2 GeneralUtilities::GetLocalRectPositionOfTransform(Ref<Widget> rectTransform, Ref<Widget> localSpaceRect) {
    return localSpaceRect->ScreenToLocal(Vec2(rectTransform->Self()->Position()));
}

void GeneralUtilities::FixAvatarUpQuaternions(Quat& quaternion) {
    quaternion.x = 0;
    quaternion.z = 0;
}

bool GeneralUtilities::ContainsParam(Ref<Animator> animator, std::string_view parameterName) {
    return animator->HasParameter(parameterName);
}

}  // namespace strivix
