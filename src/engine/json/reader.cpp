/*
 * Collects what goes wrong while JSON is read into records. `Expected` words a mismatch by kind
 * and hands it to `Fail`, which puts the current place in front and stores it. Nothing is thrown,
 * so one read can gather several errors.
 */
#include "engine/json/reader.h"

#include <fmt/format.h>

#include "engine/json/json.h"

namespace engine {
namespace {

/// Never the value itself, which may be a secret.
std::string_view KindOf(const Json& json) {
    if (json.IsBool()) return "a boolean";
    if (json.IsNumber()) return "a number";
    if (json.IsString()) return "a text";
    if (json.IsArray()) return "an array";
    return json.IsObject() ? "an object" : "null";
}

}  // namespace

void Reader::Fail(std::string_view message) {
    const std::string place = Place();
    errors_.push_back(place.empty() ? std::string(message) : fmt::format("{}: {}", place, message));
}

void Reader::Expected(std::string_view what, const Json& found) {
    Fail(fmt::format("expected {}, found {}", what, KindOf(found)));
}

std::string Reader::Place() const {
    std::string text;
    for (const PlaceStep& step : place_) {
        // An empty name marks an index, so a member whose key is empty shows as [0].
        text += step.member.empty() ? fmt::format("[{}]", step.index)
                                    : fmt::format("{}{}", text.empty() ? "" : ".", step.member);
    }
    return text;
}

std::shared_ptr<void> Reader::LoadRecord(std::string_view key, const std::type_info&, RecordLoader) {
    // The key stands in as the value found, so the error reads "expected an object, found a text".
    Expected("an object", Json(key));
    return nullptr;
}

}  // namespace engine
