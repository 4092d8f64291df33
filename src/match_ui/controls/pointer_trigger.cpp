/*
 * Holds only the engine's component declaration; the behaviour is inline in the header.
 */
#include "match_ui/controls/pointer_trigger.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(PointerTrigger);

}  // namespace strivix
