#pragma once

namespace strivix {

class IControllerManager;

/// The life of a controller. The hub outlives every controller, so they may keep the pointer.
class IControllerBase {
public:
    virtual ~IControllerBase() = default;

    virtual void Initialize(IControllerManager* controllerManager) = 0;
    virtual void OnInitialized() {}
    virtual void DeInitialize() {}
    virtual void OnDeInitialized() {}
};

}  // namespace strivix
