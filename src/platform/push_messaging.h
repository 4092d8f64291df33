#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/json/record.h"

namespace strivix::platform {

ENGINE_ENUM(PushDependencyStatus, Available, Unavailable)

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
        ENGINE_RECORD(title, body)
    };

    std::string sender;
    std::optional<Notification> notification;  // none in a data message
    bool openedFromTray = false;
    ENGINE_RECORD(sender, notification, openedFromTray)
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    virtual void CheckDependencies(engine::Callback<PushDependencyStatus> onDone) = 0;
    /// Four parts joined by ":", of which the last names the environment.
    virtual std::string ApplicationId() const = 0;
    /// Answers nothing if the request failed. The token is a secret: never log it.
    virtual void RequestToken(engine::Callback<const std::optional<std::string>& /*token*/> onDone) = 0;
    virtual void DeleteToken(engine::Callback<bool /*deleted*/> onDone) = 0;

    engine::Event<const PushMessage&> onMessage;
};

}  // namespace strivix::platform
