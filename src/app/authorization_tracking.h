#pragma once

#include "app/common.h"

namespace strivix {

/// Sits in the first scene that a start shows and goes on to the one after it, which is "Boot". Scenes are loaded by
/// name and have no order of their own, so the scene after the first can only be named, and our first scene is "Boot"
/// itself: there this would load "Boot" again, for ever. No scene of ours holds it until one comes before "Boot".
class AuthorizationTracking final : public Component {
private:
    void OnStart() override;
};

}  // namespace strivix
