#include "app/localisation/default_translations.h"

#include "app/common.h"
#include "engine/scene/content.h"

namespace strivix {
namespace {

/// The same files that the service assembles its texts from, so every key that can show has a text here, even the
/// keys of the alerts that tell why the backend's texts could not be had.
constexpr std::string_view kShippedTexts = "texts";
constexpr std::string_view kFallbackLanguage = "en";

}  // namespace

std::string GetDefaultTranslation(std::string_view key, Language language) {
    const std::string_view code = LanguageToLanguageCode(language);
    for (const std::string& path : Content::List(kShippedTexts)) {
        const std::shared_ptr<const Json> texts = Content::Document(path);
        const Json* text = texts ? texts->Find(key) : nullptr;
        if (text == nullptr || !text->IsObject()) continue;
        const Json* translated = text->Find(code);
        return (translated != nullptr ? *translated : (*text)[kFallbackLanguage]).AsString();
    }
    return {};
}

}  // namespace strivix
