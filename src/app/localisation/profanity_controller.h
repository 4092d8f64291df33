#pragma once

#include "app/localisation/language.h"
#include "app/utilities/mono_singleton.h"

namespace strivix {

/// The forbidden words of one language, as regular expressions that are sought anywhere in a word, in any case.
struct ProfanityFilterSO {
    std::string m_pattern;    ///< An empty one forbids every word.
    std::string m_whiteList;  ///< Words that pass whatever the pattern says.
    ENGINE_RECORD(m_pattern, m_whiteList)

    /// `whiteList` changes nothing: the white list always counts.
    bool ValidateComplex(std::string_view input, bool whiteList = false) const;
    /// Masks the forbidden parts with "*", whatever the arguments say, and leaves one blank between words.
    std::string Replace(std::string_view input, bool useWhiteList = false, char replaceChar = '*') const;
};

/// Keeps offensive words out of players' names. It comes with the first scene and stays.
class ProfanityController : public MonoSingleton<ProfanityController> {
public:
    /// Whether the text passes the filters of all languages; `whiteList` changes nothing.
    bool ValidateComplex(std::string_view input, bool whiteList = false) const;
    /// Logs the names that do not pass.
    void CheckNames(const std::vector<std::string>& names) const;

    /// Chooses the filter that Replace uses.
    void SetFilter(Language languageCode);
    std::string Replace(std::string_view input, bool useWhiteList = false, char replaceChar = '*') const;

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
