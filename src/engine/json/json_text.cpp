// The only file that sees the JSON library.
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/json.h"
#include "engine/json/json_limits.h"

namespace engine {
namespace {

using Library = nlohmann::ordered_json;

class Builder final : public nlohmann::json_sax<Library> {
public:
    explicit Builder(JsonLimits limits) : limits_(limits) {}

    Json root;
    std::string error;

    // Returning false from any of these callbacks stops the parse.
    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool number_unsigned(uint64_t value) override {
        // `Json` holds signed integers, so 9223372036854775808, one past the largest, becomes a
        // double instead of wrapping to a negative number.
        return value <= std::numeric_limits<int64_t>::max() ? Add(value) : Add(static_cast<double>(value));
    }

    bool key(std::string& text) override {
        // Kept until `Place` uses it. A nested object cannot overwrite it, since opening that
        // object has already moved it out.
        key_ = std::move(text);
        return true;
    }

    bool parse_error(size_t, const std::string&, const Library::exception& cause) override {
        const std::string_view text = cause.what();
        error = text.substr(text.find("] ") + 2);  // Drops the library's own error number.
        return false;
    }

private:
    Json& Place(Json value) {
        if (open_.empty()) return root = std::move(value);
        Json& parent = *open_.back();
        if (parent.IsArray()) return parent.Append(std::move(value));
        // Adds without looking for the key, so duplicate members are all kept, in order.
        return parent.EditMembers().emplace_back(Json::Member{std::move(key_), std::move(value)}).value;
    }

    bool Add(Json value) {
        if (!Count()) return false;
        Place(std::move(value));
        return true;
    }

    bool Open(Json container) {
        if (open_.size() == limits_.depth) {
            error = fmt::format("nested too deeply, past {} levels", limits_.depth);
            return false;
        }
        if (!Count()) return false;
        // The pointer stays good because only the innermost container grows, so no array that
        // holds an open container is reallocated.
        open_.push_back(&Place(std::move(container)));
        return true;
    }

    bool Count() {
        // Containers count as values and keys do not: [1,2] makes three.
        if (++values_ <= limits_.values) return true;
        error = fmt::format("more than {} values", limits_.values);
        return false;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    const JsonLimits limits_;
    std::size_t values_ = 0;
    std::vector<Json*> open_;
    std::string key_;
};

Library ToLibrary(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Comes before the test for numbers, so large integers keep all their digits.
    if (json.IsInteger()) return json.AsInteger();
    // JSON has no NaN or infinity, and the library would write null for them.
    if (json.IsNumber()) return std::isfinite(json.AsNumber()) ? json.AsNumber() : 0.0;
    if (json.IsString()) return json.AsString();
    if (json.IsNull()) return nullptr;
    Library container = json.IsArray() ? Library::array() : Library::object();
    for (const Json& item : json.Items()) container.push_back(ToLibrary(item));
    // `emplace` leaves a key that is already there, so the first of duplicate members is the one
    // written.
    for (const auto& [key, value] : json.Members()) container.emplace(key, ToLibrary(value));
    return container;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    return ParseWithin(text, {}, error);
}

std::optional<Json> ParseWithin(std::string_view text, const JsonLimits& limits, std::string* error) {
    Builder builder(limits);
    // Text left over after the value is an error too.
    if (Library::sax_parse(text, &builder)) return std::move(builder.root);
    if (error != nullptr) *error = std::move(builder.error);
    return std::nullopt;
}

std::string Json::Dump(int indent) const {
    // The library takes 0 as line breaks without blanks, so -1 asks for a single line. Invalid
    // UTF-8 is replaced, where the library's default would throw.
    return ToLibrary(*this).dump(indent > 0 ? indent : -1, ' ', false, Library::error_handler_t::replace);
}

}  // namespace engine
