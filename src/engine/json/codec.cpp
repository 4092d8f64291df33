/*
 * Converts plain values, vectors and colours to and from JSON, and holds the checks that the
 * integer and enum codecs share. A reader first tests the kind of value and reports a mismatch to
 * the Reader; for the plain types the target then keeps what it held. Vectors and colours share
 * ReadNumbers and WriteNumbers, where a string of letters names the members in order.
 */
#include "engine/json/codec.h"

#include <charconv>
#include <cmath>
#include <span>

#include <fmt/format.h>

namespace engine {
namespace {

/// Reads an array of at least `required` numbers, or an object with one letter of `axes` for each number.
void ReadNumbers(const Json& json, std::span<float> numbers, std::string_view axes, size_t required, Reader& reader) {
    // An object has no items, so this is 0 for it and the loop looks up each number by its letter.
    const size_t given = json.Items().size();
    if (!json.IsObject() && (given < required || given > numbers.size())) {
        return reader.Expected(fmt::format("{} numbers", numbers.size()), json);
    }
    for (size_t i = 0; i < numbers.size(); ++i) {
        const Json* number = i < given ? &json.Items()[i] : json.Find(axes.substr(i, 1));
        // A number that is not given keeps what the caller put there, which is how defaults and
        // old values survive.
        if (number != nullptr) ReadValue(*number, numbers[i], reader);
    }
}

Json WriteNumbers(std::span<const float> numbers, std::string_view axes) {
    Json json;
    for (size_t i = 0; i < numbers.size(); ++i) json.Set(axes.substr(i, 1), numbers[i]);
    return json;
}

template <glm::length_t N>
void ReadVector(const Json& json, glm::vec<N, float>& vector, Reader& reader) {
    std::array<float, N> numbers{};
    // A single number fills every axis. For any other value the fallback brings in the old
    // components, so {"y": 2} read over (1, 5, 3) gives (1, 2, 3).
    for (glm::length_t i = 0; i < N; ++i) numbers[i] = static_cast<float>(json.AsNumber(vector[i]));
    if (!json.IsNumber()) ReadNumbers(json, numbers, "xyzw", N, reader);
    for (glm::length_t i = 0; i < N; ++i) vector[i] = numbers[i];
}

// Splits "red/0.5" at the slash, looks up "red" and then replaces its alpha with 0.5.
void ReadNamedColor(std::string_view text, Color& color, Reader& reader) {
    const std::string_view name = text.substr(0, text.find('/'));
    const std::optional<Color> found = reader.FindColor(name);
    if (!found) return reader.Fail(fmt::format("unknown colour \"{}\"", name));
    color = *found;
    // Equal sizes mean there was no slash, and the colour keeps the alpha it was found with.
    if (name.size() == text.size()) return;
    if (std::from_chars(name.end() + 1, text.end(), color.a).ec != std::errc()) reader.Fail("unreadable alpha");
}

}  // namespace

void Codec<bool>::Read(const Json& json, bool& value, Reader& reader) {
    if (!json.IsBool()) return reader.Expected("true or false", json);
    value = json.AsBool();
}

Json Codec<bool>::Write(const bool& value) {
    return value;
}

void Codec<float>::Read(const Json& json, float& value, Reader& reader) {
    if (!json.IsNumber()) return reader.Expected("a number", json);
    // The slack lets the largest float make the round trip: its shortest decimal, 3.4028235e38, is
    // slightly above it when read as a double.
    if (std::abs(json.AsNumber()) > std::numeric_limits<float>::max() * (1 + 1e-7)) return reader.Fail("out of range");
    value = static_cast<float>(json.AsNumber());
}

Json Codec<float>::Write(const float& value) {
    return value;
}

void Codec<double>::Read(const Json& json, double& value, Reader& reader) {
    if (!json.IsNumber()) return reader.Expected("a number", json);
    value = json.AsNumber();
}

Json Codec<double>::Write(const double& value) {
    return value;
}

void Codec<std::string>::Read(const Json& json, std::string& value, Reader& reader) {
    if (!json.IsString()) return reader.Expected("a text", json);
    value = json.AsString();
}

Json Codec<std::string>::Write(const std::string& value) {
    return value;
}

// Any JSON fits, so nothing can be reported here.
void Codec<Json>::Read(const Json& json, Json& value, Reader&) {
    value = json;
}

Json Codec<Json>::Write(const Json& value) {
    return value;
}

void Codec<Vec2>::Read(const Json& json, Vec2& value, Reader& reader) {
    ReadVector(json, value, reader);
}

Json Codec<Vec2>::Write(const Vec2& value) {
    return WriteNumbers(std::array{value.x, value.y}, "xy");
}

void Codec<Vec3>::Read(const Json& json, Vec3& value, Reader& reader) {
    ReadVector(json, value, reader);
}

Json Codec<Vec3>::Write(const Vec3& value) {
    return WriteNumbers(std::array{value.x, value.y, value.z}, "xyz");
}

void Codec<Vec4>::Read(const Json& json, Vec4& value, Reader& reader) {
    ReadVector(json, value, reader);
}

Json Codec<Vec4>::Write(const Vec4& value) {
    return WriteNumbers(std::array{value.x, value.y, value.z, value.w}, "xyzw");
}

void Codec<Color>::Read(const Json& json, Color& value, Reader& reader) {
    if (json.IsString()) return ReadNamedColor(json.AsString(), value, reader);
    // Alpha starts at 1 instead of its old value, so a colour given by three numbers, or by an
    // object without "a", is opaque. The other channels keep their old values where an object
    // leaves them out.
    std::array channels{value.r, value.g, value.b, 1.0f};
    ReadNumbers(json, channels, "rgba", 3, reader);
    value = {channels[0], channels[1], channels[2], channels[3]};
}

Json Codec<Color>::Write(const Color& value) {
    return WriteNumbers(std::array{value.r, value.g, value.b, value.a}, "rgba");
}

// Returns a number within both limits, or reports why not and returns nothing, so that callers
// leave their target alone. A double such as 3.0 counts as whole.
std::optional<int64_t> ReadInteger(const Json& json, int64_t min, int64_t max, Reader& reader) {
    if (!json.IsNumber()) {
        reader.Expected("a whole number", json);
        return std::nullopt;
    }
    // A fraction is no whole number, however near: 1.5 read as 1 would store what nobody sent.
    if (!json.IsInteger() && std::trunc(json.AsNumber()) != json.AsNumber()) {
        reader.Fail(fmt::format("expected a whole number, found {}", json.AsNumber()));
        return std::nullopt;
    }
    const int64_t value = json.AsInteger();
    // The limits alone are not enough: for 1e19 AsInteger returns its fallback, which may well lie
    // between them. Comparing with the number itself exposes that. A true integer differs from
    // itself by 0 here, even where a double cannot hold it exactly, as both sides are rounded
    // alike.
    if (value >= min && value <= max && std::abs(json.AsNumber() - static_cast<double>(value)) < 1) return value;
    reader.Fail("out of range");
    return std::nullopt;
}

// A text must be one of the names. Anything else goes through the integer check, which tests the
// 32-bit range and does not consult the names.
std::optional<int> ReadEnum(const Json& json, const EnumTable& names, Reader& reader) {
    if (!json.IsString()) return ReadInteger(json, INT32_MIN, INT32_MAX, reader);
    const std::optional<int> value = names.ValueOf(json.AsString());
    if (value) return value;
    // Each name brings its own leading space, so the message reads "expected one of: A B".
    std::string choices;
    for (const auto& entry : names.Entries()) choices += fmt::format(" {}", entry.name);
    reader.Fail("expected one of:" + choices);
    return std::nullopt;
}

}  // namespace engine
