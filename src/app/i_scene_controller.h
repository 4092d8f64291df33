#pragma once

#include <variant>

#include "app/common.h"

namespace strivix {

struct GamePlayNarative;

/// Something that one scene hands to the next.
using SceneObject = std::variant<std::monostate, bool, int, std::string, Shared<GamePlayNarative>>;
/// "MenuReload" and "MenuFromTutorialMatch" carry {narrative, newLevelUnlocked}, "MenuReloadFromEvent" carries
/// {event id, difficulty}.
using SceneObjects = std::vector<SceneObject>;

/// A networked session, which loads a scene for all its players.
class INetworkSceneLoader {
public:
    virtual ~INetworkSceneLoader() = default;
    virtual void LoadScene(const std::string& sceneName) = 0;
};

/// The only way to change scenes. A load's `callback` runs after that load and after every later one, additive ones
/// too, until another request replaces it.
class ISceneController {
public:
    virtual ~ISceneController() = default;

    /// Covers the screen first, except for "MenuFromBoot". Whatever opens in the new scene lifts the cover.
    virtual void LoadScene(const std::string& sceneName, Action callback = {}, std::string loadSceneArguments = {},
                           SceneObjects args = {}) = 0;
    virtual void LoadSceneDirect(const std::string& sceneName, Action callback = {},
                                 std::string loadSceneArguments = {}, SceneObjects args = {}) = 0;
    virtual void LoadNetworkScene(INetworkSceneLoader& runner, const std::string& sceneName, Action callback = {},
                                  std::string loadSceneArguments = {}, SceneObjects args = {}) = 0;
    virtual void NullifyCallback() = 0;

    virtual std::string GetCurrentSceneName() const = 0;
    virtual bool IsSceneLoaded(std::string_view sceneName) const = 0;

    /// After every load, with the request's arguments and objects. Only the first load hears the arguments.
    Event<const std::string&, const SceneObjects&> OnSceneLoaded;
};

}  // namespace strivix
