#pragma once

#include "app/common.h"

namespace strivix {

/// In single precision and unrounded: each card rounds what it charges in its own way.
inline float DiscountedPrice(float price, int discountPercent) {
    return price * (static_cast<float>(100 - discountPercent) / 100);
}

/// Writes the discount on its badge, which is the label's parent. Without a discount it hides the badge.
void ShowDiscountBadge(Ref<Label> offText, int discountPercent);
/// Shows the price before the discount, if there is a discount.
void ShowFullPrice(Ref<Label> discountText, float price, int discountPercent);

}  // namespace strivix
