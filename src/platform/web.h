#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "protocol/http.h"

namespace strivix::platform {

enum class WebOutcome {
    Success,
    ProtocolError,    // an answer with an error status
    ConnectionError,  // no answer, or a broken one
};

struct WebResult {
    WebOutcome outcome = WebOutcome::ConnectionError;
    int status = 0;
    std::string text;
};

/// Plain downloads. An address is an http or https URL, or a path from "/" on the game service's own host, such as
/// `protocol::kStatusFilePath`.
class Web {
public:
    virtual ~Web() = default;

    virtual void Get(std::string_view address, engine::Callback<const WebResult&> onDone) = 0;
    /// Holds up the frame: for diagnostics only.
    virtual WebResult GetBlocking(std::string_view address, std::chrono::milliseconds timeout) = 0;
};

}  // namespace strivix::platform
