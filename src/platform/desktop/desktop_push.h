#pragma once

#include <string>

#include "engine/scene/service_channel.h"
#include "platform/desktop/steering.h"
#include "platform/push_messaging.h"

namespace strivix::platform {

/// No message reaches a desktop. It still reports itself available, since analytics and remote config wait for that.
class DesktopPush final : public PushMessaging {
public:
    DesktopPush(const Steering& steering, std::string deviceId) : steering_(steering), deviceId_(std::move(deviceId)) {}

    void CheckDependencies(engine::Callback<PushDependencyStatus> onDone) override;
    std::string ApplicationId() const override { return "1:0:desktop:local"; }
    void RequestToken(engine::Callback<const std::optional<std::string>&> onDone) override;
    void DeleteToken(engine::Callback<bool> onDone) override;

    /// As if the message had been pushed to this device.
    void Receive(PushMessage message);

private:
    const Steering& steering_;
    std::string deviceId_;
    int deletedTokens_ = 0;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform
