#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// major.minor[.build[.revision]]. An absent part is lower than any that is present, so 1.2 comes before 1.2.0.
struct Version {
    static constexpr int kAbsent = -1;

    int major = 0;
    int minor = 0;
    int build = kAbsent;
    int revision = kAbsent;

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

}  // namespace engine
