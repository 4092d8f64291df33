#pragma once

#include "processes/child_process.h"

namespace strivix {

/// A real strivix-server on a free port.
class ServerProcess : public ChildProcess {
public:
    /// Returns once it listens. Throws if it ends instead.
    explicit ServerProcess(std::vector<std::string> arguments);

    const std::string& Url() const { return url_; }

private:
    std::string url_;
};

}  // namespace strivix
