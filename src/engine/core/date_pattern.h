#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/culture.h"

/// What the writers and readers of dates and time spans share.
namespace engine::date_pattern {

/// A tick is the seventh decimal of a second.
constexpr int kFractionDigits = 7;

/// A run of one field letter, such as "yyyy", or a literal character.
struct Token {
    char symbol;
    /// The length of the run; 0 for a literal.
    int width;

    bool IsLiteral() const { return width == 0; }
};

std::vector<Token> Tokenize(std::string_view pattern, std::string_view fieldLetters);

/// Also expands the standard one-letter patterns and resolves the date separator.
std::vector<Token> TokenizeDate(std::string_view pattern, const Culture& culture);

/// A month's or weekday's name as a field of this width shows it: its first three letters at width 3, else whole.
std::string NameAtWidth(std::string_view name, int width);

/// The first decimals of the second.
std::string Fraction(std::int64_t ticks, int digits);

}  // namespace engine::date_pattern
