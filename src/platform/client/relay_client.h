#pragma once

#include <string>

#include "engine/scene/service_channel.h"
#include "platform/backend.h"
#include "platform/realtime.h"

namespace strivix::platform {

/// Reaches the relay of a strivix-server: fetches a ticket over the API, and shows it over UDP.
class RelayClient final : public Realtime {
public:
    RelayClient(Backend& backend, const std::string& serviceUrl);

    std::unique_ptr<RealtimeLink> Join(engine::Json properties) override;

private:
    class Link;

    Backend& backend_;
    std::string host_;
    engine::ServiceChannel slowWork_;  ///< Name look-ups, and goodbyes.
};

}  // namespace strivix::platform
