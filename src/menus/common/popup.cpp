/*
 * Carries a popup from opening to destruction: Initialize prepares the jump animation and
 * activates the panel, and closing it ends in OnDeactivated.
 */
#include "menus/common/popup.h"

#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/widget.h"

namespace strivix {

ENGINE_COMPONENT(Popup);

void Popup::Describe(Description& description) {
    UIBasePanel::Describe(description);
    ENGINE_FIELDS(description, rect);
    ENGINE_METHOD(description, closePopup);
}

void Popup::Initialize(IControllerManager* controllerManager) {
    initializeJumpBackView(Self()->Get<CanvasGroup>(), controllerManager, rect, /*shouldIgnoreTimeScale=*/true);
    ActivateView();
}

void Popup::OnDeactivated() {
    UIBasePanel::OnDeactivated();
    // Comes last, since the base class still works on this object.
    Self()->Destroy();
}

}  // namespace strivix
