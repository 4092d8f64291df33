/*
 * Declares permissions that both read and change a shared Steering, so a grant made here shows to
 * whatever else reads that object.
 */
#pragma once

#include "engine/scene/service_channel.h"
#include "platform/desktop/steering.h"
#include "platform/permissions.h"

namespace strivix::platform {

/// A desktop asks nobody. A grant is remembered in the steering.
class DesktopPermissions final : public Permissions {
public:
    explicit DesktopPermissions(Steering& steering) : steering_(steering) {}

    bool IsGranted(std::string_view permission) const override;
    PermissionAnswer Request(std::string_view permission) override;
    void RequestAsync(std::string_view permission, engine::Callback<PermissionAnswer> onAnswer) override;
    bool AreNotificationsEnabled() const override { return IsGranted(kNotificationPermission); }
    void OpenSettings() override;

private:
    // Not const, since Request() adds grants to it. Held by reference, so it must outlive this
    // object.
    Steering& steering_;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform
