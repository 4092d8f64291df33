/*
 * Starts strivix-server as a child process and learns from its first two output lines where it
 * listens. The order matters: the URL comes on the first line and the relay port on the second,
 * and each is that line's last word.
 */
#include "processes/server_process.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace strivix {
namespace {

std::vector<std::string> OnAFreePort(std::vector<std::string> arguments) {
    // Port 0 lets the system pick a free port, so servers running side by side do not clash.
    arguments.insert(arguments.begin(), {"--listen", "127.0.0.1:0"});
    return arguments;
}

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& folder)
    : certificate(folder / "cert.pem"), key(folder / "key.pem") {
    const std::string command = fmt::format(
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=IP:127.0.0.1 "
        "-out '{}' -keyout '{}' 2>/dev/null",
        certificate, key);
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl could not make a certificate");
}

ServerProcess::ServerProcess(std::vector<std::string> arguments, Errors errors, int openFiles)
    : ChildProcess("strivix-server", OnAFreePort(std::move(arguments)), errors, openFiles) {
    const std::string greeting = ReadLine();
    // Without a space, rfind gives npos and npos + 1 wraps to 0, so an empty line stays empty.
    url_ = greeting.substr(greeting.rfind(' ') + 1);
    if (url_.empty()) throw std::runtime_error("strivix-server did not start");
    const std::string relay = ReadLine();
    relayPort_ = std::atoi(relay.substr(relay.rfind(' ') + 1).c_str());
    if (relayPort_ <= 0) throw std::runtime_error("strivix-server named no relay port: " + relay);
}

std::string ServerProcess::Refusal(std::vector<std::string> arguments) {
    ChildProcess server("strivix-server", OnAFreePort(std::move(arguments)), Errors::Kept);
    const std::string greeting = server.ReadLine();
    // An empty greeting means that it ended by itself, so its own status counts.
    const int status = greeting.empty() ? server.Wait() : server.Stop(SIGKILL);
    EXPECT_EQ(greeting, "") << "it started";
    EXPECT_NE(status, 0);
    return server.KeptErrors();
}

}  // namespace strivix
