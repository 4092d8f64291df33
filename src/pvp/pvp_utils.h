#pragma once

#include "app/common.h"

namespace strivix {

class PVPUtils {
public:
    /// Whether the current season has begun and not yet ended.
    static bool IsSeasonActive() { return false; }  // PENDING
};

}  // namespace strivix
