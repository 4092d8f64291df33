#include "platform/services.h"

#include <stdexcept>

namespace strivix::platform {

Services& Get() {
    throw std::logic_error("no platform services are installed");  // PENDING
}

}  // namespace strivix::platform
