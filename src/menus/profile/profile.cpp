#include "menus/profile/profile.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(Profile);

}  // namespace strivix
