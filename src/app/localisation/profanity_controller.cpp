/*
 * Cuts a text into words at white space and holds each one against a forbidden pattern, unless a
 * white list lets it pass. ProfanityFilterSO does this for one language through WordTest.
 * ProfanityController judges a text by four languages at once, but masks with the single filter
 * that SetFilter chose last.
 */
#include "app/localisation/profanity_controller.h"

#include <algorithm>

#include "app/utilities/x_debug.h"
#include "engine/core/log.h"
#include "engine/core/pattern.h"
#include "engine/core/text.h"
#include "engine/scene/description.h"

namespace strivix {
namespace {

std::vector<std::string> Words(std::string_view input) {
    return Pattern(R"(\s+)").Split(input);
}

/// A filter's two expressions, compiled.
class WordTest {
public:
    explicit WordTest(const ProfanityFilterSO& filter) : forbidden(filter.m_pattern, Pattern::Case::Ignore) {
        // An empty expression matches every word, so an empty white list is left out; compiled, it
        // would let everything pass.
        if (!filter.m_whiteList.empty()) allowed.emplace(filter.m_whiteList, Pattern::Case::Ignore);
    }

    bool Forbids(std::string_view word) const {
        return !(allowed && allowed->IsMatch(word)) && forbidden.IsMatch(word);
    }

    std::string Masked(const std::string& word) const {
        // Counts code points, not bytes, so an accented letter that takes two bytes in UTF-8
        // becomes one star.
        const auto stars = [](const Pattern::Match& match) { return std::string(CodePointCount(match.Text()), '*'); };
        // Only the matching part is masked: with the pattern "bad", "badly" becomes "***ly".
        return Forbids(word) ? forbidden.Replace(word, stars) : word;
    }

private:
    Pattern forbidden;
    std::optional<Pattern> allowed;
};

}  // namespace

bool ProfanityFilterSO::ValidateComplex(std::string_view input, bool /*whiteList*/) const {
    // Compiled once per call and shared by all words of the text.
    const WordTest test(*this);
    return std::ranges::none_of(Words(input), [&](const std::string& word) { return test.Forbids(word); });
}

std::string ProfanityFilterSO::Replace(std::string_view input, bool /*useWhiteList*/, char /*replaceChar*/) const {
    const WordTest test(*this);
    std::vector<std::string> words = Words(input);
    for (std::string& word : words) word = test.Masked(word);
    return Join(words, " ");
}

ENGINE_COMPONENT(ProfanityController);

void ProfanityController::Describe(Description& description) {
    ENGINE_FIELDS(description, english, french, spanish, catalan);
}

void ProfanityController::CreateInstance() {
    // A second controller, as when its scene is loaded again, removes itself and leaves the first
    // with its chosen filter.
    if (IsInitialized()) return Self()->Destroy();
    SetInstance(this);
    Self()->KeepAcrossScenes();
    // Replace needs a filter from the start, and SetFilter may not have run yet.
    filter = english;
}

// One language's refusal is enough, whatever filter is chosen. All four must be assigned.
bool ProfanityController::ValidateComplex(std::string_view input, bool /*whiteList*/) const {
    return std::ranges::all_of(std::array{english, spanish, catalan, french},
                               [&](const Shared<ProfanityFilterSO>& each) { return each->ValidateComplex(input); });
}

std::string ProfanityController::Replace(std::string_view input, bool /*useWhiteList*/, char /*replaceChar*/) const {
    return filter->Replace(input);
}

void ProfanityController::CheckNames(const std::vector<std::string>& names) const {
    std::string refused;
    for (const std::string& name : names) {
        if (!ValidateComplex(name)) refused += name + "\n";
    }
    if (refused.empty()) return;
    LogError("PROFANITY CHECK");
    LogError("{}", refused);
}

void ProfanityController::SetFilter(Language languageCode) {
    XDebug::Log("Filter set to eng", Mask::Localization);
    switch (languageCode) {
        case Language::Spanish:
            filter = spanish;
            LogInfo("Filter set to es");
            break;
        case Language::French:
            filter = french;
            LogInfo("Filter set to fr");
            break;
        case Language::Catalan:
            filter = catalan;
            LogInfo("Filter set to ca");
            break;
        // Languages without a list of their own, Unknown included, are masked with the English
        // one.
        default: filter = english; break;
    }
}

}  // namespace strivix
