#pragma once

#include "app/localisation/language.h"
#include "app/utilities/mono_singleton.h"

namespace strivix {

/// The forbidden words of one language, as regular expressions that are sought anywhere in a word, in any case.
struct ProfanityFilterSO {
    std::string m_pattern;    ///< An empty one forbids every word.
    std::string m_whiteList;  ///< Words that pass whatever the pattern says.
    ENGINE_RECORD(m_pattern, m_whiteList)

    bool ValidateComplex(std::string_view input) const;
    /// Masks the forbidden parts with "*", and leaves one blank between words.
    std::string Replace(std::string_view input) const;
};

/// Keeps offensive words out of players' names. It comes with the first scene and stays.
class ProfanityController : public MonoSingleton<ProfanityController> {
public:
    /// Whether the text passes the filters of all languages.
    bool ValidateComplex(std::string_view input) const;
    /// Logs the names that do not pass.
    void CheckNames(const std::vector<std::string>& names) const;

    /// Chooses the filter that Replace uses.
    void SetFilter(Language languageCode);
    std::string Replace(std::string_view input) const { return filter->Replace(input); }

    static void CleanStatics() { SetInstance(nullptr); }

    void Describe(Description& description) override;

private:
    void OnCreate() override { CreateInstance(); }
    void CreateInstance();

    Shared<ProfanityFilterSO> english;
    Shared<ProfanityFilterSO> french;
    Shared<ProfanityFilterSO> spanish;
    Shared<ProfanityFilterSO> catalan;
    Shared<ProfanityFilterSO> filter;
};

}  // namespace strivix
