#include "match_ui/pre_match/playpopup.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(Playpopup);

}  // namespace strivix
