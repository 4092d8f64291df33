#pragma once

#include "app/common.h"
#include "app/i_controller_base.h"

namespace strivix {

class IBootSceneController {
public:
    virtual ~IBootSceneController() = default;

    /// Shows the splash, reads the remote status file, and loads "Menu" when the splash closes.
    virtual void Initialize(IControllerManager* controllerManager, const std::string& sceneArguments) = 0;
};

}  // namespace strivix
