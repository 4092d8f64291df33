#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value whose objects keep their members in order. Looking never fails: what is absent, or of another
/// kind, reads as null, empty or the fallback.
class Json {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(std::same_as<bool> auto value) : Json() { Assign(value); }
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer value) : Json() {
        Assign(static_cast<int64_t>(value));
    }
    Json(double value);
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Nothing for malformed or absurdly nested text; `error` then says where and why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Compact by default; `indent` is the number of blanks for each level.
    std::string Dump(int indent = 0) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    /// Truncates a fraction.
    int64_t AsInteger(int64_t fallback = 0) const;
    double AsNumber(double fallback = 0) const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;

    /// Null when absent.
    const Json& operator[](std::string_view key) const;
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// Follows a JSON pointer such as "/player/items/0".
    const Json* FindPointer(std::string_view pointer) const;

    /// Replaces or adds a member, turning this into an object first if it is not one. Returns the member.
    Json& Set(std::string_view key, Json value);
    /// Removes a member and returns it; null when absent.
    Json Take(std::string_view key);
    /// Adds an item, turning this into an array first if it is not one. Returns the item.
    Json& Append(Json value);
    /// The contents for editing, turning this into an array or an object first if it is not one.
    Array& EditItems();
    Object& EditMembers();
    /// Lays `patch` over this: objects merge member by member, and anything else replaces.
    void Merge(const Json& patch);

    /// Numbers compare by value, and objects whatever their order.
    bool operator==(const Json& other) const;

private:
    void Assign(bool value);
    void Assign(int64_t value);

    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value_;
};

struct Json::Member {
    std::string key;
    Json value;
};

}  // namespace engine
