/*
 * Starts a helper program that lies beside the running test and talks to it through pipes on its
 * standard streams. Error output, if kept, is gathered by a thread until the program closes it. A
 * pid of 0 means that the program has been waited for.
 */
#include "processes/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <utility>

namespace strivix {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments, Errors errors,
                           int openFiles) {
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    // These pointers lead into the argument strings, so the list must not change before execv.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> input{}, output{}, error{-1, -1};
    const bool kept = errors == Errors::Kept;
    // Close-on-exec keeps the spare pipe ends out of the program, which could otherwise hold its
    // own input open and never see its end. The copies made by dup2 do not carry the flag.
    if (pipe2(input.data(), O_CLOEXEC) != 0 || pipe2(output.data(), O_CLOEXEC) != 0 ||
        (kept && pipe2(error.data(), O_CLOEXEC) != 0) || (pid_ = fork()) < 0) {
        throw std::runtime_error("cannot start " + program);
    }
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        if (kept) dup2(error[1], STDERR_FILENO);
        const rlimit files{.rlim_cur = static_cast<rlim_t>(openFiles), .rlim_max = static_cast<rlim_t>(openFiles)};
        if (openFiles > 0) setrlimit(RLIMIT_NOFILE, &files);
        execv(argv[0], argv.data());
        // Skips the exit handlers and buffers copied from the test process.
        _exit(EXIT_FAILURE);
    }
    close(input[0]);
    // Without this, reading would never meet the end of the output.
    close(output[1]);
    input_ = input[1];
    output_ = output[0];
    if (kept) {
        close(error[1]);
        errorReader_ = std::jthread([this, descriptor = error[0]] { KeepErrors(descriptor); });
    }
}

// Reads on its own thread, so that a program that writes much never waits for the test.
void ChildProcess::KeepErrors(int descriptor) {
    std::array<char, 4096> buffer{};
    for (ssize_t size = 0; (size = read(descriptor, buffer.data(), buffer.size())) > 0;) {
        const std::scoped_lock lock(errorsMutex_);
        errors_.append(buffer.data(), static_cast<std::size_t>(size));
    }
    close(descriptor);
}

ChildProcess::Memory ChildProcess::MemoryInUse() const {
    constexpr std::size_t kKiB = 1024;
    Memory memory;
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    for (std::string line; std::getline(status, line);) {
        const auto kibibytes = [&] { return std::stoull(line.substr(line.find(':') + 1)) * kKiB; };
        if (line.starts_with("VmRSS:")) memory.resident = kibibytes();
        if (line.starts_with("VmHWM:")) memory.peak = kibibytes();
    }
    return memory;
}

ChildProcess::~ChildProcess() {
    // Killing the program also closes its error pipe, which lets the reader thread finish and be
    // joined.
    if (pid_ > 0) Stop(SIGKILL);
    close(input_);
    close(output_);
}

void ChildProcess::Write(std::string_view text) {
    if (write(input_, text.data(), text.size()) != std::ssize(text))
        throw std::runtime_error("the program is not reading");
}

std::string ChildProcess::ReadLine() {
    std::string line;
    // Reads single bytes so that nothing after the newline is lost to the next call.
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

int ChildProcess::Stop(int signal) {
    if (pid_ > 0) kill(pid_, signal);
    return Wait();
}

int ChildProcess::Wait() {
    int status = -1;
    // Clearing the pid means that a second call returns -1 and no later signal can hit a process
    // that reuses the number.
    if (pid_ > 0) waitpid(std::exchange(pid_, 0), &status, 0);
    return status;
}

std::string ChildProcess::KeptErrors() {
    // Once the program has been waited for, joining makes the text complete; before that, this
    // returns what has arrived so far.
    if (pid_ == 0 && errorReader_.joinable()) errorReader_.join();
    const std::scoped_lock lock(errorsMutex_);
    return errors_;
}

}  // namespace strivix
