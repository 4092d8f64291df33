/*
 * Turns asset keys into names through the platform's asset library, then checks the content files,
 * so a missing asset gives an empty result.
 */
#include "services/assets/remote_assets.h"

#include "platform/asset_library.h"
#include "platform/services.h"

namespace strivix {

std::string RemoteAssets::Locate(std::string_view key) {
    return platform::Get().assets.Locate(key).value_or(std::string(key));
}

void RemoteAssets::WhenReady(std::string_view key, Action action) {
    platform::Get().assets.LocateAsync(key, {action.GetOwner(), action});
}

Picture RemoteAssets::LoadPicture(std::string_view key) {
    const std::string name = Locate(key);
    // For the name "icons/star" either pictures/icons/star.svg or pictures/icons/star.png will do;
    // the result is the name without folder or extension.
    const bool exists = Content::Exists("pictures/" + name + ".svg") || Content::Exists("pictures/" + name + ".png");
    return exists ? name : Picture();
}

Template RemoteAssets::LoadTemplate(std::string_view key) {
    const std::string name = Locate(key);
    return Content::Exists("templates/" + name + ".json") ? name : Template();
}

std::optional<std::string> RemoteAssets::LoadText(std::string_view key) {
    // No folder or extension is added, since the name is already a whole path.
    return Content::ReadFile(Locate(key));
}

}  // namespace strivix
