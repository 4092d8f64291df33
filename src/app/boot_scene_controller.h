#pragma once

#include "app/i_boot_scene_controller.h"

namespace strivix {

class BootSceneView;

namespace platform {
struct WebResult;
}

/// The first visible step of every start and restart.
class BootSceneController final : public Component, public IBootSceneController, public IControllerBase {
public:
    void Initialize(IControllerManager* controllerManager, const std::string& sceneArguments) override;
    void Initialize(IControllerManager* controllerManager) override { Initialize(controllerManager, ""); }
    void DeInitialize() override;
    /// The splash has closed.
    void OnDeInitialized() override;
    void OnVideoStarted() {}

    void Describe(Description& description) override;

    /// The status file's address is fixed; this is kept for the scene's designers and read by nothing.
    std::string remoteConfigUrl;

private:
    /// Reads the status file alongside the rest of the start-up, which never waits for it.
    void GetRequest(std::string_view uri);
    void OnStatusReceived(const std::string& fileName, const platform::WebResult& result);

    IControllerManager* controllerManager = nullptr;
    Ref<BootSceneView> bootSceneView;
    std::string _sceneLoadArguments;  ///< Of the last initialisation.
};

}  // namespace strivix
