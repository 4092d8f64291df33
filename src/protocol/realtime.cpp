/*
 * Turns received bytes into a message, checking their length before any JSON is parsed.
 */
#include "protocol/realtime.h"

namespace strivix::protocol {

std::optional<RelayMessage> RelayMessage::Decode(std::string_view bytes) {
    return bytes.size() <= kMaxMessageBytes ? engine::FromJsonText<RelayMessage>(bytes) : std::nullopt;
}

}  // namespace strivix::protocol
