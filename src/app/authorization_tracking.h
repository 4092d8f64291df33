#pragma once

#include "app/common.h"

namespace strivix {

/// Goes on to "Boot" from a first scene that a platform shows before it. The desktop game has nothing to show there and
/// starts in "Boot" itself, where this would loop, so no scene of ours holds it: a first scene that did nothing but go
/// on would only hold every start back by a frame.
class AuthorizationTracking final : public Component {
private:
    void OnStart() override;
};

}  // namespace strivix
