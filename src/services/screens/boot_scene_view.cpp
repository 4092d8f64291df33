/*
 * Shows a splash panel that fades in and, once active, at once fires its deactivation events, so
 * whatever waits for it can go on.
 */
#include "services/screens/boot_scene_view.h"

#include "app/utilities/x_debug.h"
#include "engine/scene/description.h"

namespace strivix {
namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

ENGINE_COMPONENT(BootSceneView);

void BootSceneView::InitializeView(Ref<CanvasGroup> panel, IControllerManager* controllerManager) {
    initializeView(panel, controllerManager, AnimationType::FADE, Ease::OutSine, Ease::InSine, kFadeSeconds);
}

void BootSceneView::OnActivated() {
    UIBasePanel::OnActivated();
    XDebug::Log("Skipping boot splash", Mask::Game);
    // Fires the events alone, without DeactivateView().
    InvokeDeactivateViewEvents();
}

}  // namespace strivix
