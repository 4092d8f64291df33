/*
 * Shows the discount and the struck-out full price when the discount is above zero, and writes
 * both texts either way.
 */
#include "economy/shop/price_tag.h"

#include "app/localisation/translate.h"

#include "engine/core/format.h"
#include "engine/ui/label.h"

namespace strivix {

void ShowDiscountBadge(Ref<Label> offText, int discountPercent) {
    offText->Self()->Parent()->SetActive(discountPercent > 0);
    offText->SetText(Translate("shop.discount", discountPercent));
}

void ShowFullPrice(Ref<Label> discountText, float price, int discountPercent) {
    // Switches the label's own object, not its parent as the badge does, so whatever surrounds the
    // label stays visible.
    discountText->Self()->SetActive(discountPercent > 0);
    discountText->SetText("<s>" + ToText(price) + "</s>");
}

}  // namespace strivix
