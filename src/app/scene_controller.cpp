/*
 * Starts scene loads and tells the game when they finish. A request first stores its callback,
 * arguments and objects, then loads directly, after a fade, or through a network runner. When the
 * engine reports a loaded scene, the stored callback runs and OnSceneLoaded passes on the
 * arguments and objects.
 */
#include "app/scene_controller.h"

#include "app/constants.h"
#include "app/ui/alert_view.h"
#include "app/utilities/x_debug.h"
#include "engine/scene/scenes.h"

namespace strivix {

// The previous controller's subscription is removed before this one is added, so one load is not
// announced by two controllers.
void SceneController::Initialize(IControllerManager*) {
    XDebug::Log("Scene Controller: Initialized", Mask::Game);
    CleanStatics();
    eventInstance = this;
    Scenes::OnLoaded().Add(this, [this](const std::string& sceneName, LoadMode) { OnEngineSceneLoaded(sceneName); });
}

// The exchange empties `eventInstance` in the same step that hands the old listener over for
// removal.
void SceneController::CleanStatics() {
    Scenes::OnLoaded().RemoveAll(std::exchange(eventInstance, nullptr));
}

// There is room for one request: a second one made before the first scene has loaded replaces its
// callback, arguments and objects.
void SceneController::Remember(Action callback, std::string loadSceneArguments, SceneObjects objects) {
    currentCallback = std::move(callback);
    LOAD_SCENE_ARGUMENTS = std::move(loadSceneArguments);
    args = std::move(objects);
}

void SceneController::LoadScene(const std::string& sceneName, Action callback, std::string loadSceneArguments,
                                SceneObjects args) {
    XDebug::Log("LoadScene <color=white>" + sceneName + "</color> Args:<color=white>" + loadSceneArguments + "</color>",
                Mask::Game);
    Remember(std::move(callback), std::move(loadSceneArguments), std::move(args));
    // Reads the member, because the parameter was moved from in the line above.
    if (LOAD_SCENE_ARGUMENTS == Constants::LOAD_MENU_FROM_BOOT) {
        XDebug::Log(Format("{0} Loading Menu from Boot - Disable Fade", InstanceId()), Mask::UI);
        Scenes::Load(sceneName);
    } else {
        // The name is captured by value, as the caller's string may be gone when the fade ends.
        AlertView::ShowFadeIn({this, [sceneName] { Scenes::Load(sceneName); }});
    }
}

void SceneController::LoadSceneDirect(const std::string& sceneName, Action callback, std::string loadSceneArguments,
                                      SceneObjects args) {
    Remember(std::move(callback), std::move(loadSceneArguments), std::move(args));
    Scenes::Load(sceneName);
}

// The runner performs the load, but the request is remembered just as for a local one.
void SceneController::LoadNetworkScene(INetworkSceneLoader& runner, const std::string& sceneName, Action callback,
                                       std::string loadSceneArguments, SceneObjects args) {
    XDebug::Log("LoadNetworkScene: <color=white>" + sceneName + "</color>, arg: " + loadSceneArguments, Mask::PvP);
    Remember(std::move(callback), std::move(loadSceneArguments), std::move(args));
    runner.LoadScene(sceneName);
}

std::string SceneController::GetCurrentSceneName() const {
    return Scenes::ActiveName();
}

bool SceneController::IsSceneLoaded(std::string_view sceneName) const {
    return Scenes::IsLoaded(sceneName);
}

// Runs for each load that the engine reports, requested here or not; without a request the
// arguments are empty.
void SceneController::OnEngineSceneLoaded(const std::string& sceneName) {
    // Taken out first: a listener may request the next scene, whose arguments must survive this notification.
    const std::string arguments = std::exchange(LOAD_SCENE_ARGUMENTS, {});
    // Copied, since a callback or listener that requests another scene overwrites `args` while
    // this notification is still going on.
    const SceneObjects objects = args;
    XDebug::Log(
        "← OnSceneLoaded Event <color=white>" + sceneName + "</color> Mode: <color=white>" + arguments + "</color>",
        Mask::Game);
    Guarded("a scene's callback", currentCallback);
    OnSceneLoaded.Raise(arguments, objects);
}

}  // namespace strivix
