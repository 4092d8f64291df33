#pragma once

#include "app/records/enums.h"
#include "avatar/i_avatar_customization_controller.h"

namespace strivix {

class IPlayfabDataProvider;
struct PlayerAvatarInventoryDetails;

/// Initialised again whenever the main menu is built. It keeps nothing of the menu, so a match can ask it too.
class AvatarCustomizationController final : public Tracked, public IAvatarCustomizationController {
public:
    void Initialize(IControllerManager* controllerManager) override;

    float DashImpact() const override { return Impact(Perfromance::Dash); }
    float ShootImpact() const override { return Impact(Perfromance::Shoot); }
    float SpeedImpact() const override { return Impact(Perfromance::Speed); }

    bool GetItemsRemoved() const override { return _itemsRemoved; }
    int GetItemsRemovedValue() const override { return _itemsRemovedValue; }
    void SetItemsRemoves(bool value) override;

    void ItemSecurity() override;
    void ItemNotification() override;

private:
    IPlayfabDataProvider& Provider() const;
    float Impact(Perfromance stat) const;
    int FirstStarterItem(ViewSlot slot) const;

    void Withdraw(PlayerAvatarInventoryDetails record);
    void TakeOff(int itemId);
    void AddMissingRecords();
    void FinishGuidanceOfAnUpgrade();
    void ResetToStarterOutfit();
    void InitializeStatsPanel();

    IControllerManager* controllerManager = nullptr;
    std::string playerId;  ///< Whom the two fields below are about.
    bool _itemsRemoved = false;
    int _itemsRemovedValue = 0;  ///< Coins.
};

}  // namespace strivix
