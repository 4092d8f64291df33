/*
 * Fills one coupon row with its title, its expiry text and its picture, and makes a tap on the row
 * open the coupon's message in a popup.
 */
#include "menus/profile/stuff_item.h"

#include "app/records/inbox.h"
#include "app/ui/alert_view.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace strivix {

ENGINE_COMPONENT(StuffItem);

void StuffItem::Describe(Description& description) {
    ENGINE_FIELDS(description, title, validTill, Item);
}

void StuffItem::SetData(const NotificationMessage& coupon, const Picture& item) {
    title->SetText(coupon.messageTitle);
    validTill->SetText("Valid till " + coupon.validTill);
    // Without a picture the image keeps the one it already has.
    if (item) Item->SetPicture(item);
    // Both texts are captured by value, so a later tap doesn't need `coupon`, which is only a
    // reference here.
    const auto showMessage = [header = coupon.messageTitle, text = coupon.message] {
        AlertView::ShowPopupWithOneOption(header, text);
    };
    Self()->Get<Button>()->SetOnClick({this, showMessage});
}

}  // namespace strivix
