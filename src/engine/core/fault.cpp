#include "engine/core/fault.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

std::atomic<int> faultCount = 0;
std::function<void(const Fault&)> faultListener;

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

/// The function around `address`, without its parameters; empty if the program does not export it.
std::string FunctionAt(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_sname == nullptr) return {};
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr), &std::free);
    const std::string_view signature = name ? name.get() : info.dli_sname;
    return std::string(signature.substr(0, signature.find('(')));
}

/// The innermost callers outside the engine's own plumbing, since the type alone rarely says where to look.
std::string Callers() {
    constexpr int kShown = 4;
    std::array<void*, 24> frames{};
    const int depth = backtrace(frames.data(), frames.size());
    std::string text;
    for (int i = 0, shown = 0; i < depth && shown < kShown; ++i) {
        const std::string function = FunctionAt(frames[i]);
        if (function.empty() || function.starts_with("engine::") || function.find("std::") != std::string::npos) {
            continue;
        }
        text += (shown++ == 0 ? " in " : " < ") + function;
    }
    return text;
}

}  // namespace

void ThrowMissingReference(std::string_view accessor) {
    constexpr std::string_view kTypeMarker = "[T = ";
    if (const size_t marker = accessor.find(kTypeMarker); marker != std::string_view::npos) {
        accessor = accessor.substr(marker + kTypeMarker.size());
        accessor.remove_suffix(1);
    }
    throw MissingReference(fmt::format("missing {}{}", accessor, Callers()));
}

void ReportCurrentException(std::string_view during) noexcept {
    const Fault fault{std::string(during), CurrentExceptionText()};
    ++faultCount;
    LogError("Abandoned {}: {}", fault.during, fault.message);
    try {
        if (faultListener) faultListener(fault);
    } catch (...) {
        LogError("The fault could not be reported: {}", CurrentExceptionText());
    }
}

int FaultCount() {
    return faultCount;
}

void SetFaultListener(std::function<void(const Fault&)> listener) {
    faultListener = std::move(listener);
}

}  // namespace engine
