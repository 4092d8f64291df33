#pragma once

#include <filesystem>

#include "processes/child_process.h"

namespace strivix {

/// A certificate for 127.0.0.1 and its key, made in `folder`, for a server's `--cert` and `--key`.
struct TestCertificate {
    std::string certificate;
    std::string key;

    explicit TestCertificate(const std::filesystem::path& folder);
    /// The arguments that serve it.
    std::vector<std::string> Arguments() const { return {"--cert", certificate, "--key", key}; }
};

/// A real strivix-server on the ports that the system gives it.
class ServerProcess : public ChildProcess {
public:
    /// Returns once it listens. Throws if it ends instead. With `openFiles`, it may open no more files than that.
    explicit ServerProcess(std::vector<std::string> arguments, Errors errors = Errors::Shown, int openFiles = 0);
    /// Runs it expecting it to refuse to start, and returns what it wrote to its standard error. Fails the test if it
    /// starts or ends well.
    static std::string Refusal(std::vector<std::string> arguments);

    const std::string& Url() const { return url_; }
    /// Where its relay listens, which is the port that players are told unless `--public-relay-port` names another.
    int RelayPort() const { return relayPort_; }

private:
    std::string url_;
    int relayPort_ = 0;
};

}  // namespace strivix
