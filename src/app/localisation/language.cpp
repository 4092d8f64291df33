/*
 * Keeps the names of the game's languages in one table, which each function searches by one column
 * to read another.
 */
#include "app/localisation/language.h"

#include <algorithm>
#include <array>

namespace strivix {
namespace {

struct Names {
    Language language;
    std::string_view fullCode;
    std::string_view shortCode;
    std::string_view englishName;
};

// English must stay first, since FindBy returns the front row on a miss. A new language needs a
// row and a larger array size.
constexpr std::array<Names, 4> kLanguages{{
    {Language::English, "en-us", "en", "English"},
    {Language::Spanish, "es-es", "es", "Spanish"},
    {Language::French, "fr-fr", "fr", "French"},
    {Language::Catalan, "ca-ca", "ca", "Catalan"},
}};

template <class Key>
const Names& FindBy(Key Names::* field, Key value) {
    const auto found = std::ranges::find(kLanguages, value, field);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

}  // namespace

Language LanguageFromFullCode(std::string_view fullCode) {
    return FindBy(&Names::fullCode, fullCode).language;
}

Language SystemLanguageToLanguage(std::string_view languageName) {
    return FindBy(&Names::englishName, languageName).language;
}

std::string_view LanguageToLanguageCode(Language language) {
    return FindBy(&Names::language, language).shortCode;
}

std::string_view LanguageToFullCode(Language language) {
    return FindBy(&Names::language, language).fullCode;
}

std::optional<std::string_view> FullCodeOf(std::string_view shortCode) {
    const Names& names = FindBy(&Names::shortCode, shortCode);
    // FindBy never reports a miss, so the row is checked again: "de" brings back the English row,
    // whose "en" differs, and the result is empty.
    return names.shortCode == shortCode ? std::optional(names.fullCode) : std::nullopt;
}

}  // namespace strivix
