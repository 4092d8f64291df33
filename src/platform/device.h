#pragma once

#include <filesystem>
#include <string>

#include "engine/core/enum.h"

namespace strivix::platform {

ENGINE_ENUM(Reachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

struct DeviceLocale {
    std::string languageCode;  // "es"
    std::string countryCode;   // "ES"; empty if the locale names none
    std::string languageName;  // in English: "Spanish"; "Unknown" for a rare one
};

struct DeviceInfo {
    std::string uniqueId;  // random, outlives a logout; it opens the device's account, so never log it
    std::string publicId;  // stands for the device in reports; `uniqueId` cannot be derived from it
    std::string name;
    std::string model;
    std::string operatingSystem;
    std::string appVersion;  // "1.0.0"
    DeviceLocale locale;
    std::filesystem::path dataFolder;  // where the game may keep files of its own
};

class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;
    /// Cheap enough to ask every frame. With the embedded service the device is online even without a network.
    virtual Reachability GetReachability() const = 0;
};

}  // namespace strivix::platform
