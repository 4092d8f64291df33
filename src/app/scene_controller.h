/*
 * Declares the controller that carries one pending scene request from the load call to the
 * engine's loaded event.
 */
#pragma once

#include "app/i_controller_base.h"
#include "app/i_scene_controller.h"

namespace strivix {

// Tracked lets the fade and the engine's event name this object as their listener.
class SceneController final : public Tracked, public ISceneController, public IControllerBase {
public:
    void Initialize(IControllerManager* controllerManager) override;
    /// Stops whichever controller listens to the engine's loads from doing so.
    static void CleanStatics();

    void LoadScene(const std::string& sceneName, Action callback = {}, std::string loadSceneArguments = {},
                   SceneObjects args = {}) override;
    // Never fades, whatever the arguments.
    void LoadSceneDirect(const std::string& sceneName, Action callback = {}, std::string loadSceneArguments = {},
                         SceneObjects args = {}) override;
    void LoadNetworkScene(INetworkSceneLoader& runner, const std::string& sceneName, Action callback = {},
                          std::string loadSceneArguments = {}, SceneObjects args = {}) override;
    // The callback is kept after it has run, until this call or the next request replaces it.
    void NullifyCallback() override { currentCallback = nullptr; }

    std::string GetCurrentSceneName() const override;
    bool IsSceneLoaded(std::string_view sceneName) const override;

private:
    void Remember(Action callback, std::string loadSceneArguments, SceneObjects objects);
    void OnEngineSceneLoaded(const std::string& sceneName);

    // Static, so that a new controller can unsubscribe its predecessor.
    static inline Ref<SceneController> eventInstance;

    Action currentCallback;
    // Emptied as soon as a load is reported, unlike `args`, which stay until the next request.
    std::string LOAD_SCENE_ARGUMENTS;
    SceneObjects args;
};

}  // namespace strivix
