#pragma once

#include "app/common.h"

namespace strivix {

class PlayerBase;

/// Passes the shooting clip's event on from an animated child to its character.
class AnimatorRedirector final : public Component {
public:
    void TriggerShoot();

    void Describe(Description& description) override;

private:
    Ref<PlayerBase> target;
};

}  // namespace strivix
