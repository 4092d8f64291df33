#pragma once

#include "app/common.h"

namespace strivix {

/// The gauges and texts over a tutorial drill.
class TutorialHUDController : public Component {
public:
    // PENDING
    void InitializeProgressBars() {}
};

}  // namespace strivix
