/*
 * Gives other code short ways to find the active characters and to adjust widgets, rotations and
 * animators. The helpers keep no state, and they dereference the references they are given, so
 * those must not be empty.
 */
#include "app/utilities/scene_helpers.h"

#include "engine/animation/animator.h"
#include "engine/scene/live_list.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget.h"
#include "players/ai/ai_behaviour_v3.h"
#include "players/player_controller_v3.h"

namespace strivix {

Ref<PlayerControllerV3> GeneralUtilities::getActivePlayer() {
    const std::vector<Ref<PlayerControllerV3>>& steered = LiveList<PlayerControllerV3>::All();
    return steered.empty() ? nullptr : steered.front();
}

Ref<AIBehaviourV3> GeneralUtilities::getActiveOpponent() {
    return FirstEnabled(Scenes::FindAll<AIBehaviourV3>());
}

void GeneralUtilities::AddCanvasGroupToItem(Ref<Widget> item) {
    item->Self()->GetOrAdd<CanvasGroup>();
}

void GeneralUtilities::FixAdaptiveLayout(Ref<Component> group) {
    // The group's object must carry a Widget, since the result of Get is used unchecked.
    group->Self()->Get<Widget>()->RebuildLayout();
}

Vec2 GeneralUtilities::GetLocalRectPositionOfTransform(Ref<Widget> rectTransform, Ref<Widget> localSpaceRect) {
    return localSpaceRect->ScreenToLocal(Vec2(rectTransform->Self()->Position()));
}

void GeneralUtilities::FixAvatarUpQuaternions(Quat& quaternion) {
    // Only the turn about the vertical axis is left. (0.5, 0.5, 0.5, 0.5) becomes (0, 0.5, 0,
    // 0.5), whose length is about 0.71.
    quaternion.x = 0;
    quaternion.z = 0;
}

bool GeneralUtilities::ContainsParam(Ref<Animator> animator, std::string_view parameterName) {
    return animator->HasParameter(parameterName);
}

}  // namespace strivix
