/*
 * When the component starts, it loads the scene "Boot" by its shared name constant.
 */
#include "app/authorization_tracking.h"

#include "app/constants.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"

namespace strivix {

ENGINE_COMPONENT(AuthorizationTracking);

void AuthorizationTracking::OnStart() {
    Scenes::Load(Constants::SCENE_BOOT);
}

}  // namespace strivix
