#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/desktop/steering.h"
#include "platform/device.h"

namespace strivix::platform {

/// From "es", "es-ES" or "es_ES.UTF-8"; an empty code asks the environment. English for what is no locale.
DeviceLocale ReadLocale(std::string_view code);

class DesktopDevice final : public Device {
public:
    /// Makes the device's id at the first start: from the seed if there is one, else at random.
    /// Throws if the id can be neither read nor stored, since going on would strand the player's account.
    DesktopDevice(const Steering& steering, const std::filesystem::path& dataFolder, std::string_view locale,
                  std::optional<std::uint64_t> seed);

    const DeviceInfo& Info() const override { return info_; }
    Reachability GetReachability() const override { return steering_.network; }

private:
    const Steering& steering_;
    DeviceInfo info_;
};

}  // namespace strivix::platform
