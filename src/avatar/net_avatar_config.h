#pragma once

#include "app/common.h"

namespace strivix {

/// A character's outfit and colours, as it is sent to the peer of an online match.
struct netAvatarConfig {
    int head = 0;
    int upperBody = 0;
    int lowerBody = 0;
    int shoes = 0;
    int skinColorID = 0;
    int hairColorID = 0;
    std::string name;  ///< Never filled; it goes first in the text.
    ENGINE_RECORD(name, head, upperBody, lowerBody, shoes, skinColorID, hairColorID)
};

}  // namespace strivix
