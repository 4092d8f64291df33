/*
 * Reduces a type's runtime name to its bare class name.
 */
#include "app/utilities/mono_singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace strivix {

std::string PlainTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Without a colon, npos + 1 wraps to 0 and keeps everything.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace strivix
