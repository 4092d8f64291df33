#pragma once

#include "avatar/i_avatar_customization_controller.h"

namespace strivix {

class AvatarCustomizationController final : public Tracked, public IAvatarCustomizationController {
public:
    // PENDING
    void Initialize(IControllerManager* controllerManager) override {}
    float DashImpact() const override { return {}; }
    float ShootImpact() const override { return {}; }
    float SpeedImpact() const override { return {}; }
    bool GetItemsRemoved() const override { return {}; }
    int GetItemsRemovedValue() const override { return {}; }
    void SetItemsRemoves(bool value) override {}
    void ItemSecurity() override {}
    void ItemNotification() override {}
};

}  // namespace strivix
