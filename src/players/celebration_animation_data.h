#pragma once

#include "app/common.h"

namespace strivix {

struct CelebrationData {
    std::string transitionName;  ///< The animator's trigger.
    int motionEndSample = 0;     ///< The frame at which the character stops running.
    ENGINE_RECORD(transitionName, motionEndSample)
};

/// The celebrations that a scorer picks from.
struct CelebrationAnimationData {
    std::vector<CelebrationData> data;
    ENGINE_RECORD(data)
};

}  // namespace strivix
