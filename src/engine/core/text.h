#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// All text is UTF-8. A byte that is no part of a valid sequence counts as one replacement character.
namespace engine {

constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Decodes the code point that starts at byte `position`, which must lie inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, std::size_t& position);
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(char32_t codePoint);
std::string ToUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);

int CodePointCount(std::string_view text);
/// The length that limits on names and inputs count: two for an emoji, one for most else.
int Utf16Length(std::string_view text);
/// The longest beginning of at most this many UTF-16 units. It never splits a character.
std::string TruncateUtf16(std::string_view text, int maxLength);

bool IsWhiteSpace(char32_t codePoint);
/// Of any script, with or without accents.
bool IsLetter(char32_t codePoint);
constexpr bool IsDigit(char32_t codePoint) {
    return codePoint >= U'0' && codePoint <= U'9';
}

char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Negative when `a` comes first, 0 when they are equal, positive when `b` comes first; by code point.
int CompareIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

constexpr bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}
constexpr bool Contains(std::string_view text, char symbol) {
    return text.find(symbol) != std::string_view::npos;
}

/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);

enum class EmptyPieces { Keep, Drop };

/// With empty pieces kept there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Replaces every occurrence, from left to right. An empty `from` occurs nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Fills up to a length in UTF-16 units.
std::string PadLeft(std::string_view text, int length, char filler = ' ');
std::string PadRight(std::string_view text, int length, char filler = ' ');

}  // namespace engine
