#pragma once

#include "app/common.h"

namespace strivix {

/// Shows a picture that exists once for each language: the built-in "LocalizedImages/ES/<name>_ES", until one from
/// the remote image store has arrived.
class ImageLocalization : public Component {
public:
    void SetBaseName(std::string name) { baseName = std::move(name); }

    void LoadLocal();
    /// Shows "<name>[_<tag>]_ES.jpg". The call is dropped, and `onComplete` with it, while a load is under way or if
    /// that picture is already shown.
    void LoadFromRemote(std::string_view tag = {}, Callback<bool> onComplete = {});
    /// Fetches "ES/<name>_<tag>_ES.jpg" into the cache. `onComplete` runs whatever the outcome.
    void DownloadFromRemote(std::string_view tag, Action onComplete = {});

    void Describe(Description& description) override;

private:
    void OnCreate() override;

    const std::string& BaseName();
    bool FindImage();
    void ShowRemote(const std::string& address, const Picture& picture);

    bool isRemoteOnly = false;
    std::string baseName;  ///< The object's name unless set.
    bool autoloadLocal = true;
    Ref<Image> myImage;
    std::string loadingRemotePath;
    std::string loadedRemotePath;
};

}  // namespace strivix
