#include "menus/help/tutorial.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(Tutorial);

void Tutorial::Display(IControllerManager* controllerManager, Action aCallBack, bool mandatory) {
    aCallBack();  // PENDING
}

}  // namespace strivix
