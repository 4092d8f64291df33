#pragma once

#include "app/common.h"

namespace strivix {

/// The download of the remote content.
class IAddressableController {
public:
    using AddressableLoadEvent = Event<>;

    virtual ~IAddressableController() = default;

    /// Starts a download, as a routine of `monoHandle`. Offline, it fails before this returns.
    virtual void RegisterMonoHandle(Ref<Component> monoHandle) = 0;
    /// Below 0 until the first byte, then up to 1. It is 0 when no download runs.
    virtual float GetLoadingProgress() const = 0;
    /// Empties the cache of downloaded bundles.
    virtual void ClearAddresables() = 0;

    AddressableLoadEvent onAddressablesLoadedSuccessfully;
    AddressableLoadEvent onAddresablesFailedToLoad;
    /// Four times a second while a download runs.
    AddressableLoadEvent onAddressableLoading;
};

}  // namespace strivix
