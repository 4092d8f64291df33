#include "platform/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace strivix {
namespace {

std::string ReadLine(int descriptor) {
    std::string line;
    for (char c = 0; read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("strivix-server");
    arguments.insert(arguments.begin(), {program, "--listen", "127.0.0.1:0"});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> output{};
    if (pipe2(output.data(), O_CLOEXEC) != 0 || (pid_ = fork()) < 0) throw std::runtime_error("cannot start a process");
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(output[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(EXIT_FAILURE);
    }
    close(output[1]);
    const std::string greeting = ReadLine(output[0]);
    close(output[0]);
    url_ = greeting.substr(greeting.rfind(' ') + 1);
    if (!url_.empty()) return;
    Stop(SIGKILL);
    throw std::runtime_error("strivix-server did not start");
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) Stop(SIGKILL);
}

int ServerProcess::Stop(int signal) {
    int status = 0;
    kill(pid_, signal);
    waitpid(std::exchange(pid_, 0), &status, 0);
    return status;
}

}  // namespace strivix
