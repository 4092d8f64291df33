#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Defines an enum class that knows its names. A value, where given, must be a plain integer.
///
///     ENGINE_ENUM(LevelType, ONE_VS_ONE = 1, THREE_VS_THREE)
#define ENGINE_ENUM(Name, ...)                                     \
    enum class Name { __VA_ARGS__ };                               \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }

/// The same, inside a class.
#define ENGINE_NESTED_ENUM(Name, ...)                                     \
    enum class Name { __VA_ARGS__ };                                      \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                              \
    }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The names and values of one enum, in declaration order.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    /// `declaration` is the text between the enum's braces, and must outlive the table.
    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::span<const Entry> Entries() const { return entries_; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> entries_;
};

/// The member's name, or the number for a value that has none.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

/// Takes the first name off a list such as "a, b, c", as the preprocessor spells a macro's arguments.
std::string_view TakeListedName(std::string_view& list);

}  // namespace engine
