/*
 * Declares the camera marker as an engine component, with no fields described.
 */
#include "match_ui/camera/scene_markers.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(TurnOnSceneCameraAA);

}  // namespace strivix
