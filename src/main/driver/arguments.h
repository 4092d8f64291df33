#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace strivix {

/// A visible text, written in double quotes, or the end of an object's path.
struct Target {
    std::string name;
    bool isText = false;
};

/// The words of one command, taken in order. Asking for one that is missing or malformed fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    bool AtEnd() const;
    std::string Word();
    Target NextTarget();
    double Number();
    double Number(double fallback) { return AtEnd() ? fallback : Number(); }
    /// The place among `choices` of the next word.
    size_t Choice(std::initializer_list<std::string_view> choices);
    bool OnOrOff() { return Choice({"off", "on"}) == 1; }
    /// JSON without blanks outside its texts; any other word is a text.
    engine::Json Value();
    /// The rest of the line as it stands.
    std::string Rest();

private:
    std::string_view Token();

    std::string_view rest_;
};

}  // namespace strivix
