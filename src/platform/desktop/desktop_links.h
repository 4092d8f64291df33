#pragma once

#include <string>

#include "engine/scene/service_channel.h"
#include "platform/links.h"

namespace strivix::platform {

class DesktopLinks final : public Links {
public:
    DesktopLinks(std::string launchUrl, bool startsBrowser);

    bool Open(std::string_view url) override;
    const std::string& LaunchUrl() const override { return launchUrl_; }

    const std::string& LastOpened() const { return lastOpened_; }
    /// As if the player had followed a link to the running game.
    void Receive(std::string url);

private:
    std::string launchUrl_;
    bool startsBrowser_;
    std::string lastOpened_;
    engine::ServiceChannel channel_;
};

}  // namespace strivix::platform
