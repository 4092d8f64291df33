/*
 * Cuts a command line into words and reads each as the kind that the caller asks for. Every reader
 * but Rest goes through Token, which shortens the remaining line, so the order of calls is the
 * order of the words.
 */
#include "main/driver/arguments.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "main/driver/driver.h"

namespace strivix {

using namespace engine;

bool Arguments::AtEnd() const {
    return IsBlank(rest_);
}

std::string_view Arguments::Token() {
    if (AtEnd()) throw CommandFailure("an argument is missing");
    rest_.remove_prefix(rest_.find_first_not_of(" \t"));
    size_t length = 0;
    // A blank inside quotes does not end the word, and a backslash takes the next character along,
    // so an escaped quote closes nothing. From `"a b" 3` it takes five characters, quotes
    // included.
    for (bool quoted = false; length < rest_.size() && (quoted || rest_[length] != ' '); ++length) {
        if (rest_[length] == '"') quoted = !quoted;
        if (rest_[length] == '\\' && length + 1 < rest_.size()) ++length;
    }
    const std::string_view token = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return token;
}

std::string Arguments::Word() {
    return NextTarget().name;
}

Target Arguments::NextTarget() {
    const std::string_view token = Token();
    // The quotes are still there, and tell a text from a path.
    if (!token.starts_with('"')) return {std::string(token), false};
    const std::optional<Json> text = Json::Parse(token);
    if (!text) throw CommandFailure(fmt::format("malformed text {}", token));
    return {text->AsString(), true};
}

double Arguments::Number() {
    const Json value = Value();
    if (!value.IsNumber()) throw CommandFailure(fmt::format("expected a number, found {}", value.Dump()));
    return value.AsNumber();
}

size_t Arguments::Choice(std::initializer_list<std::string_view> choices) {
    const auto choice = std::ranges::find(choices, Token());
    if (choice == choices.end()) throw CommandFailure(fmt::format("expected {}", fmt::join(choices, " or ")));
    return choice - choices.begin();
}

Json Arguments::Value() {
    const std::string_view token = Token();
    // A word that is not JSON becomes a text: `12` gives a number, `goals` a string.
    return Json::Parse(token).value_or(token);
}

std::string Arguments::Rest() {
    // This empties the line, so AtEnd then holds.
    return Trim(std::exchange(rest_, {}));
}

}  // namespace strivix
