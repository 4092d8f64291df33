/*
 * Small developer components for trying out a UI scene. The main one counts its object's children
 * once at the start and hooks up its button, after which the click handler steps tempNo through
 * them. The others turn on a log mask or look up an animator.
 */
#include "legacy/tools/ui_test_scenes.h"

#include "app/utilities/x_debug.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"

namespace strivix {

ENGINE_COMPONENT(UITestScenes);
ENGINE_COMPONENT(DestroyInProduction);
ENGINE_COMPONENT(DebugTools);
ENGINE_COMPONENT(AnimationTest);

void UITestScenes::Describe(Description& description) {
    ENGINE_FIELDS(description, nameOfObject, Next);
    ENGINE_METHOD(description, OnCLick);
}

void UITestScenes::OnStart() {
    childCount = static_cast<int>(Self()->Children().size());
    LogInfo("ChildCount {}", childCount);
    if (Next) Next->onClick.Add(this, &UITestScenes::OnCLick);
}

void UITestScenes::OnCLick() {
    const std::vector<Ref<Object>> children = Self()->Children();
    // The count dates from OnStart, so children removed since then would put the indices below out
    // of range.
    if (childCount < 2 || static_cast<int>(children.size()) < childCount) return;
    // With three children, the first click shows child 0, the second shows child 1 and hides child
    // 0, and the third hides child 1 and starts over, leaving neither on show.
    if (tempNo >= childCount - 1) {
        children[childCount - 2]->SetActive(false);
        tempNo = 0;
        return;
    }
    const Ref<Object>& shown = children[tempNo];
    shown->SetActive(true);
    if (const Ref<CanvasGroup> group = shown->Get<CanvasGroup>()) group->SetAlpha(1);
    if (nameOfObject) nameOfObject->SetText(shown->Name());
    LogInfo("Name{}", shown->Name());
    if (tempNo > 0) children[tempNo - 1]->SetActive(false);
    ++tempNo;
}

void DebugTools::Describe(Description& description) {
    ENGINE_FIELDS(description, DirectPVP, ForceBotPVP, DisableBotPVP, TimePVP, PlayerLevelPVP);
}

void DebugTools::OnCreate() {
    XDebug::AddMask(Mask::QA);
}

void AnimationTest::OnStart() {
    animator = Self()->Get<Animator>();
}

}  // namespace strivix
