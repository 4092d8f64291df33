#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace strivix {

/// One row of a table of cases, each a step run on its fixture, shown by its name in failures and in the test's name.
template <class Fixture>
struct NamedCase {
    const char* name;
    void (*run)(Fixture& test);

    friend void PrintTo(const NamedCase& row, std::ostream* out) { *out << row.name; }
};

/// Names each test of a table of `NamedCase` rows after its row.
inline constexpr auto kNameOfCase = [](const auto& info) { return std::string(info.param.name); };

}  // namespace strivix
