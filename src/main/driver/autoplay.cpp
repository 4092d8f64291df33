#include "main/driver/autoplay.h"

namespace strivix {

void SetAutoplay(bool on) {}  // PENDING

}  // namespace strivix
