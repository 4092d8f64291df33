/*
 * Opens web links through SDL and raises received deep links to listeners through a channel.
 */
#include "platform/desktop/desktop_links.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "platform/client/http_connection.h"

namespace strivix::platform {

DesktopLinks::DesktopLinks(std::string launchUrl, bool startsBrowser)
    : launchUrl_(std::move(launchUrl)), startsBrowser_(startsBrowser) {}

bool DesktopLinks::Open(std::string_view url) {
    if (!IsWebUrl(url)) {
        engine::LogWarning("Only http and https links are opened.");
        return false;
    }
    // Stored before the attempt, so LastOpened() also names a link that SDL failed to open or,
    // with startsBrowser_ false, one that no browser was asked to show.
    lastOpened_ = url;
    // SDL passes the address to the desktop's opener as one argument, through no shell.
    if (!startsBrowser_ || SDL_OpenURL(lastOpened_.c_str()) == 0) return true;
    engine::LogWarning("Could not open {}: {}", url, SDL_GetError());
    return false;
}

void DesktopLinks::Receive(std::string url) {
    channel_.Answer({engine::kNoOwner, [this, url = std::move(url)] { onDeepLink.Raise(url); }});
}

}  // namespace strivix::platform
