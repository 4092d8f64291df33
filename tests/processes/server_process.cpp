#include "processes/server_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace strivix {
namespace {

std::vector<std::string> OnAFreePort(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--listen", "127.0.0.1:0"});
    return arguments;
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments, Errors errors)
    : ChildProcess("strivix-server", OnAFreePort(std::move(arguments)), errors) {
    const std::string greeting = ReadLine();
    url_ = greeting.substr(greeting.rfind(' ') + 1);
    if (url_.empty()) throw std::runtime_error("strivix-server did not start");
}

std::string ServerProcess::Refusal(std::vector<std::string> arguments) {
    ChildProcess server("strivix-server", OnAFreePort(std::move(arguments)), Errors::Kept);
    const std::string greeting = server.ReadLine();
    const int status = greeting.empty() ? server.Wait() : server.Stop(SIGKILL);
    EXPECT_EQ(greeting, "") << "it started";
    EXPECT_NE(status, 0);
    return server.KeptErrors();
}

}  // namespace strivix
