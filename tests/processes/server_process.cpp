#include "processes/server_process.h"

#include <stdexcept>

namespace strivix {
namespace {

std::vector<std::string> OnAFreePort(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"--listen", "127.0.0.1:0"});
    return arguments;
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments)
    : ChildProcess("strivix-server", OnAFreePort(std::move(arguments))) {
    const std::string greeting = ReadLine();
    url_ = greeting.substr(greeting.rfind(' ') + 1);
    if (url_.empty()) throw std::runtime_error("strivix-server did not start");
}

}  // namespace strivix
