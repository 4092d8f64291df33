/*
 * Registers two components without behaviour, and describes the camera reference that one of them
 * holds.
 */
#include "menus/common/scene_markers.h"

#include "engine/render/camera.h"
#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(SceneView);
ENGINE_COMPONENT(UIScript);

void UIScript::Describe(Description& description) {
    ENGINE_FIELDS(description, cam);
}

}  // namespace strivix
