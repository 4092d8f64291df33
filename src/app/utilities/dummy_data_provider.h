#pragma once

#include "app/common.h"

namespace strivix {

/// Stand-in counters for a developer's scene. The key C adds coins, and I stickers.
class DummyDataProvider : public Component {
public:
    static inline int coin = 175;
    static inline int currentLevel = 0;
    static inline int collected = 1;
    static inline std::vector<int> avatarItems;
    static inline bool isEquipped = false;

private:
    void OnUpdate() override;
};

}  // namespace strivix
