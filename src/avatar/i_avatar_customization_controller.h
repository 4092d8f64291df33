#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

/// Keeps the player's items consistent, and knows what they add to the character's stats.
class IAvatarCustomizationController : public IControllerBase {
public:
    // The equipped items' bonuses, in percentage points: 0..100.
    virtual float DashImpact() const = 0;
    virtual float ShootImpact() const = 0;
    virtual float SpeedImpact() const = 0;

    // Whether items were withdrawn from the player, and the coins paid for them, until the player has been told.
    virtual bool GetItemsRemoved() const = 0;
    virtual int GetItemsRemovedValue() const = 0;
    virtual void SetItemsRemoves(bool value) = 0;

    /// Repairs the owned items against the catalogue.
    virtual void ItemSecurity() = 0;
    /// Schedules the reminder of items that can be unlocked.
    virtual void ItemNotification() = 0;
};

}  // namespace strivix
