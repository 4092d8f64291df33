#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

/// Equal to the bit, for what is kept until what it was worked out from changes: -0 is not 0, and a NaN is itself.
template <class T>
    requires std::is_trivially_copyable_v<T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
