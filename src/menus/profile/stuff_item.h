#pragma once

#include "app/common.h"

namespace strivix {

struct NotificationMessage;

/// A claimed coupon in the profile. A tap shows its message again.
class StuffItem final : public Component {
public:
    /// The coupon's texts are shown as they are stored.
    void SetData(const NotificationMessage& coupon, const Picture& item);

    void Describe(Description& description) override;

private:
    Ref<Label> title, validTill;
    Ref<Image> Item;
};

}  // namespace strivix
