#pragma once

#include "app/common.h"

namespace strivix {

/// Goes on from a scene that a platform shows before "Boot". In "Boot" itself it would loop.
class AuthorizationTracking final : public Component {
private:
    void OnStart() override;
};

}  // namespace strivix
