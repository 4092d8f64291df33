#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace strivix {

/// One of the project's programs, with pipes to its standard input and output. It ends with this object, or with the
/// test's process.
class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Write(std::string_view text);
    /// Waits for it. Empty once the program has ended.
    std::string ReadLine();
    /// Sends the signal and returns the status that `waitpid` gives.
    int Stop(int signal);

private:
    pid_t pid_ = 0;
    int input_ = -1, output_ = -1;
};

}  // namespace strivix
