#include "liveops/popups/top_popup_controller.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(TopPopupController);

}  // namespace strivix
