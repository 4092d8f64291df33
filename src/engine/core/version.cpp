/*
 * Reads and writes dotted version numbers, with kAbsent marking the parts that were not given.
 */
#include "engine/core/version.h"

#include <array>

#include "engine/core/format.h"
#include "engine/core/text.h"

namespace engine {

std::optional<Version> Version::Parse(std::string_view text) {
    std::array numbers = {kAbsent, kAbsent, kAbsent, kAbsent};
    const std::vector<std::string> pieces = Split(text, '.');
    if (pieces.size() < 2 || pieces.size() > numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // An unreadable piece becomes kAbsent, which is negative, so the one test below rejects
        // "1.x", "1..2" and "1.-2" alike.
        numbers[i] = ParseInt(pieces[i]).value_or(kAbsent);
        if (numbers[i] < 0) return std::nullopt;
    }
    return Version{numbers[0], numbers[1], numbers[2], numbers[3]};
}

std::string Version::ToString() const {
    std::string text = ToText(major);
    // Absent parts are left out, so 1.2 does not turn into 1.2.0, which compares as a different
    // version.
    for (const int number : {minor, build, revision}) {
        if (number != kAbsent) text += "." + ToText(number);
    }
    return text;
}

}  // namespace engine
