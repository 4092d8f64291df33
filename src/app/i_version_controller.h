#pragma once

#include "app/common.h"

namespace strivix {

using OnVersionEvent = Event<>;

class IVersionController {
public:
    virtual ~IVersionController() = default;

    /// Reads the published versions and the links from title data, then raises one of the two events.
    virtual void FetchLatestVersion() = 0;
    /// A malformed text keeps the old record.
    virtual void SetCurrentVersionDetails(const std::string& versionData) = 0;

    virtual std::string GetCurrentAppVersion() const = 0;
    virtual std::string GetLatestAppVersion() const = 0;
    /// `isForcedUpdate` tells whether this version is below the oldest allowed, whatever the result.
    virtual bool isLatestUpdateAvailable(bool& isForcedUpdate) const = 0;

    OnVersionEvent onSuccess;
    OnVersionEvent onFail;
};

}  // namespace strivix
