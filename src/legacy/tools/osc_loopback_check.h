#pragma once

#include <atomic>

#include "app/common.h"
#include "legacy/zy/zy_udp.h"

namespace strivix {

/// A developer's check of the messaging parts: the client sends an OSC message to the server on this machine once a
/// second, and each that arrives is logged with its size and sender.
class OscLoopbackCheck final : public Component {
public:
    void Describe(Description& description) override;

    Ref<ZyUdpServer> server;
    Ref<ZyUdpClient> client;
    std::string address = "/strivix/check";
    std::string message = "kick off";

private:
    void OnStart() override;
    void OnDestroy() override;
    void Send();

    std::atomic<int> received = 0;
};

}  // namespace strivix
