/*
 * Picks the picture file for the player's language and puts it on the object's Image. LoadLocal
 * lays a built-in picture over the image as an override, while LoadFromRemote replaces the picture
 * beneath and then lifts the override. loadingRemotePath doubles as the busy flag, and
 * loadedRemotePath remembers what was last fetched for show. DownloadFromRemote only fetches and
 * changes neither path.
 */
#include "app/localisation/image_localization.h"

#include "app/localisation/i_localisation_provider.h"
#include "app/utilities/x_debug.h"
#include "engine/core/text.h"
#include "engine/scene/content.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "platform/image_loader.h"
#include "platform/services.h"

namespace strivix {
namespace {

/// "EN", "ES", "FR" or "CA"; nothing without a provider.
std::optional<std::string> PictureLanguage() {
    if (const Ref<ILocalisationProvider> provider = FindLocalisationProvider()) {
        // A setting without a row in the language table, such as SystemDefault, gives "EN".
        return ToUpper(LanguageToLanguageCode(provider->CurrentLanguageSetting()));
    }
    XDebug::LogError("ImageLocalization: Can't find LocalisationProvider", Mask::Localization);
    return std::nullopt;
}

bool PictureExists(const std::string& key) {
    return Content::Exists("pictures/" + key + ".svg") || Content::Exists("pictures/" + key + ".png");
}

// `what` must end inside an open colour tag, which is closed here.
void Note(std::string_view what, std::string_view address) {
    XDebug::Log(fmt::format("{}{}</color>", what, address), Mask::Networking);
}

void ReportFailure(std::string_view address, std::string_view message) {
    XDebug::LogError(fmt::format("Error <color=#ffaaaa>{}</color>. Remote <color=#ffaaaa>{}</color>", message, address),
                     Mask::Networking);
}

}  // namespace

ENGINE_COMPONENT(ImageLocalization);

void ImageLocalization::Describe(Description& description) {
    ENGINE_FIELDS(description, isRemoteOnly, baseName, autoloadLocal, myImage);
}

void ImageLocalization::OnCreate() {
    // A LoadFromRemote that started before creation has set isRemoteOnly too, so the built-in
    // picture does not cover its result.
    if (autoloadLocal && !isRemoteOnly) LoadLocal();
}

const std::string& ImageLocalization::BaseName() {
    // Kept from the first use on, so renaming the object later does not change the picture.
    if (baseName.empty()) baseName = Self()->Name();
    return baseName;
}

bool ImageLocalization::FindImage() {
    if (!myImage) myImage = Self()->Get<Image>();
    if (!myImage) XDebug::LogError("ImageLocalization: Image Component not found", Mask::Localization);
    return bool(myImage);
}

void ImageLocalization::LoadLocal() {
    const std::optional<std::string> language = PictureLanguage();
    if (!language || !FindImage()) return;
    // An object "Banner" in French gives "LocalizedImages/FR/Banner_FR". If neither an SVG nor a
    // PNG exists under that key, the image stays as it was.
    const std::string key = fmt::format("LocalizedImages/{0}/{1}_{0}", *language, BaseName());
    if (!PictureExists(key)) {
        return XDebug::LogWarning("ImageLocalization: Can't find sprite for <color=white>" + key + "</color>",
                                  Mask::Localization);
    }
    XDebug::Log("Loaded local Sprite: <color=white>" + key + "</color>", Mask::Localization);
    myImage->SetOverridePicture(key);
}

void ImageLocalization::LoadFromRemote(std::string_view tag, Callback<bool> onComplete) {
    if (!loadingRemotePath.empty())
        return Note("Skip loading image from remote. Was loading <color=white>", loadingRemotePath);
    const std::optional<std::string> language = PictureLanguage();
    if (!language || !FindImage()) return;
    // "Banner" with the tag "3" in French ends in "Banner_3_FR.jpg", and without a tag in
    // "Banner_FR.jpg". The language is part of the address, so after a language change the
    // comparison below fails and the new picture is loaded.
    const std::string address =
        fmt::format("{}{}{}{}_{}.jpg", platform::kRemoteImageBase, BaseName(), tag.empty() ? "" : "_", tag, *language);
    if (address == loadedRemotePath) {
        myImage->SetOverridePicture({});  // A LoadLocal since then must not hide it.
        return Note("Skip loading image from remote. Already loaded <color=white>", address);
    }
    // Set before the load starts, since the handlers clear it: if one ran inside the call, setting
    // it afterwards would block every later load.
    loadingRemotePath = address;
    isRemoteOnly = true;
    const auto show = [this, address, onComplete](const std::string& picture) {
        ShowRemote(address, picture);
        onComplete(true);
    };
    const auto fail = [this, address, onComplete](const std::string& message) {
        ReportFailure(address, message);
        // loadedRemotePath is left alone, so the earlier picture still counts as shown and the
        // failed address can be tried again.
        loadingRemotePath.clear();
        onComplete(false);
    };
    platform::Get().images.Load(address, {this, show}, {this, fail});
}

void ImageLocalization::ShowRemote(const std::string& address, const Picture& picture) {
    Note("Image loaded from remote <color=white>", address);
    loadingRemotePath.clear();
    loadedRemotePath = address;
    // FindImage vouched for the image only when the load began.
    if (!myImage) return;
    myImage->SetPicture(picture);
    myImage->SetOverridePicture({});
}

void ImageLocalization::DownloadFromRemote(std::string_view tag, Action onComplete) {
    const std::optional<std::string> language = PictureLanguage();
    // While a picture for show is loading, nothing is fetched, but the caller is still told to go
    // on.
    if (!loadingRemotePath.empty() || !language) return onComplete();
    const std::string address =
        fmt::format("{0}{1}/{2}_{3}_{1}.jpg", platform::kRemoteImageBase, *language, BaseName(), tag);
    const auto fail = [address, onComplete](const std::string& message) {
        ReportFailure(address, message);
        onComplete();
    };
    platform::Get().images.Load(address, {this, onComplete}, {this, fail});
}

}  // namespace strivix
