#include "legacy/tools/osc_loopback_check.h"

#include "engine/core/log.h"
#include "engine/scene/description.h"
#include "legacy/zy/zy_osc_message.h"

namespace strivix {

ENGINE_COMPONENT(OscLoopbackCheck);

void OscLoopbackCheck::Describe(Description& description) {
    ENGINE_FIELDS(description, server, client, address, message);
}

void OscLoopbackCheck::OnStart() {
    if (!server || !client) return LogWarning("The check needs a server and a client");
    // On the worker thread: only the log, which any thread may write.
    server->SetDataReceived([this](const UdpEndPoint& sender, const std::vector<std::uint8_t>& data) {
        LogInfo("Received {} bytes from {}:{}, message {}", data.size(), sender.address, sender.port, ++received);
    });
    server->Open();
    if (!server->IsUdpStarted() || !client->Open("127.0.0.1", server->Port())) return;
    CallEvery(0, 1, [this] { Send(); });
}

void OscLoopbackCheck::Send() {
    const StringMessage sent(address, message);
    client->Send(sent.ToOSC().Serialise());
    LogInfo("Sent {}", sent.ToString());
}

void OscLoopbackCheck::OnDestroy() {
    if (server) server->Close();
}

}  // namespace strivix
