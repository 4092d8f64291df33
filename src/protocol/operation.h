#pragma once

#include <concepts>
#include <string_view>

#include "engine/json/record.h"

namespace strivix::protocol {

/// A request record names its operation (`POST /api/<kName>`) and the record that answers it.
template <class T>
concept Operation = requires {
    { T::kName } -> std::convertible_to<std::string_view>;
    typename T::Result;
};

/// The answer of an operation that has nothing to tell but that it was done, durably.
struct Done {
    ENGINE_RECORD()
};

}  // namespace strivix::protocol
