#include "menus/inbox/inbox.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(Inbox);

}  // namespace strivix
