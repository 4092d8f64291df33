#pragma once

#include "app/common.h"

namespace strivix {

/// One tile of the reward screen.
class UiRewardItem final : public Component {
public:
    /// The effect, if there is one, goes behind the tile's content...
    void Init(const Picture& bgImage, const Picture& itemImage, int amount, const std::string& name,
              const Template& vfxObject);
    /// ...and here in front of it.
    void Init(int amount, const Picture& iconImage, const Picture& bgImage, const std::string& rewardName,
              const Template& coinsTokenVfx);
    void Init(int amount, const Picture& iconImage, const Picture& bgImage);
    void SetCount(int value);

    void Describe(Description& description) override;

private:
    Ref<Image> bg, item;
    Ref<Label> count, itemName;
};

}  // namespace strivix
