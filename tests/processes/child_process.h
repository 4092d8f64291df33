#pragma once

#include <sys/types.h>

#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace strivix {

#if __has_feature(address_sanitizer)
// The sanitizer keeps freed memory in quarantine, and shadows all of it: a process's size says nothing of its own.
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

/// One of the project's programs, with pipes to its standard input and output. It ends with this object, or with the
/// test's process.
class ChildProcess {
public:
    /// Where the program's standard error goes.
    enum class Errors { Shown, Kept };

    /// With `openFiles`, the program may open no more files than that, as on a system that allows it no more.
    ChildProcess(const std::string& program, std::vector<std::string> arguments, Errors errors = Errors::Shown,
                 int openFiles = 0);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Write(std::string_view text);
    /// Waits for it. Empty once the program has ended.
    std::string ReadLine();
    /// Sends the signal and returns the status that `waitpid` gives.
    int Stop(int signal);
    /// Waits for it to end by itself and returns its status.
    int Wait();
    /// Its memory as the system counts it, in bytes: what it holds now, and the most that it has held.
    struct Memory {
        std::size_t resident = 0, peak = 0;
    };
    Memory MemoryInUse() const;
    /// With `Errors::Kept`: what it has written to its standard error so far, and once it has ended, all of it.
    std::string KeptErrors();

private:
    void KeepErrors(int descriptor);

    pid_t pid_ = 0;
    int input_ = -1, output_ = -1;
    std::mutex errorsMutex_;
    std::string errors_;
    std::jthread errorReader_;
};

}  // namespace strivix
