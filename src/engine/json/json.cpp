/*
 * Holds a JSON value as a variant and gives access to it without throwing on a wrong kind. Reading
 * a value as something it is not yields a fallback or a shared empty value, while editing it as an
 * array or object turns it into one. Lookups, pointers, Take and Merge build on Find, which
 * searches the members in order. Integers and doubles are stored apart but count and compare as
 * numbers together.
 */
#include "engine/json/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {

template <class T>
const T& Empty() {
    // One constant for each type lives until the program ends, so accessors can return a reference
    // even when there is nothing to refer to.
    static const T empty{};
    return empty;
}

// Goes by way of the shortest text that reads back as the same float: 0.1f becomes 0.1, where a
// plain conversion would give 0.10000000149.
double ShortestDecimal(float value) {
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double result = value;
    std::from_chars(text.data(), end, result);
    return result;
}

std::string UnescapePointerToken(std::string_view token) {
    std::string key;
    for (size_t i = 0; i < token.size(); ++i) {
        const bool escape = token[i] == '~' && i + 1 < token.size();
        // In a pointer "~1" stands for '/' and "~0" for '~'. One pass from left to right reads
        // "~01" as "~1"; replacing one after the other could turn it into '/'. A '~' at the very
        // end stays as it is.
        key += escape ? (token[++i] == '1' ? '/' : '~') : token[i];
    }
    return key;
}

const Json* Step(const Json& from, std::string_view token) {
    // Plain values take this way too and find nothing, as they have no members.
    if (!from.IsArray()) return from.Find(UnescapePointerToken(token));
    size_t index = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), index);
    // The whole token has to be digits, so "1x", "-1" and an empty token lead nowhere.
    const bool whole = error == std::errc() && end == token.data() + token.size();
    return whole && index < from.Items().size() ? &from.Items()[index] : nullptr;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(double value) : value_(value) {}
Json::Json(float value) : value_(ShortestDecimal(value)) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array items) : value_(std::move(items)) {}
Json::Json(Object members) : value_(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Both assignments go through a temporary, since the source may be one of this value's own children.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    auto value = std::move(other.value_);
    value_ = std::move(value);
    return *this;
}

void Json::Assign(bool value) {
    value_ = value;
}

void Json::Assign(int64_t value) {
    value_ = value;
}

bool Json::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(value_);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(value_);
}

bool Json::IsInteger() const {
    return std::holds_alternative<int64_t>(value_);
}

bool Json::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(value_);
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(value_);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(value_);
}

bool Json::IsObject() const {
    return std::holds_alternative<Object>(value_);
}

bool Json::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(value_) : fallback;
}

int64_t Json::AsInteger(int64_t fallback) const {
    // Just below 2^63, about 9.223e18, since converting a double beyond the 64-bit range is
    // undefined. Not-a-number fails the comparison as well and gives the fallback. Fractions are
    // cut towards zero.
    constexpr double kLimit = 9.2e18;
    if (IsInteger()) return std::get<int64_t>(value_);
    return IsNumber() && std::abs(AsNumber()) < kLimit ? static_cast<int64_t>(AsNumber()) : fallback;
}

double Json::AsNumber(double fallback) const {
    // Beyond 2^53 this may round, so exact work on integers has to use AsInteger.
    if (IsInteger()) return static_cast<double>(std::get<int64_t>(value_));
    return IsNumber() ? std::get<double>(value_) : fallback;
}

const std::string& Json::AsString() const {
    return IsString() ? std::get<std::string>(value_) : Empty<std::string>();
}

const Json::Array& Json::Items() const {
    return IsArray() ? std::get<Array>(value_) : Empty<Array>();
}

const Json::Object& Json::Members() const {
    return IsObject() ? std::get<Object>(value_) : Empty<Object>();
}

// A missing key gives a null value, so lookups can be chained: json["a"]["b"] is null even when
// there is no "a".
const Json& Json::operator[](std::string_view key) const {
    const Json* member = Find(key);
    return member ? *member : Empty<Json>();
}

const Json* Json::Find(std::string_view key) const {
    // If a key occurs twice, the first one is found.
    const auto member = std::ranges::find(Members(), key, &Member::key);
    return member != Members().end() ? &member->value : nullptr;
}

Json* Json::Find(std::string_view key) {
    // The cast only takes back the const that as_const added. The shared empty object cannot be
    // reached this way, as it has no member to find.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json* Json::FindPointer(std::string_view pointer) const {
    const Json* at = this;
    while (at != nullptr && pointer.starts_with('/')) {
        // For "/a/0" the tokens are "a" and then "0". Without another slash the length becomes
        // huge, and substr cuts it to the rest of the text.
        const std::string_view token = pointer.substr(1, pointer.find('/', 1) - 1);
        at = Step(*at, token);
        pointer.remove_prefix(token.size() + 1);
    }
    // The empty pointer means this value itself. Text that is left over did not begin with a
    // slash, or followed a failed step.
    return pointer.empty() ? at : nullptr;
}

Json& Json::Set(std::string_view key, Json value) {
    if (Json* member = Find(key)) return *member = std::move(value);
    // A value that is no object loses its content here and becomes an object with this one member.
    return EditMembers().emplace_back(Member{std::string(key), std::move(value)}).value;
}

Json Json::Take(std::string_view key) {
    Json* member = Find(key);
    if (member == nullptr) return {};
    // The value has to be moved out before erase destroys its member.
    Json taken = std::move(*member);
    EditMembers().erase(std::ranges::find(EditMembers(), key, &Member::key));
    return taken;
}

Json& Json::Append(Json value) {
    return EditItems().emplace_back(std::move(value));
}

Json::Array& Json::EditItems() {
    return IsArray() ? std::get<Array>(value_) : value_.emplace<Array>();
}

Json::Object& Json::EditMembers() {
    return IsObject() ? std::get<Object>(value_) : value_.emplace<Object>();
}

// Objects are merged member by member at every depth; anything else, arrays included, is replaced
// whole. {"a": {"x": 1, "y": 2}} merged with {"a": {"y": 3}} gives {"a": {"x": 1, "y": 3}}. A null
// in the patch is stored as null and does not remove the member.
void Json::Merge(const Json& patch) {
    if (!IsObject() || !patch.IsObject()) {
        *this = patch;
        return;
    }
    for (const auto& [key, value] : patch.Members()) {
        if (Json* member = Find(key)) {
            member->Merge(value);
        } else {
            Set(key, value);
        }
    }
}

bool Json::operator==(const Json& other) const {
    // Two integers are compared as such because large neighbours can round to the same double. A
    // mixed pair goes through doubles, which makes 1 equal to 1.0.
    if (IsInteger() && other.IsInteger()) return AsInteger() == other.AsInteger();
    if (IsNumber() && other.IsNumber()) return AsNumber() == other.AsNumber();
    if (value_.index() != other.value_.index()) return false;
    // Both sides are of one kind here, so the accessors for the other kinds give the same fallback
    // on each side and only the fitting comparison decides. Two nulls are equal.
    if (!IsObject()) return AsBool() == other.AsBool() && AsString() == other.AsString() && Items() == other.Items();
    // Members are matched by key, so their order does not matter.
    return Members().size() == other.Members().size() && std::ranges::all_of(Members(), [&](const Member& member) {
               const Json* twin = other.Find(member.key);
               return twin != nullptr && *twin == member.value;
           });
}

}  // namespace engine
