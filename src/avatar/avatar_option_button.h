#pragma once

#include "app/common.h"

namespace strivix {

// PENDING: an item's tile on the avatar screen.
class AvatarOptionButton : public Component {
public:
    static inline Event<int /*itemId*/> OnItemUpgrade, OnItemUnlock;
};

}  // namespace strivix
