#pragma once

#include "app/common.h"

namespace strivix {

/// Dresses a character. PENDING
class ConfigureCharacter : public Component {
public:
    int upperBodyItemId = 0;
};

}  // namespace strivix
