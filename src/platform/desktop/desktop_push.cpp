/*
 * Imitates push messaging from the steering, with outcomes fixed when a call is made and delivered
 * through the channel.
 */
#include "platform/desktop/desktop_push.h"

#include <fmt/format.h>

#include "engine/core/crypto.h"

namespace strivix::platform {

void DesktopPush::CheckDependencies(engine::Callback<PushDependencyStatus> onDone) {
    const auto status = steering_.pushAvailable ? PushDependencyStatus::Available : PushDependencyStatus::Unavailable;
    channel_.Request([status] { return status; }, onDone);
}

void DesktopPush::RequestToken(engine::Callback<const std::optional<std::string>&> onDone) {
    std::optional<std::string> token;
    // The same device gets the same token until a deletion raises the count: "push <id> 0" is
    // hashed at first, "push <id> 1" after one deletion.
    if (!steering_.pushTokenFails) token = engine::HashToHex(fmt::format("push {} {}", deviceId_, deletedTokens_));
    channel_.Request([token] { return token; }, onDone);
}

void DesktopPush::DeleteToken(engine::Callback<bool> onDone) {
    const bool deleted = !steering_.pushTokenFails;
    // A failed deletion leaves the count, and so the token, unchanged.
    if (deleted) ++deletedTokens_;
    channel_.Request([deleted] { return deleted; }, onDone);
}

void DesktopPush::Receive(PushMessage message) {
    channel_.Answer({engine::kNoOwner, [this, message = std::move(message)] { onMessage.Raise(message); }});
}

}  // namespace strivix::platform
