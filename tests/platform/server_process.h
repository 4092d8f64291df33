#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace strivix {

/// A real strivix-server on a free port. It ends with this object, or with the test's process.
class ServerProcess {
public:
    /// Returns once it listens. Throws if it ends instead.
    explicit ServerProcess(std::vector<std::string> arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    const std::string& Url() const { return url_; }
    /// Sends the signal and returns the status that `waitpid` gives.
    int Stop(int signal);

private:
    pid_t pid_ = 0;
    std::string url_;
};

}  // namespace strivix
