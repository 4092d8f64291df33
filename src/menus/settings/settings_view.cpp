#include "menus/settings/settings_view.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(SettingsView);

}  // namespace strivix
