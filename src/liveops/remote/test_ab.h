#pragma once

#include <string_view>

namespace strivix {

/// The values of remote configuration.
class TestAB {
public:
    static bool HasKey(std::string_view key) { return false; }  // PENDING
    static int GetInt(std::string_view key, int defaultValue) { return defaultValue; }  // PENDING
};

}  // namespace strivix
