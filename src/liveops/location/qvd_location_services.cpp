#include "liveops/location/qvd_location_services.h"

#include "engine/scene/description.h"

namespace strivix {

ENGINE_COMPONENT(QVDLocationServices);

}  // namespace strivix
