#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// Thrown by following an empty Ref or Shared.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// `accessor` is the signature of the function that was called; it names the missing type.
[[noreturn]] void ThrowMissingReference(std::string_view accessor);

/// A callback that was abandoned because it threw.
struct Fault {
    std::string during;
    std::string message;
};

/// Logs, counts and reports the exception being handled. Call it from a catch block.
void ReportCurrentException(std::string_view during) noexcept;

/// The number of faults since the process began.
int FaultCount();

/// Sets the one listener (the crash reporter) that hears of every fault; pass {} to remove it.
void SetFaultListener(std::function<void(const Fault&)> listener);

/// Runs `call` where the engine hands control to the game: an exception abandons that call alone.
/// Returns whether it ran to its end.
template <class Call>
bool Guarded(std::string_view during, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportCurrentException(during);
        return false;
    }
}

}  // namespace engine
