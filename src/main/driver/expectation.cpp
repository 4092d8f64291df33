/*
 * Parses a condition on one of the game's reports and tests it on demand. The report is built anew
 * for each test, so the same expectation can be asked again as frames go by. Holds and Fail both
 * read through Actual, where a missing value and a null look alike.
 */
#include "main/driver/expectation.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/text.h"
#include "main/driver/driver.h"
#include "main/driver/game_reports.h"
#include "main/driver/screen_report.h"

namespace strivix {

using namespace engine;

namespace {

// In the order of the names given to Choice in the constructor: "match" is the second of both.
constexpr std::array kReports{&ScreenReport, &MatchReport, &SaveReport, &RemindersReport};
constexpr size_t kLongestQuote = 1500;

/// Equal, where a text that a script names in English may stand in the player's language.
bool Same(const Json& actual, const Json& wanted) {
    if (actual == wanted) return true;
    if (!actual.IsString() || !wanted.IsString()) return false;
    const std::vector<std::string> texts = InEveryLanguage(wanted.AsString());
    return std::ranges::find(texts, actual.AsString()) != texts.end();
}

/// Whether `wanted` is part of a text, or is found at any depth of an array or object.
bool Contains(const Json& whole, const Json& wanted) {
    // Members are compared whole: {"id": 3} is found in {"id": 3, "title": "x"}, but a nested
    // object must match entirely.
    const auto hasMember = [&](const Json::Member& member) { return Same(whole[member.key], member.value); };
    if (Same(whole, wanted)) return true;
    if (whole.IsString()) {
        // A number is not looked for inside a text: 3 is not part of "30".
        if (!wanted.IsString()) return false;
        return std::ranges::any_of(InEveryLanguage(wanted.AsString()),
                                   [&](const std::string& text) { return ContainsIgnoreCase(whole.AsString(), text); });
    }
    // An empty object has no member to fail on, so it is found in any object.
    if (whole.IsObject() && wanted.IsObject() && std::ranges::all_of(wanted.Members(), hasMember)) return true;
    return std::ranges::any_of(whole.Items(), [&](const Json& item) { return Contains(item, wanted); }) ||
           std::ranges::any_of(whole.Members(), [&](const auto& member) { return Contains(member.value, wanted); });
}

}  // namespace

// Each initialiser takes the next words of the line, so the members must stay declared in this
// order. The relation is cast from its place in the list, which must follow the enum: ">=" is
// index 5, AtLeast.
Expectation::Expectation(Arguments& arguments)
    : report_(kReports[arguments.Choice({"screen", "match", "save", "reminders"})]),
      pointer_(arguments.Word()),
      relation_(Relation(arguments.Choice({"==", "!=", "<", "<=", ">", ">=", "contains", "lacks", "size"}))),
      wanted_(arguments.Value()) {}

Json Expectation::Actual() const {
    const Json report = report_();
    const Json* value = report.FindPointer(pointer_);
    // Copied out, because the pointer leads into the local report.
    return value != nullptr ? *value : Json();
}

// A pointer that leads nowhere satisfies only "== null", so that a slip of the pen cannot pass.
bool Expectation::Holds() const {
    const Json actual = Actual();
    // Even "!=" and "lacks" fail here, so "!= null" holds just when a value is there.
    if (actual.IsNull()) return relation_ == Relation::Equal && wanted_.IsNull();
    // Without two numbers all four orderings are false, so "<" failing does not imply ">=".
    const bool numbers = actual.IsNumber() && wanted_.IsNumber();
    switch (relation_) {
        case Relation::Equal: return Same(actual, wanted_);
        case Relation::Unequal: return !Same(actual, wanted_);
        case Relation::Less: return numbers && actual.AsNumber() < wanted_.AsNumber();
        case Relation::AtMost: return numbers && actual.AsNumber() <= wanted_.AsNumber();
        case Relation::Greater: return numbers && actual.AsNumber() > wanted_.AsNumber();
        case Relation::AtLeast: return numbers && actual.AsNumber() >= wanted_.AsNumber();
        case Relation::Contains: return Contains(actual, wanted_);
        case Relation::Lacks: return !Contains(actual, wanted_);
        // Counts array items only; an object or a text fails whatever the number.
        case Relation::Size: return actual.IsArray() && wanted_ == Json(actual.Items().size());
    }
    return false;
}

// Reads the report again, so it quotes the value at the time of failing, cut to kLongestQuote.
void Expectation::Fail() const {
    throw CommandFailure(fmt::format("{} is {}", pointer_, TruncateUtf16(Actual().Dump(), kLongestQuote)));
}

}  // namespace strivix
